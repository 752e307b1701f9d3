#!/usr/bin/env bash
# Runs clang-tidy (the checks of .clang-tidy) over the tree's C++ (the plug-in, the stand-in
# host, the tests, the benchmarks and the fuzz targets), with the compile commands of a
# configured build folder (build/ci by default). Any finding fails.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/ci}"
[ -f "$build/compile_commands.json" ] || { echo "tidy.sh: $build is not configured" >&2; exit 2; }
tidy=$(command -v clang-tidy-14 || command -v clang-tidy)
files=$(git ls-files '*.cpp')
status=0
out=$(printf '%s\n' $files |
  xargs -n 4 -P "$(nproc)" "$tidy" -p "$build" --quiet --extra-arg=-Wno-missing-braces \
    --extra-arg=-Wno-unused-private-field 2>&1) || status=$?
# clang-tidy counts the warnings it suppressed in every file; only findings are shown.
printf '%s\n' "$out" | grep -v -E '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$' || true
exit $status
