#!/usr/bin/env bash
# Installs what the tests need, checks the formatting, then builds with warnings as errors
# and runs every test: plainly in build-test/, under AddressSanitizer and UBSan in
# build-asan/, and the fuzz target for a bounded time in build-fuzz/. The benchmark is
# run briefly as a check that it works. build/, with the user's settings, is left alone.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

summary=()
current=""
print_summary() {
    local status=$?
    [ "$status" -eq 0 ] || summary+=("FAILED  $current")
    printf '\n== summary\n'
    printf '%s\n' "${summary[@]}"
}
trap print_summary EXIT

step() { # TITLE COMMAND...
    current=$1
    printf '\n== %s\n' "$current"
    "${@:2}"
    summary+=("passed  $current")
}

build_and_test() { # BUILD_DIR CMAKE_OPTION...
    cmake -S . -B "$1" -G Ninja -DCMAKE_COMPILE_WARNING_AS_ERROR=ON "${@:2}"
    cmake --build "$1" -j "$jobs"
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --test-dir "$1" --output-on-failure -j "$jobs"
}

step "packages" bash scripts/install-packages.sh test
step "formatting" bash scripts/format.sh --check
step "tests" build_and_test build-test -DDEZUDOVE_BENCH=ON
step "tests under AddressSanitizer and UBSan" build_and_test build-asan -DCMAKE_BUILD_TYPE=Debug -DDEZUDOVE_SANITIZE=ON
step "fuzzing the data file reader and the preferences line" bash fuzz/run.sh build-fuzz "${FUZZ_SECONDS:-120}"
step "benchmark (a short run)" build-test/bin/dezudove_bench --benchmark_min_time=0.05
