#!/usr/bin/env bash
# Starts the real program under Xvfb on sample texts, waits for its window, clicks "+" and
# ends it with a key as a person would, and checks the exit code and the saved text size.
#   smoke.sh PROGRAM SAMPLES_TOOL
set -euo pipefail
program=$1
samples=$2

for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "smoke: $tool is not installed"; exit 1; }
done

work=$(mktemp -d)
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

Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
export QT_QPA_PLATFORM=xcb
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS

run_and_end() { # KEYS SIZE: start the program, click "+", press KEYS; expect exit code 0 and SIZE saved
    "$work/bin/dezudove" &
    app_pid=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --name "Die Dezudove der Reravezeze Dozozazaradur $year" | head -n 1)
    [ -n "$window" ] || { echo "smoke: no window appeared"; exit 1; }
    xdotool windowfocus --sync "$window"
    # The menu bar's height varies, so "+" is found from the window's lower edge.
    height=$(xdotool getwindowgeometry --shell "$window" | sed -n 's/^HEIGHT=//p')
    xdotool mousemove --window "$window" 419 $((height - 79)) click 1
    xdotool key --clearmodifiers "$1"
    local code=0
    timeout 30 tail --pid="$app_pid" -f /dev/null || { echo "smoke: '$1' did not end the program"; exit 1; }
    wait "$app_pid" || code=$?
    app_pid=""
    [ "$code" -eq 0 ] || { echo "smoke: '$1' ended the program with exit code $code"; exit 1; }
    grep -qx "Size=$2" "$work/Resources/dezudove$year.prefs" || { echo "smoke: size $2 not saved"; exit 1; }
    echo "smoke: '$1' ended the program with exit code 0"
}

run_and_end Return 13
run_and_end ctrl+q 14
