#!/usr/bin/env bash
# The kill-during-save loop at full size: a process saving a generated database is killed with SIGKILL
# inside its save, after a random number of the changes the save makes to the disk, KILLS times (100
# unless told); after each kill the database must open and equal the state before or after that save,
# its previous versions must open, and nothing but the temporary file may be left beside them; the
# save that follows each kill runs to its end and must keep as versions 1 and 2 the database it found
# and the version before that, each once, with nothing of the killed save left. Prints the save time,
# the split of the kills and the part of the save each fell in.
#   scripts/kill-during-save.sh [ANIMALS] [KILLS] [SEED]
# ANIMALS is 1,000,000 unless told: the largest database the generator makes, whose save is the
# longest to hit. The database is made in a temporary folder, removed afterwards.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib/build-quietly.sh
animals=${1:-1000000}
kills=${2:-100}
seed=${3:-1}

if [ ! -f build/release/build.ninja ]; then
    cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
build_quietly cmake --build build/release --target pellidor_savekill

folder=$(mktemp -d "${TMPDIR:-/tmp}/pellidor-killsave.XXXXXX")
trap 'rm -rf "$folder"' EXIT
echo "commit $(git rev-parse --short HEAD), $(nproc) cores, $(uname -m)"
build/release/tools/savekill/pellidor_savekill --animals "$animals" --kills "$kills" --seed "$seed" "$folder"
