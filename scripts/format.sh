#!/usr/bin/env bash
# Formats the tree's C++ (the plug-in, the stand-in host, the tests and the benchmarks) with
# .clang-format; with --check it only tells whether it follows it (any difference fails).
# Aligned rule and case tables stand between "// clang-format off" and "// clang-format on".
set -euo pipefail
cd "$(dirname "$0")/.."
format=$(command -v clang-format-14 || command -v clang-format)
mapfile -t files < <(git ls-files '*.h' '*.cpp')
if [ "${1:-}" = "--check" ]; then
  "$format" --dry-run --Werror "${files[@]}"
else
  "$format" -i "${files[@]}"
fi
