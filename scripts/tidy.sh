#!/usr/bin/env bash
# Runs clang-tidy (the checks of .clang-tidy) over the tree's C++ (the plug-in, the stand-in
# host, the tests, the benchmarks and the fuzz targets), with the compile commands of a
# configured build folder (build/ci by default). Any finding fails; a clean run prints nothing.
# It runs PRUVO_JOBS clang-tidy processes at a time, one for each processor by default.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/ci}"
[ -f "$build/compile_commands.json" ] || { echo "tidy.sh: $build is not configured" >&2; exit 2; }
tidy=$(command -v clang-tidy-14 || command -v clang-tidy)
jobs="${PRUVO_JOBS:-$(nproc)}"
# --quiet drops clang-tidy's count of the warnings it suppressed, -fno-caret-diagnostics clang's
# own count of them ("N warnings generated."); the findings keep their source lines and carets.
# Three of clang's warnings are off (gcc, which builds the tree, holds the rest of them): the
# rule tables leave out the braces of nested rows, the host's classes keep private fields of
# their layout that the plug-in never reads, and clang's -Wconversion takes in
# -Wsign-conversion, which gcc's does not (the ci build asks gcc for it where the code holds it).
git ls-files -z '*.cpp' |
  xargs -0 -n 4 -P "$jobs" "$tidy" -p "$build" --quiet --extra-arg=-fno-caret-diagnostics \
    --extra-arg=-Wno-missing-braces --extra-arg=-Wno-unused-private-field \
    --extra-arg=-Wno-sign-conversion
