#!/usr/bin/env bash
# Installs what the tests need, then builds and runs every test: plainly in build/,
# under AddressSanitizer and UBSan in build-asan/, and the fuzz target for a bounded
# time in build-fuzz/. The benchmark is built and run briefly as a check that it works.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

bash scripts/install-packages.sh test

echo "== tests"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDEZUDOVE_TESTS=ON -DDEZUDOVE_BENCH=ON
cmake --build build -j "$jobs"
(cd build && ctest --output-on-failure -j "$jobs")

echo "== tests under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDEZUDOVE_TESTS=ON -DDEZUDOVE_SANITIZE=ON
cmake --build build-asan -j "$jobs"
(cd build-asan && UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j "$jobs")

echo "== fuzzing the data file reader and the preferences line"
bash fuzz/run.sh build-fuzz "${FUZZ_SECONDS:-120}"

echo "== benchmark (a short run; see bench/README.md for a measurement)"
build/bin/dezudove_bench --benchmark_min_time=0.05
