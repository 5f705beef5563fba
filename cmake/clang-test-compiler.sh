#!/usr/bin/env bash
# Compiler launcher of the test folders (cmake/Pellidor.cmake): compiles a test batch with clang while the
# rest of the build uses the configured compiler. The test batches are compiled without optimisation,
# where clang takes about six tenths of gcc's time; both compile against the same standard library, so
# the test executables link with the libraries gcc made.
#
# Called as: clang-test-compiler.sh <clang++> <source folder> [<launcher>...] -- <configured compiler> <arguments>...
set -euo pipefail
clang=$1
source_folder=$2
shift 2
launcher=()
while [ "$1" != "--" ]; do
    launcher+=("$1")
    shift
done
shift 2 # the separator and the configured compiler

# The compiler cache knows a precompiled header by a checksum beside it rather than by its bytes, which
# name the folder it was made in.
export CCACHE_PCH_EXTSUM=true

making_header=no
output=""
depfile=""
previous=""
for argument in "$@"; do
    [ "$argument" = "c++-header" ] && making_header=yes
    [ "$previous" = "-o" ] && output=$argument
    [ "$previous" = "-MF" ] && depfile=$argument
    previous=$argument
done
if [ $making_header = no ] || [ -z "$output" ] || [ -z "$depfile" ]; then
    exec "${launcher[@]}" "$clang" "$@"
fi

# A precompiled header is made in every build folder, never taken from the cache: clang's form names
# the header it was made from by its full path, and one taken from another clone's folder would fail
# once that folder is gone. The build names the header with -include, and clang would read the form of
# the header's last build in its place: that form goes first.
rm -f "$output" "$output.sum"
"$clang" "$@"
# The checksum: the arguments and every file the header read, with the clone's folders left out, so that
# code compiled against it is shared between clones exactly when the header's content is the same.
{
    for argument in "$@"; do
        argument=${argument//"$PWD"/<build>}
        echo "${argument//"$source_folder"/<source>}"
    done
    sed -e 's/^[^:]*://' -e 's/\\$//' "$depfile" | tr ' ' '\n' | sed '/^$/d' | while read -r file; do
        name=${file//"$PWD"/<build>}
        echo "${name//"$source_folder"/<source>}"
        cat "$file"
    done
} | sha256sum >"$output.sum"
