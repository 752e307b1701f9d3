#!/usr/bin/env bash
# Builds and runs every test: the ci preset (release with every warning an error and the
# stricter warnings of the plug-in and the host), then debug with the sanitizers (with the
# replay of the fuzz corpus and the bad-input table); then the sweep of injected host faults,
# the memory sweep (unless PRUVO_MEMORY_SWEEP=0), a short fuzz of every target, the whole suite
# once more with char unsigned, the format check (scripts/format.sh), shellcheck over the
# scripts and clang-tidy (scripts/tidy.sh).
# Each further build is one more entry in `presets`.
#
# It runs one job for each processor (builds, tests, sweeps, clang-tidy); PRUVO_JOBS=N runs N,
# and SWEEP_JOBS=N sets the fault sweep's alone. The last line it prints is its verdict:
# "test.sh: passed: " and the steps that ran (and those skipped), or "test.sh: FAILED in " the
# step that failed.
set -euo pipefail
cd "$(dirname "$0")/.."
# A PRUVO_JOBS given reaches the scripts below through the environment.
jobs="${PRUVO_JOBS:-$(nproc)}"
case "$jobs" in
  ''|*[!0-9]*|0) echo "test.sh: PRUVO_JOBS must be a whole number above 0, not \"$jobs\"" >&2; exit 2 ;;
esac

passed=()
skipped=()
step=""
begin() {
  step="$1"
  echo "== $1" >&2
}
done_step() {
  passed+=("${1:-$step}")
  step=""
}
verdict() {
  local status=$? list skips
  list=$(printf ', %s' "${passed[@]}")
  list=${list#, }
  skips=$(printf ', %s' "${skipped[@]}")
  skips=${skips#, }
  if [ "$status" -ne 0 ]; then
    echo "test.sh: FAILED in ${step:-its set-up}${list:+ (passed before: $list)}" >&2
  else
    echo "test.sh: passed: ${list}${skips:+ (skipped: $skips)}"
  fi
}
trap verdict EXIT

presets=(ci debug)
for preset in "${presets[@]}"; do
  begin "$preset"
  scripts/build.sh "$preset"
  ctest --preset "$preset" -j "$jobs"
  done_step
done

# ---- Proof under bad input and host faults ----------------------------------------------
# The replay of the fuzz corpus (ctest label "corpus") and the bad-input table ran above,
# with the sanitizers under the debug preset.

# -- Host faults: every host call of the runs of a few cases of every year fails once
#    (--fail-at), and from some call on (--fail-from), with leak detection on.
begin "fault sweep"
python3 tests/fault_sweep.py --host build/debug/bin/vemo-host --jobs "${SWEEP_JOBS:-$jobs}"
done_step

# -- Memory: every command of vemo-host (the release build of the ci preset) under every
#    limit of its address space, every page from the least it starts in up to 16 MiB, then
#    every MiB up to 400 MiB; no run may crash or leave half a JSON line. Skipped when
#    PRUVO_MEMORY_SWEEP=0.
if [ "${PRUVO_MEMORY_SWEEP:-1}" != 0 ]; then
  begin "memory sweep"
  python3 tests/memory_sweep.py --host build/ci/bin/vemo-host --jobs "$jobs"
  done_step
else
  echo "== memory sweep skipped: PRUVO_MEMORY_SWEEP=0" >&2
  skipped+=("memory sweep")
fi

# -- A short fuzz of every target, for a fixed time; any finding fails the run.
if command -v clang++-14 >/dev/null 2>&1; then
  begin "fuzz"
  scripts/fuzz.sh 30
  done_step "fuzz (30 s a target)"
else
  echo "== fuzz skipped: clang++-14 is not installed" >&2
  skipped+=("fuzz")
fi

# -- The whole suite once more with char unsigned: every text is Latin-1, so no result may
#    depend on the signedness of char. Every case file must also check byte for byte alike.
begin "unsigned-char"
scripts/build.sh unsigned-char
ctest --preset unsigned-char -j "$jobs"
if ! cmp <(scripts/snapshot.sh build/ci) <(scripts/snapshot.sh build/unsigned-char); then
  echo "test.sh: the output of the case files differs with char unsigned" >&2
  exit 1
fi
done_step
# ---- end of the proof under bad input and host faults -------------------------------------

begin "format"
scripts/format.sh --check
done_step

begin "shellcheck"
shellcheck scripts/*.sh .ci/run
done_step

begin "clang-tidy"
scripts/tidy.sh build/ci
done_step
