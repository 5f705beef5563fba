#!/usr/bin/env bash
# Runs the release program as a person would: on a virtual screen (Xvfb), driven by keys and clicks sent
# to its real windows (xdotool), with a picture of the screen after each step. First start (the breed
# and title choices, an empty database), two animals added through the entry window, the list searched,
# the database saved, a new one made and the saved one opened again from the recent list.
# Usage: scripts/desktop-walkthrough.sh [PICTURE_FOLDER]   (default: build/walkthrough)
set -euo pipefail
cd "$(dirname "$0")/.."
shots=$(realpath -m "${1:-build/walkthrough}")
scripts/setup.sh desktop
if [ ! -f build/release/build.ninja ]; then
    cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DPELLIDOR_TESTS=OFF >/dev/null
fi
cmake --build build/release --target pellidor -j "$(nproc)" | grep -v -E '^\[[0-9]+/[0-9]+\] ' || true
test "${PIPESTATUS[0]}" -eq 0

mkdir -p "$shots"
rm -f "$shots"/*.png
home=$(mktemp -d -t pellidor-walkthrough.XXXXXX)
database="$home/Meadowsweet.vdb"
xvfb_pid=""
program_pid=""
finish() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$home"
}
trap finish EXIT

# A display of its own: Xvfb names the first free number.
exec 3< <(exec Xvfb -displayfd 1 -screen 0 1280x800x24 -nolisten tcp 2>"$home/xvfb.log")
xvfb_pid=$!
read -r -t 10 display <&3 || { echo "Xvfb did not start (see $home/xvfb.log)" >&2; exit 1; }
export DISPLAY=":$display"
# The settings, lookup databases and recent list of this run only.
export HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_STATE_HOME="$home/state"
unset QT_QPA_PLATFORM

step=0
shot() {
    step=$((step + 1))
    import -window root "$(printf '%s/%02d-%s.png' "$shots" "$step" "$1")"
    echo "  $(printf '%02d' "$step") $1"
}
# Waits up to a minute for a window on screen whose name matches the pattern (a first start fills the
# breeds and titles under a progress window first).
wait_for() {
    for _ in $(seq 600); do
        if xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; then return 0; fi
        sleep 0.1
    done
    echo "No window named like '$1' came; windows on screen:" >&2
    xdotool search --onlyvisible --name "" getwindowname %@ >&2 2>/dev/null || true
    exit 1
}
# Keys go to the main window, which a screen without a window manager does not focus by itself.
main_keys() {
    xdotool windowfocus --sync "$(xdotool search --onlyvisible --name '^Pellidor' | head -1)"
    xdotool key "$@"
}

echo "Pictures in $shots:"
build/release/main/pellidor >"$home/program.log" 2>&1 &
program_pid=$!

# First start: every standard breed and title offered, then an empty database with the tip of the day.
for _ in 1 2; do
    wait_for "^(Select Options|New Database)"
    xdotool search --onlyvisible --name "^Select Options" >/dev/null 2>&1 || break
    shot first-use-options
    xdotool windowfocus --sync "$(xdotool search --onlyvisible --name '^Select Options' | head -1)"
    xdotool key alt+a
    sleep 0.5
    xdotool key Return
    sleep 1
done
wait_for "^New Database"
shot new-database-question
xdotool windowfocus --sync "$(xdotool search --onlyvisible --name '^New Database' | head -1)"
xdotool key Down
sleep 0.3
xdotool key Return
wait_for "^Pellidor Cavy - untitled"
# The tip of the day comes once the window is up.
for _ in $(seq 30); do
    xdotool search --onlyvisible --name "^Tip Of The Day" >/dev/null 2>&1 && break
    sleep 0.1
done
if xdotool search --onlyvisible --name "^Tip Of The Day" >/dev/null 2>&1; then
    shot tip-of-the-day
    xdotool windowfocus --sync "$(xdotool search --onlyvisible --name '^Tip Of The Day' | head -1)"
    xdotool key alt+c
    sleep 0.5
fi
xdotool windowsize "$(xdotool search --onlyvisible --name '^Pellidor' | head -1)" 1280 800
sleep 1
shot main-window

# Two animals through Record > Add Record, the sex chosen with the mouse.
add_animal() {
    main_keys alt+r
    sleep 0.5
    xdotool key Return
    wait_for "^New "
    sleep 0.5
    xdotool type --delay 10 "$1"
    # The sex button by its place in the centred sheet: its letter is shared with a tab's.
    xdotool mousemove 337 "$2" click 1
    shot "entry-$3"
    xdotool key Return
    sleep 1
    wait_for "^Pellidor Cavy"
}
add_animal "Meadowsweet Bramble" 305 boar
shot bramble-added
add_animal "Meadowsweet Clover" 290 sow
shot clover-added

# The quick search box finds Clover.
xdotool windowfocus --sync "$(xdotool search --onlyvisible --name '^Pellidor' | head -1)"
xdotool mousemove 120 149 click 1
sleep 0.3
xdotool type --delay 10 "Meadowsweet C"
sleep 1
shot quick-search

# Saved, a new database made, and the saved one opened from the recent list.
main_keys ctrl+w
wait_for "^Save"
xdotool type --delay 10 "$database"
xdotool key Return
wait_for "^Pellidor Cavy - Meadowsweet.vdb"
shot saved
main_keys alt+d
sleep 0.5
xdotool key n
wait_for "^New Database"
xdotool key Down Return
wait_for "^Pellidor Cavy - untitled"
sleep 1
shot new-empty-database
main_keys alt+d
sleep 0.5
xdotool key 1
wait_for "^Pellidor Cavy - Meadowsweet.vdb"
sleep 1
shot reopened
# The matings list with its Record menu open.
main_keys alt+g
sleep 0.5
xdotool key m
sleep 1
main_keys alt+r
sleep 1
shot matings-record-menu
xdotool key Escape
test -s "$database"
echo "Walkthrough done: the database was saved, closed and opened again."
