#!/usr/bin/env bash
# Prints what `vemo-host check --json --log` answers for every case file of the repository
# (examples/ and tests/), one file at a time: standard output, standard error and exit status.
# A change of structure or speed must leave this output byte for byte as it was:
#   scripts/snapshot.sh > before.txt; ...change...; scripts/snapshot.sh > after.txt; cmp before.txt after.txt
# The first argument names the build folder (build/release by default).
set -uo pipefail
cd "$(dirname "$0")/.." || exit 2
build="${1:-build/release}"
host="$build/bin/vemo-host"
[ -x "$host" ] || { echo "snapshot.sh: $host is not built" >&2; exit 2; }
while IFS= read -r file; do
  echo "=== $file"
  err=$(mktemp)
  "$host" check --json --log "$file" 2>"$err"
  status=$?
  echo "--- stderr"
  cat "$err"
  rm -f "$err"
  echo "--- status $status"
done < <(find examples tests -name '*.toml' | LC_ALL=C sort)
