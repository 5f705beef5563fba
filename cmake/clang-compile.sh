#!/usr/bin/env bash
# Compiler launcher of whatever clang compiles: the test folders of a gcc build (cmake/Pellidor.cmake) and
# everything of a clang build (the sanitizer build); and of the precompiled headers gcc makes
# (cmake/PrecompiledHeaders.cmake), which hold their folders as clang's do and crash gcc when handed
# from another clone. It stands in front of the compiler cache.
#
# Called as: clang-compile.sh <compiler> <source folder> [<launcher>...] -- <configured compiler> <arguments>...
# where <compiler> replaces the configured compiler, or is "-" to keep it.
#
# Clang's precompiled form of a header names the header, and the folder it was made in, by full path:
# one handed by the cache from another clone's build folder fails to load once that folder is gone, and
# code compiled against it would never be shared. So a precompiled header is made in every build folder,
# never taken from the cache, with a checksum beside it (<form>.sum) of its arguments and of every file
# it read, the clone's folders left out, which the cache hashes in place of the form itself
# (CCACHE_PCH_EXTSUM): code compiled against it is shared between clones exactly when its content is the
# same.
set -euo pipefail

# The files a compiler's list of dependencies names, one a line. The list is make's: the target, a colon
# and the files, its lines continued by a backslash at their end, a space within a name written "\ ", a
# "#" as "\#" and a "$" as "$$" (a folder's name may hold any of them). Only its first rule counts: what
# follows are empty rules of the headers, when asked for.
depended_files() {
    sed -e ':join' -e '/\\$/{N;s/\\\n/ /;b join' -e '}' "$1" | head -n 1 |
        sed -e 's/\\ /\x01/g' -e 's/\\#/#/g' -e 's/\$\$/$/g' -e 's/^[^ ]*: //' |
        tr ' \t' '\n\n' | sed '/^$/d' | tr '\001' ' '
}

compiler=$1
source_folder=$2
shift 2
launcher=()
while [ "$1" != "--" ]; do
    launcher+=("$1")
    shift
done
shift # the separator
[ "$compiler" = "-" ] && compiler=$1
shift # the configured compiler

making_header=no
instantiating=no
output=""
depfile=""
previous=""
for argument in "$@"; do
    case "$argument" in
    c++-header | -emit-pch) making_header=yes ;;
    -fpch-instantiate-templates) instantiating=yes ;;
    esac
    [ "$previous" = "-o" ] && output=$argument
    [ "$previous" = "-MF" ] && depfile=$argument
    previous=$argument
done

if [ $making_header = no ] || [ -z "$output" ] || [ -z "$depfile" ]; then
    # The cache takes paths below the build folder relative to it, but not those passed through to clang
    # (the precompiled header to read): those are made relative here.
    arguments=()
    previous=""
    for argument in "$@"; do
        [ "$previous" = "-Xclang" ] && argument=${argument#"$PWD"/}
        arguments+=("$argument")
        previous=$argument
    done
    CCACHE_PCH_EXTSUM=true exec "${launcher[@]}" "$compiler" "${arguments[@]}"
fi

# A header named with -include has its precompiled form read in its place when there is one: the form of
# the header's last build goes first.
rm -f "$output" "$output.sum"
# The templates the header's own code uses are instantiated once in its precompiled form, not again in
# every file that reads it: a test batch at -O0 compiles in about a tenth less. CMake asks for it when
# clang is the build's compiler; the test folders of a gcc build come here with gcc's arguments.
if [ $instantiating = no ] && [[ "$compiler" == *clang* ]]; then
    set -- "$@" -fpch-instantiate-templates
fi
"$compiler" "$@"
{
    for argument in "$@"; do
        argument=${argument//"$PWD"/<build>}
        echo "${argument//"$source_folder"/<source>}"
    done
    depended_files "$depfile" | while IFS= read -r file; do
        name=${file//"$PWD"/<build>}
        echo "${name//"$source_folder"/<source>}"
        cat "$file"
    done
} | sha256sum >"$output.sum"
