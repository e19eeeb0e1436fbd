#!/usr/bin/env bash
# Installs what the program needs, builds it in build/ and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-packages.sh run
# A default only: a build/ that was set up by hand keeps its generator and its settings.
CMAKE_GENERATOR=Ninja cmake -S . -B build -DDEZUDOVE_TESTS=OFF
cmake --build build -j "$(nproc)"
exec bash scripts/start.sh build
