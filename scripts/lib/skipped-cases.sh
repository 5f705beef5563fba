# Sourced by the scripts that run tests. Each test program of a run writes the cases it skipped, with
# why, into the folder that PELLIDOR_SKIPPED_CASES names (tests/support/SkippedCaseList.h): CTest sees a
# whole program as one test and would show none of them.

# fresh_skipped_cases <folder>: empties the folder for a new run.
fresh_skipped_cases() {
    rm -rf "$1"
    mkdir -p "$1"
}

# report_skipped_cases <folder>: names every case that skipped, with why; nothing when none did.
report_skipped_cases() {
    local lines
    lines=$(cat "$1"/*.txt 2>/dev/null | sort || true)
    [ -n "$lines" ] || return 0
    echo "Skipped test cases ($(wc -l <<<"$lines")), which checked nothing:"
    sed 's/^/  /' <<<"$lines"
}
