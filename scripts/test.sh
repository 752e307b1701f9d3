#!/usr/bin/env bash
# Builds and runs every test under both presets: release, then debug with the sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
for preset in release debug; do
  echo "== $preset" >&2
  scripts/build.sh "$preset"
  ctest --preset "$preset" -j "$(nproc)"
done
