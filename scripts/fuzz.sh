#!/usr/bin/env bash
# Runs every fuzz target (or those named) for SECONDS each, 60 by default, at most FUZZ_JOBS
# (4) at a time, under AddressSanitizer (leak detection on) and UndefinedBehaviorSanitizer.
# It builds the `fuzz` preset (clang with libFuzzer) first, with one job for each processor but
# at most 8, or PRUVO_JOBS.
#
# Each target starts from its corpus in fuzz/corpus/<target> (for the case-file targets also the
# case files of examples/ and tests/e2e/cases). New inputs that add coverage collect in
# build/fuzz/corpus/<target>; fuzz/corpus is never written, so adding one to the repository is
# a choice made by hand (see docs/fuzzing.md). A finding, whether a sanitizer report, a broken
# invariant, a timeout or running out of memory, is kept in build/fuzz/findings/<target>/
# and makes the script fail.
#
# usage: scripts/fuzz.sh [SECONDS] [TARGET...]      targets: case_reader period number check_run scan
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(case_reader period number check_run scan)
jobs="${FUZZ_JOBS:-4}"

scripts/deps.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "${PRUVO_JOBS:-$(( $(nproc) < 8 ? $(nproc) : 8 ))}" >/dev/null

out=build/fuzz
mkdir -p "$out/logs"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:allocator_may_return_null=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

run_one() {
  local t="$1" seconds="$2" out="$3"
  local seeds=("fuzz/corpus/$t") dict=()
  case "$t" in
    case_reader|check_run|scan) seeds+=(examples tests/e2e/cases); dict=(-dict=fuzz/case_file.dict) ;;
  esac
  mkdir -p "$out/corpus/$t" "$out/findings/$t"
  if "$out/bin/fuzz_$t" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
       -print_final_stats=1 -artifact_prefix="$out/findings/$t/" "${dict[@]}" \
       "$out/corpus/$t" "${seeds[@]}" > "$out/logs/$t.log" 2>&1; then
    echo "fuzz $t: clean for ${seconds}s, $(grep -o 'stat::number_of_executed_units: *[0-9]*' "$out/logs/$t.log" | grep -o '[0-9]*$') runs"
  else
    echo "fuzz $t: FINDING, see $out/logs/$t.log and $out/findings/$t/"
    return 1
  fi
}
export -f run_one

printf '%s\n' "${targets[@]}" |
  xargs -P "$jobs" -I{} bash -c 'run_one "$@"' _ {} "$seconds" "$out"
