#!/usr/bin/env bash
# Runs the release program as a person would: on a virtual screen (Xvfb), driven by keys and clicks sent
# to its real windows (xdotool), with a picture of the screen after each step. Each road (a file in
# scripts/walkthrough/roads/, which says what it walks through) starts from a known state: a screen of
# its own, fresh settings, and the program on a fresh copy of a herd of about 300 cavies generated once
# per run by tools/dbgen, or on the first start's empty database. A road that fails is pictured
# (failed.png) and the run goes on; a window a road expected and did not get is recorded in its
# missed.txt and counts as a failure. The run ends with a summary, and exits non-zero when a road failed.
# Usage: scripts/desktop-walkthrough.sh [-o FOLDER] [-j JOBS] [ROAD...]
#   ROAD   a road's name (its file's name without the number, "sale"), its number, its file's name or
#          path; none runs every road in order
#   FOLDER where the pictures go, a folder for each road (default: build/walkthrough)
#   JOBS   how many roads run at once, each on its own screen (default 1; more is quicker on an idle
#          machine, and each road's output is then in its folder's road.log)
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib/build-quietly.sh
. scripts/walkthrough/lib.sh

usage() { sed -n '/^# Usage:/,/^set /p' "$0" | sed '$d; s/^# \{0,1\}//'; }
# The road file named by $1: "sale", "05", "05-sale" or a file's path.
find_road() {
    local file
    if [ -f "$1" ]; then
        echo "$1"
        return 0
    fi
    for file in scripts/walkthrough/roads/*.sh; do
        case "$(basename "$file" .sh)" in
        "$1" | "$1"-* | [0-9][0-9]-"$1")
            echo "$file"
            return 0
            ;;
        esac
    done
    echo "No road named '$1'; the roads:" >&2
    for file in scripts/walkthrough/roads/*.sh; do echo "  $(basename "$file" .sh)" >&2; done
    return 1
}
# Runs the road in the file $1 in a subshell of its own, its output in its folder's road.log (and on the
# screen as well when $2 is "show"), then says how it went, in its folder's result too.
run_road() {
    local file=$1 name status pictures result
    name=$(basename "$file" .sh)
    shots="$shots_root/$name"
    rm -rf "$shots"
    mkdir -p "$shots"
    road_home=$(mktemp -d "$run_home/$name.XXXXXX")
    road_started=$SECONDS
    [ "$2" != show ] || echo "Road $name:"
    set +e
    (
        set -euo pipefail
        trap end_road EXIT
        start_screen
        fresh_settings
        . "$file"
    ) 2>&1 | if [ "$2" = show ]; then tee "$shots/road.log"; else cat >"$shots/road.log"; fi
    status=${PIPESTATUS[0]}
    set -e
    rm -rf "$road_home"
    pictures=$(find "$shots" -name '*.png' | wc -l)
    if [ "$status" -ne 0 ]; then
        result="failed (failed.png)"
    elif [ -s "$shots/missed.txt" ]; then
        result="missed $(wc -l <"$shots/missed.txt") window(s) (missed.txt)"
    else
        result=ok
    fi
    echo "$name: $result, $pictures pictures, $((SECONDS - road_started)) s" | tee "$shots/result" | sed 's/^/Road /'
}

shots_root=build/walkthrough
jobs=1
roads=()
while [ $# -gt 0 ]; do
    case "$1" in
    -o)
        shots_root=$2
        shift 2
        ;;
    -j)
        jobs=$2
        shift 2
        ;;
    -h | --help)
        usage
        exit 0
        ;;
    *)
        file=$(find_road "$1") || exit 2
        roads+=("$file")
        shift
        ;;
    esac
done
[ ${#roads[@]} -gt 0 ] || roads=(scripts/walkthrough/roads/*.sh)
shots_root=$(realpath -m "$shots_root")

scripts/setup.sh desktop
if [ ! -f build/release/build.ninja ]; then
    cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DPELLIDOR_TESTS=OFF >/dev/null
fi
build_quietly cmake --build build/release --target pellidor pellidor_dbgen pellidor_compuped_files dialogshot -j "$(nproc)"

run_home=$(mktemp -d -t pellidor-walkthrough.XXXXXX)
trap 'rm -rf "$run_home"' EXIT
# The herd every road on it copies: the same file each run.
herd="$run_home/Herd.vdb"
build/release/tools/dbgen/pellidor_dbgen --animals 300 "$herd" >/dev/null
mkdir -p "$shots_root"
# A full run leaves the pictures of this run alone; a run of some roads keeps the others' pictures.
[ ${#roads[@]} -lt "$(find scripts/walkthrough/roads -name '*.sh' | wc -l)" ] ||
    rm -rf "$shots_root"/[0-9][0-9]-* "$shots_root"/*.png "$shots_root"/web.site
rm -f "$shots_root/summary.txt"

started=$SECONDS
echo "Pictures in $shots_root:"
for file in "${roads[@]}"; do
    if [ "$jobs" -le 1 ]; then
        run_road "$file" show
        continue
    fi
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
    run_road "$file" quiet &
done
wait
failed=()
for file in "${roads[@]}"; do
    name=$(basename "$file" .sh)
    cat "$shots_root/$name/result" >>"$shots_root/summary.txt"
    grep -q "^$name: ok," "$shots_root/$name/result" || failed+=("$name")
done
echo "${#roads[@]} roads in $((SECONDS - started)) s, $(find "$shots_root" -name '*.png' | wc -l) pictures; see $shots_root/summary.txt"
if [ ${#failed[@]} -gt 0 ]; then
    echo "Roads that failed: ${failed[*]}" | tee -a "$shots_root/summary.txt" >&2
    exit 1
fi
echo "Every road reached its windows."
