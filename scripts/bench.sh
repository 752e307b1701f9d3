#!/usr/bin/env bash
# Builds the release preset and runs the benchmarks of the check primitives.
# Extra arguments go to the benchmark program (e.g. --benchmark_filter=Vorhanden).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target bench_pruvo
exec build/release/bin/bench_pruvo "$@"
