#!/usr/bin/env bash
# Builds the fuzz target with clang and runs it for a bounded time:
#   fuzz/run.sh BUILD_DIR SECONDS
# The fuzzer works on a copy of fuzz/corpus in BUILD_DIR, so that the inputs it finds
# never land in the source tree. Exits non-zero on any crash, leak, timeout or
# sanitizer report; the input that caused it is left in BUILD_DIR/fuzz-artifacts. The
# fuzzer's output goes to BUILD_DIR/fuzz.log and is shown only then.
set -euo pipefail

if [ $# -ne 2 ]; then
    echo "usage: $0 BUILD_DIR SECONDS" >&2
    exit 2
fi
build=$1
seconds=$2
repo=$(cd "$(dirname "$0")/.." && pwd)

cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DDEZUDOVE_FUZZ=ON \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
cmake --build "$build" --target fuzz_datafile

build=$(cd "$build" && pwd)
corpus=$build/fuzz-corpus
artifacts=$build/fuzz-artifacts
log=$build/fuzz.log
rm -rf "$corpus" "$artifacts"
mkdir -p "$corpus" "$artifacts"
cp "$repo"/fuzz/corpus/* "$corpus"/

export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
status=0
"$build/bin/fuzz_datafile" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 \
    -artifact_prefix="$artifacts/" -print_final_stats=1 "$corpus" >"$log" 2>&1 || status=$?

if [ "$status" -ne 0 ] || [ -n "$(ls -A "$artifacts")" ]; then
    cat "$log" >&2
    echo "fuzz_datafile failed (exit status $status); inputs in $artifacts:" >&2
    ls -l "$artifacts" >&2
    exit $(( status != 0 ? status : 1 ))
fi
echo "fuzz_datafile: no findings in $(awk '/^stat::number_of_executed_units/ {print $2}' "$log") inputs, $seconds s"
