#!/usr/bin/env bash
# Formats the plug-in's folders, its unit tests, the host's interface (include/vemo),
# vemo-host, libvemoplugin and the stand-in plug-in with .clang-format; with --check it
# only tells whether they follow it (any difference fails). Aligned rule and case tables stand
# between "// clang-format off" and "// clang-format on".
set -euo pipefail
cd "$(dirname "$0")/.."
format=$(command -v clang-format-14 || command -v clang-format)
# The files below are being reworked on other branches; they join after the merge.
files=$(git ls-files plugin checkrun primitives rules computations masterdata tests/unit \
    include/vemo host/vemo-host host/vemoplugin tests/fakeplugin |
  grep -E '\.(h|cpp)$' |
  grep -v -E '^primitives/Zugriff\.|^checkrun/OrdnungsBegriff\.cpp$|^tests/unit/core/ordnungsbegriff_test\.cpp$|^tests/unit/host/')
if [ "${1:-}" = "--check" ]; then
  "$format" --dry-run --Werror $files
else
  "$format" -i $files
fi
