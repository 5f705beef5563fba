#!/usr/bin/env bash
# Builds a benchmark in the benchmark configuration (build/bench, optimised as the release build is) and
# runs it with the remaining arguments, the build and the run off cores 0 and 1.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib/build-quietly.sh
if [ $# -lt 1 ]; then
    echo "usage: scripts/bench.sh <benchmark> [benchmark arguments...]" >&2
    exit 2
fi
name=$1
shift
if [ ! -f build/bench/build.ninja ]; then
    cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DPELLIDOR_TESTS=ON >/dev/null
fi
build_quietly taskset -c 2-7 cmake --build build/bench -j3 --target "$name"
exec taskset -c 2-7 build/bench/bench/"$name" "$@"
