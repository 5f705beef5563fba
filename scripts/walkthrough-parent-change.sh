#!/usr/bin/env bash
# One road of the desktop walkthrough, run alone: a saved cavy's dam replaced through Record > Update
# Record on the release program, on a virtual screen (Xvfb) and driven by keys and clicks sent to its
# real windows (xdotool), with a picture of the screen after each step. A generated herd is opened; the
# first cavy of the list has its dam cleared with the dam cell's X on the Ancestors page and another sow
# chosen from the cell's list; OK; the database saved with Ctrl+W; the program closed with Database >
# Exit and started again on the database; the cavy's Ancestors page shows the new dam.
# Usage: scripts/walkthrough-parent-change.sh [PICTURE_FOLDER]   (default: build/walkthrough-parent-change)
set -euo pipefail
cd "$(dirname "$0")/.."
shots=$(realpath -m "${1:-build/walkthrough-parent-change}")
scripts/setup.sh desktop
if [ ! -f build/release/build.ninja ]; then
    cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DPELLIDOR_TESTS=OFF >/dev/null
fi
cmake --build build/release --target pellidor pellidor_dbgen -j "$(nproc)" | grep -v -E '^\[[0-9]+/[0-9]+\] ' || true
test "${PIPESTATUS[0]}" -eq 0

mkdir -p "$shots"
rm -f "$shots"/*.png
home=$(mktemp -d -t pellidor-walkthrough.XXXXXX)
herd="$home/Herd.vdb"
xvfb_pid=""
program_pid=""
finish() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
    [ -s "$home/program.log" ] && cp "$home/program.log" "$shots/program.log"
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$home"
}
trap finish EXIT

exec 3< <(exec Xvfb -displayfd 1 -screen 0 1280x800x24 -nolisten tcp 2>"$home/xvfb.log")
xvfb_pid=$!
read -r -t 10 display <&3 || { echo "Xvfb did not start (see $home/xvfb.log)" >&2; exit 1; }
export DISPLAY=":$display"
export HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_STATE_HOME="$home/state"
mkdir -p "$home/tmp"
export TMPDIR="$home/tmp"
unset QT_QPA_PLATFORM

step=0
shot() {
    step=$((step + 1))
    import -window root "$(printf '%s/%02d-%s.png' "$shots" "$step" "$1")"
    echo "  $(printf '%02d' "$step") $1"
}
# Waits up to a minute for a window on screen named like the pattern; the run ends when none comes.
wait_for() {
    for _ in $(seq 600); do
        if xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; then return 0; fi
        sleep 0.1
    done
    echo "No window named like '$1' came; windows on screen (pictured in failed.png):" >&2
    xdotool search --onlyvisible --name "" getwindowname %@ >&2 2>/dev/null || true
    import -window root "$shots/failed.png"
    exit 1
}
# Waits, up to thirty seconds, until the program's processor time stands still for a third of a second.
settle() {
    local before after
    for _ in $(seq 90); do
        before=$(awk '{print $14 + $15}' "/proc/$program_pid/stat" 2>/dev/null) || return 0
        sleep 0.33
        after=$(awk '{print $14 + $15}' "/proc/$program_pid/stat" 2>/dev/null) || return 0
        [ "$((after - before))" -le 1 ] && return 0
    done
    return 0
}
# Keys go to the window named like $1.
keys_to() {
    local pattern=$1
    shift
    settle
    xdotool windowfocus --sync "$(xdotool search --onlyvisible --name "$pattern" | head -1)"
    xdotool key "$@"
}
# A click at $2,$3 pixels of the window named like $1, measured from its right (a negative $2) or bottom
# (a negative $3) edge where given so.
click_at() {
    local window geometry x=$2 y=$3
    settle
    window=$(xdotool search --onlyvisible --name "$1" | head -1)
    geometry=$(xdotool getwindowgeometry --shell "$window")
    [ "$x" -lt 0 ] && x=$(($(sed -n 's/^WIDTH=//p' <<<"$geometry") + x))
    [ "$y" -lt 0 ] && y=$(($(sed -n 's/^HEIGHT=//p' <<<"$geometry") + y))
    xdotool mousemove --window "$window" "$x" "$y" click 1
    sleep 0.5
}
# The program on the herd: the first start's option questions (every standard breed and title) answered,
# the tip of the day closed, the window at the screen's size.
start_program() {
    build/release/main/pellidor "$herd" >>"$home/program.log" 2>&1 &
    program_pid=$!
    for _ in 1 2; do
        wait_for "^(Select Options|Pellidor Cavy - Herd.vdb)"
        xdotool search --onlyvisible --name "^Select Options" >/dev/null 2>&1 || break
        keys_to "^Select Options" alt+a
        sleep 0.5
        xdotool key Return
        sleep 1
    done
    wait_for "^Pellidor Cavy - Herd.vdb"
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name "^Tip Of The Day" >/dev/null 2>&1 && break
        sleep 0.1
    done
    if xdotool search --onlyvisible --name "^Tip Of The Day" >/dev/null 2>&1; then
        keys_to "^Tip Of The Day" Escape
        sleep 0.5
    fi
    xdotool windowsize "$(xdotool search --onlyvisible --name '^Pellidor' | head -1)" 1280 780
    sleep 1
}
# Record > Update Record on the list's first cavy, on the sheet's Ancestors tab.
open_ancestors() {
    keys_to "^Pellidor Cavy" ctrl+Home
    sleep 0.5
    keys_to "^Pellidor Cavy" alt+r
    sleep 0.5
    xdotool key u
    wait_for "^Cavy Details"
    sleep 1
    # A tab bar takes no keys of its own: the tab by its place, the second of the simplified sheet.
    click_at "^Cavy Details" 110 23
    sleep 1
}
# The cells of the sheet's Ancestors page by their places: the dam's is the lower half of the first
# column, its field above its buttons, its X the first of them.
dam_field() { click_at "^Cavy Details" 63 300; }
dam_clear() { click_at "^Cavy Details" 62 388; }

echo "Pictures in $shots:"
build/release/tools/dbgen/pellidor_dbgen --animals 300 "$herd" >/dev/null
start_program
shot herd
open_ancestors
shot ancestors-before
dam_clear
shot dam-cleared
dam_field
sleep 1
shot dam-list
# Two rows down the list of sows (a greyed one, the cavy or one of its daughters, is passed over).
xdotool key Down Down Return
sleep 1
shot dam-chosen
# OK, at its place left of Cancel and Help; the sheet must close.
click_at "^Cavy Details" -210 -21
for _ in $(seq 100); do
    xdotool search --onlyvisible --name "^Cavy Details" >/dev/null 2>&1 || break
    sleep 0.1
done
if xdotool search --onlyvisible --name "^Cavy Details" >/dev/null 2>&1; then
    shot sheet-stayed-open
    echo "The entry sheet stayed open after OK." >&2
    exit 1
fi
shot dam-replaced
keys_to "^Pellidor Cavy" ctrl+w
sleep 2
shot saved
keys_to "^Pellidor Cavy" alt+d
sleep 0.5
xdotool key x
for _ in $(seq 100); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$program_pid" 2>/dev/null; then
    shot still-running
    echo "The program did not end after Database > Exit." >&2
    exit 1
fi
echo "The program ended; started again on the saved herd."
start_program
shot restarted
open_ancestors
shot ancestors-after-restart
keys_to "^Cavy Details" Escape
