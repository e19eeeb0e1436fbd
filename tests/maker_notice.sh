#!/usr/bin/env bash
# A maker's notice full of characters that mean something to CMake, the shell or C++
# reaches the program as it was given.
#   maker_notice.sh CMAKE CXX_COMPILER
set -euo pipefail
build=$(mktemp -d)
trap 'rm -rf "$build"' EXIT

notice='© "A" ; #b [c \n\\ ${d} @PROJECT_NAME@ $<e> )" ??/ äf'
"$1" -S "$(dirname "$0")/.." -B "$build" -G Ninja -DCMAKE_CXX_COMPILER="$2" -DDEZUDOVE_TESTS=OFF \
    "-DMAKER_NOTICE=$notice" >/dev/null
"$2" -x c++ -o "$build/show" -I "$build/generated" - <<'END'
#include "data/settingvalues.h"
#include <cstdio>
int main() { std::fputs(DEZUDOVE_MAKER_NOTICE, stdout); }
END
shown=$("$build/show")
[ "$shown" = "$notice" ] || { echo "given: $notice"; echo "shown: $shown"; exit 1; }
