#!/usr/bin/env bash
# Formats the C++ sources as .clang-format says; with --check, only fails when one is not.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=(-i)
[ "${1:-}" != --check ] || mode=(--dry-run --Werror)
find src tests tools bench fuzz \( -name '*.cpp' -o -name '*.h' \) -exec clang-format "${mode[@]}" {} +
