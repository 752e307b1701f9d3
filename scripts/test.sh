#!/usr/bin/env bash
# Builds and runs every test: the ci preset (release with every warning an error), then
# debug with the sanitizers; then the format check (scripts/format.sh) and clang-tidy over
# the plug-in (scripts/tidy.sh).
# Each further build is one more entry in `presets`.
set -euo pipefail
cd "$(dirname "$0")/.."
presets=(ci debug)
for preset in "${presets[@]}"; do
  echo "== $preset" >&2
  scripts/build.sh "$preset"
  ctest --preset "$preset" -j "$(nproc)"
done
echo "== format" >&2
scripts/format.sh --check
echo "== clang-tidy" >&2
scripts/tidy.sh build/ci
