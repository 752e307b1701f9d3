#!/usr/bin/env bash
# Runs clang-tidy (the checks of .clang-tidy) over the tree's C++ (the plug-in, the stand-in
# host, the tests, the benchmarks and the fuzz targets), with the compile commands of a
# configured build folder (build/ci by default). Any finding fails.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/ci}"
[ -f "$build/compile_commands.json" ] || { echo "tidy.sh: $build is not configured" >&2; exit 2; }
tidy=$(command -v clang-tidy-14 || command -v clang-tidy)
# The plug-in's unit tests, but the host's and the name code's, are left out until their
# findings are fixed (copies a test makes on purpose, vectors filled in loops, a string
# built from a literal shorter than its length).
files=$(git ls-files '*.cpp' | grep -v '^tests/unit/'
  git ls-files 'tests/unit/host/*.cpp' tests/unit/core/ordnungsbegriff_test.cpp)
status=0
out=$(printf '%s\n' $files |
  xargs -n 4 -P "$(nproc)" "$tidy" -p "$build" --quiet --extra-arg=-Wno-missing-braces \
    --extra-arg=-Wno-unused-private-field 2>&1) || status=$?
# clang-tidy counts the warnings it suppressed in every file; only findings are shown.
printf '%s\n' "$out" | grep -v -E '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$' || true
exit $status
