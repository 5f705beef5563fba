#!/usr/bin/env bash
# Compiler launcher of the test folders (cmake/Pellidor.cmake): compiles a test batch with clang while the
# rest of the build uses the configured compiler. The test batches are compiled without optimisation,
# where clang takes about six tenths of gcc's time; both compile against the same standard library, so
# the test executables link with the libraries gcc made.
#
# Called as: clang-test-compiler.sh <clang++> [<launcher>...] -- <configured compiler> <arguments>...
set -euo pipefail
clang=$1
shift
launcher=()
while [ "$1" != "--" ]; do
    launcher+=("$1")
    shift
done
shift 2 # the separator and the configured compiler

# Making a precompiled header: the build names its header with -include, and clang would read the
# precompiled form of the header's last build in its place. Include the header itself instead.
arguments=()
making_header=no
for argument in "$@"; do
    [ "$argument" = "c++-header" ] && making_header=yes
done
while [ $# -gt 0 ]; do
    if [ $making_header = yes ] && [ "$1" = "-include" ]; then
        arguments+=(-Xclang -include -Xclang "$2")
        shift 2
        continue
    fi
    arguments+=("$1")
    shift
done
exec "${launcher[@]}" "$clang" "${arguments[@]}"
