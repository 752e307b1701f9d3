#!/usr/bin/env bash
# Builds and runs every test: the ci preset (release with every warning an error), then
# debug with the sanitizers (with the replay of the fuzz corpus and the bad-input table);
# then the sweep of injected host faults, a short fuzz of every target, the whole suite once
# more with char unsigned, the format check (scripts/format.sh) and clang-tidy
# (scripts/tidy.sh).
# Each further build is one more entry in `presets`.
set -euo pipefail
cd "$(dirname "$0")/.."
presets=(ci debug)
for preset in "${presets[@]}"; do
  echo "== $preset" >&2
  scripts/build.sh "$preset"
  ctest --preset "$preset" -j "$(nproc)"
done

# ---- Proof under bad input and host faults ----------------------------------------------
# The replay of the fuzz corpus (ctest label "corpus") and the bad-input table ran above,
# with the sanitizers under the debug preset.

# -- Host faults: every host call of the runs of a few cases of every year fails once
#    (--fail-at), and from some call on (--fail-from), with leak detection on.
echo "== fault sweep (debug)" >&2
python3 tests/fault_sweep.py --host build/debug/bin/vemo-host --jobs "${SWEEP_JOBS:-$(nproc)}"

# -- A short fuzz of every target, for a fixed time; any finding fails the run.
if command -v clang++-14 >/dev/null 2>&1; then
  echo "== fuzz, 30 s a target" >&2
  scripts/fuzz.sh 30
else
  echo "== fuzz skipped: clang++-14 is not installed" >&2
fi

# -- The whole suite once more with char unsigned: every text is Latin-1, so no result may
#    depend on the signedness of char. Every case file must also check byte for byte alike.
echo "== unsigned-char" >&2
scripts/build.sh unsigned-char
ctest --preset unsigned-char -j "$(nproc)"
if ! cmp <(scripts/snapshot.sh build/ci) <(scripts/snapshot.sh build/unsigned-char); then
  echo "test.sh: the output of the case files differs with char unsigned" >&2
  exit 1
fi
# ---- end of the proof under bad input and host faults -------------------------------------

echo "== format" >&2
scripts/format.sh --check
echo "== clang-tidy" >&2
scripts/tidy.sh build/ci
