#!/usr/bin/env bash
# Starts the real program under Xvfb on sample texts, waits for its window, ends it
# with a key as a person would, and checks the exit code and the saved text size.
#   smoke.sh PROGRAM SAMPLES_TOOL
set -euo pipefail
program=$1
samples=$2

work=$(mktemp -d)
display_fd=""
cleanup() {
    [ -n "${app_pid:-}" ] && kill "$app_pid" 2>/dev/null || true
    [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# The program finds its files in the folder "Resources" beside the folder it lies in.
mkdir -p "$work/bin"
cp "$program" "$work/bin/dezudove"
year=$(date +%Y)
"$samples" "$work/Resources" "$year" $((year - 1)) $((year + 1))

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
unset QT_QPA_PLATFORM

run_and_end() { # KEYS: start the program, press KEYS in its window, expect exit code 0
    "$work/bin/dezudove" &
    app_pid=$!
    window=$(timeout 30 xdotool search --sync --name "Die Dezudove der Reravezeze Dozozazaradur $year" | head -n 1)
    [ -n "$window" ] || { echo "smoke: no window appeared"; exit 1; }
    xdotool windowfocus --sync "$window"
    xdotool key --clearmodifiers "$1"
    local code=0
    timeout 30 tail --pid="$app_pid" -f /dev/null || { echo "smoke: '$1' did not end the program"; exit 1; }
    wait "$app_pid" || code=$?
    app_pid=""
    [ "$code" -eq 0 ] || { echo "smoke: '$1' ended the program with exit code $code"; exit 1; }
    grep -qx "Size=12" "$work/Resources/dezudove$year.prefs" || { echo "smoke: no preferences saved"; exit 1; }
    echo "smoke: '$1' ended the program with exit code 0"
}

run_and_end Return
run_and_end ctrl+q
