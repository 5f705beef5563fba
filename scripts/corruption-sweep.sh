#!/usr/bin/env bash
# The full corruption sweep under the sanitizers: every single-byte change and every cut at a multiple of
# 512 bytes of the sample database, each loaded through the document's load road. Prints the figures.
set -euo pipefail
cd "$(dirname "$0")/.."
PELLIDOR_JOBS=${PELLIDOR_JOBS:-$(nproc)} scripts/sanitize.sh --build-only
cd build/asan
PELLIDOR_CORRUPTION_SWEEP=full ctest -R '^test_store_corruption$' --output-on-failure -V --timeout 0 |
    grep -E 'Corruption sweep|PASSED|FAILED|tests passed'
