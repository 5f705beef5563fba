#!/usr/bin/env bash
# Fails when a C++ file of the repository differs from what clang-format makes of it, and names the
# files. With --fix, formats them in place instead.
set -euo pipefail
cd "$(dirname "$0")/.."

list_files() { git ls-files -z --cached --others --exclude-standard -- '*.cpp' '*.h'; }
if [ "${1:-}" = "--fix" ]; then
    list_files | xargs -0 -r -P "$(nproc)" -n 50 clang-format -i
    exit 0
fi
unformatted=$(list_files | xargs -0 -r -P "$(nproc)" -n 50 clang-format --dry-run --Werror 2>&1 |
              grep -E '^[^:]+:[0-9]+:[0-9]+: (error|warning):' | cut -d: -f1 | sort -u || true)
if [ -n "$unformatted" ]; then
    echo "These files are not formatted with the project's .clang-format (scripts/check-format.sh --fix formats them):" >&2
    sed 's/^/  /' <<<"$unformatted" >&2
    exit 1
fi
