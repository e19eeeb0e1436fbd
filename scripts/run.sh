#!/usr/bin/env bash
# Installs what the program needs, builds it in build/ and starts it. When the
# resource folder holds no data file for this year, it is filled with sample texts
# for last, this and next year first, so that the program shows something without
# a download server.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-packages.sh run
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDEZUDOVE_TESTS=OFF
cmake --build build

year=$(date +%Y)
if [ ! -e "build/Resources/Dezudove Free $year TAB MAC.csv" ]; then
    build/bin/dezudove_samples build/Resources "$year" $((year - 1)) $((year + 1))
fi
exec build/bin/dezudove
