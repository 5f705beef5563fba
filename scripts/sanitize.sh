#!/usr/bin/env bash
# Builds the clang sanitizer configuration in build/asan (AddressSanitizer and UndefinedBehaviorSanitizer,
# what the corruption sweep and the fuzz targets need: the libraries without Qt, and the picture and form
# drawing over Qt, run headless) and runs its bounded checks: the sweep's spread sample and each fuzz
# target's fixed corpus replayed (fuzz/ReplayCorpus.sh), in a folder named with accented letters
# (scripts/lib/accented-folder.sh). Arguments go to ctest; --build-only stops after the build.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib/build-quietly.sh
. scripts/lib/accented-folder.sh
build=build/asan
if [ ! -f $build/build.ninja ]; then
    CC=clang CXX=clang++ cmake -S . -B $build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELLIDOR_TESTS=ON \
        -DPELLIDOR_SANITIZE=ON >/dev/null
fi
build_quietly cmake --build $build --target sanitizer_checks -j "${PELLIDOR_JOBS:-$(nproc)}"
[ "${1:-}" = "--build-only" ] && exit 0
# In a folder named with accented letters, as ./test runs the others.
in_accented_folder $build ctest --test-dir $build -L sanitizer --output-on-failure -j "${PELLIDOR_JOBS:-$(nproc)}" "$@"
