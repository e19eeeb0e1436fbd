#!/usr/bin/env bash
# Starts the program built in BUILD_DIR: start.sh BUILD_DIR
# With neither a download server nor this year's data file there would be nothing to
# see, so then a copy of the program is started on sample texts. The copy has a resource
# folder of its own, so that a sample can never be taken for a real file.
set -euo pipefail
build=$1

year=$(date +%Y)
server=$(sed -n 's/^DOWNLOAD_SERVER:[A-Z]*=//p' "$build/CMakeCache.txt")
if [[ $server == *.invalid && ! -e "$build/Resources/Dezudove Free $year TAB MAC.csv" ]]; then
    echo "No DOWNLOAD_SERVER is set: showing sample texts."
    "$build/bin/dezudove_samples" "$build/samples/Resources" "$year" $((year - 1)) $((year + 1))
    install -D "$build/bin/dezudove" "$build/samples/bin/dezudove"
    exec "$build/samples/bin/dezudove"
fi
mkdir -p "$build/Resources" # the program never creates it
exec "$build/bin/dezudove"
