#!/usr/bin/env bash
# Runs clang-tidy (the checks of .clang-tidy) over the plug-in's sources, the stand-in host,
# the benchmarks, the host's unit tests and the stand-in plug-in, with the compile commands
# of a configured build folder (build/ci by default). Any finding fails.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/ci}"
[ -f "$build/compile_commands.json" ] || { echo "tidy.sh: $build is not configured" >&2; exit 2; }
tidy=$(command -v clang-tidy-14 || command -v clang-tidy)
status=0
out=$(git ls-files plugin checkrun primitives rules computations masterdata host bench \
    tests/unit/host tests/fakeplugin | grep '\.cpp$' |
  xargs -n 4 -P "$(nproc)" "$tidy" -p "$build" --quiet --extra-arg=-Wno-missing-braces \
    --extra-arg=-Wno-unused-private-field 2>&1) || status=$?
# clang-tidy counts the warnings it suppressed in every file; only findings are shown.
printf '%s\n' "$out" | grep -v -E '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$' || true
exit $status
