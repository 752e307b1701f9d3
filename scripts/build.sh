#!/usr/bin/env bash
# Builds one preset (release by default, or any other of CMakePresets.json) from a fresh checkout.
# It builds with one job for each processor; PRUVO_JOBS=N builds with N.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-release}"
jobs="${PRUVO_JOBS:-$(nproc)}"
case "$jobs" in
  ''|*[!0-9]*|0) echo "build.sh: PRUVO_JOBS must be a whole number above 0, not \"$jobs\"" >&2; exit 2 ;;
esac
scripts/deps.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$jobs"
