#!/usr/bin/env bash
# The long run of the database benchmarks: opening (cold and warm), saving, rebuilding the animal
# indexes and the memory of a generated database of 1,000,000 animals (another number as the first
# argument), then its scans (a find that cannot narrow, the idle check, 1,000 deletions), each against
# its plain baseline, built and run by scripts/bench.sh (off cores 0 and 1).
set -euo pipefail
cd "$(dirname "$0")/.."
animals="${1:-1000000}"
scripts/setup.sh
PELLIDOR_BENCH_ANIMALS="$animals" scripts/bench.sh bench_database \
    --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
PELLIDOR_BENCH_ANIMALS="$animals" scripts/bench.sh bench_scans
