#!/usr/bin/env bash
# The long run of the database benchmarks: opening (cold and warm), saving, rebuilding the animal
# indexes and the memory of a generated database of 1,000,000 animals (another number as the first
# argument), then its scans (a find that cannot narrow, the idle check, 1,000 deletions), each against
# its plain baseline. Builds bench_database and bench_scans in the test configuration first; the build
# and the runs stay off cores 0 and 1.
set -euo pipefail
cd "$(dirname "$0")/.."
animals="${1:-1000000}"
scripts/setup.sh
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELLIDOR_TESTS=ON >/dev/null
taskset -c 2-7 cmake --build build/test -j3 --target bench_database bench_scans
PELLIDOR_BENCH_ANIMALS="$animals" taskset -c 2-7 build/test/bench/bench_database \
    --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
PELLIDOR_BENCH_ANIMALS="$animals" taskset -c 2-7 build/test/bench/bench_scans
