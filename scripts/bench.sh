#!/usr/bin/env bash
# Builds the release preset and prints the benchmark figures:
#  1. the micro-benchmarks of the check primitives and the whole check run (validate of one
#     generated 2008 case of 1 and 3 forms with 10 and 99 filled table rows) beside parsing
#     that case's file with toml++ (bench_pruvo; extra arguments go to it, for instance
#     --benchmark_filter=Vorhanden);
#  2. vemo-host check --json over N generated cases of every year (1000 by default, set
#     BENCH_FAELLE=N) beside parsing the same files with toml++, in one run, with the ratio.
# It builds with 8 jobs, or PRUVO_JOBS.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset release >/dev/null
cmake --build --preset release -j "${PRUVO_JOBS:-8}" --target bench_pruvo erzeuge_faelle vergleich_toml vemo-host pruvo
bin=build/release/bin

echo "== bench_pruvo"
"$bin/bench_pruvo" "$@"

faelle=$(mktemp -d)
trap 'rm -rf "$faelle"' EXIT
"$bin/erzeuge_faelle" "$faelle" "${BENCH_FAELLE:-1000}"
echo
echo "== vemo-host check over ${BENCH_FAELLE:-1000} generated cases of 2005 to 2010, beside toml++"
"$bin/vergleich_toml" --rounds 5 "$bin/vemo-host" "$faelle"/*.toml
