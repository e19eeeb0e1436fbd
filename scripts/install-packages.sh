#!/usr/bin/env bash
# Installs Debian 12 packages: install-packages.sh run|test
# "run" is what building and starting the program needs; "test" adds the test tools.
set -euo pipefail

build=(cmake ninja-build g++ pkg-config qt6-base-dev libgl-dev libcurl4-openssl-dev ca-certificates fonts-dejavu-core
    qt6-translations-l10n xdg-utils)
tests=(xvfb xauth xdotool python3 openssl clang clang-format libclang-rt-14-dev libbenchmark-dev util-linux)

case "${1:-run}" in
    run) packages=("${build[@]}") ;;
    test) packages=("${build[@]}" "${tests[@]}") ;;
    *) echo "usage: $0 run|test" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
