#!/usr/bin/env bash
# Replays one fuzz target's fixed corpus, for CTest's sanitizer checks: the seeds its own writers make
# and every input that once found a fault (fuzz/regressions/<name>), each run once, in that order. No
# input has a time limit of its own, since a busy machine stretches an input's wall-clock time without
# any fault; the test's own timeout bounds the whole. Random fuzzing is scripts/fuzz-long.sh's.
# When an input fails, its path and its first bytes are printed, and a copy is kept in <folder>/failed
# (which later runs leave alone), beside libFuzzer's own copy of a crashing input.
#   ReplayCorpus.sh <target> <folder> <regressions folder or ""> [libFuzzer options...]
set -uo pipefail
target=$1 folder=$2 regressions=$3
shift 3
rm -rf "$folder/seeds"
mkdir -p "$folder/failed"
"$target" -write_seeds="$folder/seeds" || exit
inputs=("$folder"/seeds/*)
if [ -n "$regressions" ]; then
    inputs+=("$regressions"/*)
fi
log="$folder/log.txt"
"$target" -timeout=0 -artifact_prefix="$folder/failed/" "$@" "${inputs[@]}" 2>&1 | tee "$log"
result=${PIPESTATUS[0]}
if [ "$result" -ne 0 ]; then
    # libFuzzer names each input before it runs it: the last one named is the one that failed.
    failed=$(grep '^Running: ' "$log" | tail -n 1 | cut -c 10-)
    if [ -n "$failed" ] && [ -f "$failed" ]; then
        cp "$failed" "$folder/failed/"
        echo "The input that failed: $failed (kept as $folder/failed/$(basename "$failed")); its first bytes:"
        od -A x -t x1z -N 512 "$failed"
    fi
    exit "$result"
fi
echo "Replayed ${#inputs[@]} inputs of $(basename "$target")"
