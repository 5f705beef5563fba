#!/usr/bin/env bash
# Runs every fuzz target of the sanitizer build for a long time, one after another or several at once:
#   scripts/fuzz-long.sh [seconds per target, default 3600] [targets at once, default 1]
# Each target grows its corpus in build/asan/fuzz/corpus/<name>; a finding is written to
# build/asan/fuzz/findings/<name>/ and stops that target. Prints the executions of each run. Comparisons
# feed the search (value profile), which helps it past the stored check values that guard the files.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-3600}
parallel=${2:-1}
PELLIDOR_JOBS=${PELLIDOR_JOBS:-$(nproc)} scripts/sanitize.sh --build-only
fuzz=build/asan/fuzz
run_one() {
    local target=$1 name=${1#fuzz_}
    mkdir -p "$fuzz/corpus/$name" "$fuzz/findings/$name"
    # The inputs of fixed findings (fuzz/regressions/<name>) are read with the corpus.
    local regressions=()
    [ -d "fuzz/regressions/$name" ] && regressions=("fuzz/regressions/$name")
    if "$fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=256 \
        -use_value_profile=1 -print_final_stats=1 -artifact_prefix="$fuzz/findings/$name/" "$fuzz/corpus/$name" \
        "${regressions[@]}" >"$fuzz/findings/$name/log.txt" 2>&1; then
        result=clean
    else
        result="FINDING (see $fuzz/findings/$name/log.txt)"
    fi
    echo "$name: $(grep -E '^stat::number_of_executed_units' "$fuzz/findings/$name/log.txt" | awk '{print $2}') executions in $seconds s, $result"
}
export -f run_one
export fuzz seconds
find $fuzz -maxdepth 1 -type f -name 'fuzz_*' -executable -printf '%f\n' | sort |
    xargs -P "$parallel" -I{} bash -c 'run_one {}'
