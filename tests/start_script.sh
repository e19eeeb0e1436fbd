#!/usr/bin/env bash
# Which texts the run command shows: samples only while there is neither a server nor a
# real file. A stand-in for the program lists the resource folder that it would read.
#   start_script.sh SAMPLES_TOOL
set -euo pipefail
start=$(dirname "$0")/../scripts/start.sh
build=$(mktemp -d)
trap 'rm -rf "$build"' EXIT

install -D "$1" "$build/bin/dezudove_samples"
cat >"$build/bin/dezudove" <<'END'
#!/bin/sh
cd "$(dirname "$0")/../Resources" || exit 1
[ -z "$(ls)" ] && echo "sees nothing" || grep -ahom1 -e Beispieltext -e Echt ./*.csv | sed 's/^/sees /'
END
chmod +x "$build/bin/dezudove"

expect() { # SERVER TEXT
    echo "DOWNLOAD_SERVER:STRING=$1" >"$build/CMakeCache.txt"
    seen=$(bash "$start" "$build" | sed -n 's/^sees //p' | sort -u)
    [ "$seen" = "$2" ] || { echo "with the server $1 the program sees '$seen', not '$2'"; exit 1; }
}

expect dezudove-server.invalid Beispieltext
expect downloads.example.org nothing
echo Echt >"$build/Resources/Dezudove Free $(date +%Y) TAB MAC.csv"
expect dezudove-server.invalid Echt
expect downloads.example.org Echt
