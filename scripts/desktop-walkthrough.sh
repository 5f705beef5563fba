#!/usr/bin/env bash
# Runs the release program as a person would: on a virtual screen (Xvfb), driven by keys and clicks sent
# to its real windows (xdotool), with a picture of the screen after each step. First start (the breed
# and title choices, an empty database), two animals added through the entry window, the list searched,
# the database saved, a new one made, the saved one opened again from the recent list and its (empty)
# contacts list exported to a CSV file that Python's csv module reads back. Then a generated herd of about 300 cavies
# with their vet visits and vaccinations: the animal lists, the Tools, Record and Tag menus with their
# submenus, the sire chooser on F2 with its list of boars sharing a prefix, a sale with its invoice printed
# to PDF, the vet and vaccination lists
# and their entry windows, the contacts with a contact's window and its titles dialog, Database
# Properties, a new Custom Form of a mating's sire's ancestors, the label configuration's calibration
# question and Calibrate Printer, Field Names with a user field renamed in place; and the two health
# pages drawn empty by tools/dialogshot; last, after the genetics configuration, Gene Frequency
# Analysis of the listed cavies and a mating's Gene Probability Analysis with their reports.
# Usage: scripts/desktop-walkthrough.sh [PICTURE_FOLDER]   (default: build/walkthrough)
set -euo pipefail
cd "$(dirname "$0")/.."
shots=$(realpath -m "${1:-build/walkthrough}")
scripts/setup.sh desktop
if [ ! -f build/release/build.ninja ]; then
    cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DPELLIDOR_TESTS=OFF >/dev/null
fi
cmake --build build/release --target pellidor pellidor_dbgen dialogshot -j "$(nproc)" | grep -v -E '^\[[0-9]+/[0-9]+\] ' || true
test "${PIPESTATUS[0]}" -eq 0

mkdir -p "$shots"
rm -f "$shots"/*.png
home=$(mktemp -d -t pellidor-walkthrough.XXXXXX)
database="$home/Meadowsweet.vdb"
xvfb_pid=""
program_pid=""
finish() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
    # What the program said on its way (an abort leaves its reason here) stays beside the pictures.
    [ -s "$home/program.log" ] && cp "$home/program.log" "$shots/program.log"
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
# The tests' fonts, whatever else the machine has, so that the pictures show the same text everywhere; and
# a print system no server answers, so that nothing goes to this machine's printers.
export FONTCONFIG_FILE="$PWD/tests/support/fonts.conf" XDG_CACHE_HOME="$home/cache" CUPS_SERVER="$home/cups.sock"
# The one-copy-per-user socket lives in the temporary folder: a folder of this run's own keeps two
# walkthroughs (or a walkthrough and the breeder's own copy) from handing over to each other.
mkdir -p "$home/tmp"
export TMPDIR="$home/tmp"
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
    echo "No window named like '$1' came; windows on screen (pictured in failed.png):" >&2
    xdotool search --onlyvisible --name "" getwindowname %@ >&2 2>/dev/null || true
    import -window root "$shots/failed.png"
    # What the program said before it went (an abort leaves its reason here).
    if [ -s "$home/program.log" ]; then cp "$home/program.log" "$shots/program.log"; tail -20 "$home/program.log" >&2; fi
    exit 1
}
# Waits, up to thirty seconds, until the program has done its work: its processor time stands still
# for a third of a second. On a busy machine keys and clicks sent while it is still drawing are taken
# late, by whatever window is up by then.
settle() {
    local before after
    for _ in $(seq 90); do
        before=$(awk '{print $14 + $15}' "/proc/$program_pid/stat" 2>/dev/null) || return 0
        sleep 0.33
        after=$(awk '{print $14 + $15}' "/proc/$program_pid/stat" 2>/dev/null) || return 0
        [ "$((after - before))" -le 1 ] && return 0
    done
    # Still busy after the wait (a preview drawn over and over, say): the step goes on all the same.
    return 0
}
# Keys go to the main window, which a screen without a window manager does not focus by itself.
main_keys() {
    settle
    xdotool windowfocus --sync "$(xdotool search --onlyvisible --name '^Pellidor' | head -1)"
    xdotool key "$@"
}

# Waits up to $2 seconds (five when not given) for a window named like $1 without ending the run, and
# says so when none came.
appears() {
    for _ in $(seq "$((${2:-5} * 10))"); do
        xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    echo "     (no window named like '$1')"
    return 1
}
# Waits up to $2 seconds for a window named like $1 that comes only sometimes (a note shown until it is
# told not to, a question asked only when there is something to ask): answers false quietly.
shows_up() {
    for _ in $(seq "$(($2 * 10))"); do
        xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}
# A box's properties window: a merge box's is named after its page.
box_window='Box Properties$|^Page [0-9]+ Properties$'
# A box's properties on a form in design mode: a click at $1,$2 (the form takes the focus and the box
# becomes current), a double click there, and when no window comes, Enter, which opens the current box
# as well. On a busy machine the window comes late: it is waited for long enough, as one that came
# after the wait would take the keys of the steps after it.
box_properties() {
    settle
    xdotool mousemove "$1" "$2" click 1
    sleep 0.5
    xdotool click --repeat 2 --delay 80 1
    settle
    shows_up "$box_window" 5 && return 0
    main_keys Return
    appears "$box_window" 15
}
# Keys go to the window named like $1. One gone meanwhile is said so, without ending the run.
focus_on() {
    local window
    window=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1) || true
    if [ -z "$window" ]; then
        echo "     (no window named like '$1' to give the keys to)"
        return 0
    fi
    xdotool windowfocus --sync "$window" 2>/dev/null || true
}

# Answers "Select Options" (every standard breed and title offered), which a first start asks twice,
# until the window titled like $1 comes; $2, when given, names a picture of the question.
answer_first_use_options() {
    for _ in 1 2; do
        wait_for "^(Select Options|$1)"
        xdotool search --onlyvisible --name "^Select Options" >/dev/null 2>&1 || break
        if [ -n "${2:-}" ]; then shot "$2"; fi
        xdotool windowfocus --sync "$(xdotool search --onlyvisible --name '^Select Options' | head -1)"
        xdotool key alt+a
        sleep 0.5
        xdotool key Return
        sleep 1
    done
}
# The tip of the day comes once the window is up: closed with the keys given, after a picture named
# $1 when one is given.
close_tip() {
    # Up to ten seconds: on a busy machine the tip comes well after the main window.
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name "^Tip Of The Day" >/dev/null 2>&1 && break
        sleep 0.1
    done
    if xdotool search --onlyvisible --name "^Tip Of The Day" >/dev/null 2>&1; then
        if [ -n "$1" ]; then shot "$1"; fi
        xdotool windowfocus --sync "$(xdotool search --onlyvisible --name '^Tip Of The Day' | head -1)"
        xdotool key "$2"
        sleep 0.5
    fi
}

# A menu opened with the mouse on the menu bar, then each submenu by resting on its item.
open_menu() {
    # Enough Escapes to close a menu open with a submenu, then a click on the menu bar.
    xdotool key Escape Escape Escape
    sleep 0.5
    xdotool mousemove "$1" 17 click 1
    sleep 1
}
rest_on() {
    xdotool mousemove "$1" "$2"
    sleep 1.2
}
# Closes, by Escape, each window on screen named like one of the patterns, in the order given.
escape_windows() {
    local pattern window
    for pattern in "$@"; do
        if window=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -1) && [ -n "$window" ]; then
            xdotool windowfocus --sync "$window"
            xdotool key Escape
            sleep 0.5
        fi
    done
}
# Closes, by Escape, every named window on screen but the program's main window and its messages.
escape_named_windows() {
    local window
    for window in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
        case "$(xdotool getwindowname "$window" 2>/dev/null)" in
        Pellidor* | "") ;;
        *)
            xdotool windowfocus --sync "$window" 2>/dev/null && xdotool key Escape
            sleep 0.3
            ;;
        esac
    done
}
# Database > New Database, the empty database of the first kind offered; the question whether to keep
# the changes to the database open before is answered No: the steps' changes are not kept. Fails,
# without ending the run, when New Database does not come.
new_database() {
    local open_database_menu question
    close_other_windows
    # By the keys of the menu and, when that does not bring the window, by a click on it.
    for open_database_menu in "main_keys Escape alt+d" "open_menu 53"; do
        $open_database_menu
        sleep 0.5
        xdotool key n
        # "Save the changes to ...?" comes first, late on a busy machine: No (Alt+N; N alone is not
        # taken), until New Database comes.
        for _ in $(seq 20); do
            xdotool search --onlyvisible --name "^New Database" >/dev/null 2>&1 && break
            if question=$(other_window); then
                xdotool windowfocus --sync "$question" 2>/dev/null || true
                xdotool key alt+n
                sleep 1
            fi
            sleep 0.5
        done
        appears "^New Database" 2 && break
    done
    xdotool search --onlyvisible --name "^New Database" >/dev/null 2>&1 || return 1
    focus_on "^New Database"
    xdotool key Down Return
    appears "^Pellidor Cavy - untitled" || true
    sleep 1
    close_tip "" Escape
}
# Finish on the wizard named like $1, by its place left of Cancel and Help at the bottom right: Return
# would go to the page's first button when it has the focus. A click that came while the page was still
# being drawn is lost on a busy machine: it is given again while the wizard stays.
finish_wizard() {
    local wizard geometry
    for _ in 1 2 3; do
        settle
        wizard=$(xdotool search --onlyvisible --name "$1" | head -1) || true
        [ -n "$wizard" ] || return 0
        geometry=$(xdotool getwindowgeometry --shell "$wizard")
        xdotool mousemove --window "$wizard" $(($(sed -n 's/^WIDTH=//p' <<<"$geometry") - 210)) \
            $(($(sed -n 's/^HEIGHT=//p' <<<"$geometry") - 21)) click 1
        sleep 2
    done
}
# The dialogs with the ids given, as their templates draw them (tools/dialogshot), beside the pictures;
# one that cannot be drawn is said so, without ending the run.
draw_dialogs() {
    local id
    for id in "$@"; do
        if QT_QPA_PLATFORM=offscreen build/release/tools/dialogshot/dialogshot --id "$id" \
            -o "$shots/dialog-$id.png" 2>/dev/null; then
            echo "     dialog-$id"
        else
            echo "     (dialog $id could not be drawn)"
        fi
    done
}
# A click in the window named like $1 at $2,$3 dialog units of a dialog $4 by $5 dialog units, scaled to
# the window's size.
click_in() {
    local window geometry width height
    window=$(xdotool search --onlyvisible --name "$1" | head -1) || true
    geometry=$(xdotool getwindowgeometry --shell "$window")
    width=$(sed -n 's/^WIDTH=//p' <<<"$geometry")
    height=$(sed -n 's/^HEIGHT=//p' <<<"$geometry")
    xdotool mousemove --window "$window" $(($2 * width / $4)) $(($3 * height / $5)) click 1
}
# A visible window other than the main window, when there is one (a question or a message).
other_window() {
    for id in $(xdotool search --onlyvisible --name "." 2>/dev/null); do
        case "$(xdotool getwindowname "$id" 2>/dev/null)" in
        "Pellidor Cavy - "* | "") ;;
        *)
            echo "$id"
            return 0
            ;;
        esac
    done
    return 1
}
# Keys $2... go to the window named like $1, when there is one.
window_keys() {
    local window
    window=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1) || true
    [ -n "$window" ] || return 0
    shift
    xdotool windowfocus --sync "$window"
    xdotool key "$@"
}
# The message boxes of the program are titled by its name alone: each pictured, then answered with the
# keys given. Up to three come; fewer are no miss.
answer_boxes() {
    for _ in 1 2 3; do
        shows_up '^Pellidor Cavy$' 2 || return 0
        sleep 0.5
        shot "$1"
        window_keys '^Pellidor Cavy$' "${@:2}"
        sleep 1
    done
}
# A text window (a report) closed by its Close button, at its place in the window: its read-only text
# keeps the keys.
close_text_window() {
    local window
    window=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1) || true
    [ -n "$window" ] || return 0
    xdotool mousemove --window "$window" 429 299 click 1
    sleep 1
}
# Closes every window but the main window, innermost first.
close_other_windows() {
    for _ in 1 2 3 4; do
        window=$(other_window) || return 0
        xdotool windowfocus --sync "$window" 2>/dev/null
        xdotool key Escape
        sleep 0.5
    done
}
echo "Pictures in $shots:"
build/release/main/pellidor >"$home/program.log" 2>&1 &
program_pid=$!

# First start: every standard breed and title offered, then an empty database with the tip of the day.
answer_first_use_options "New Database" first-use-options
wait_for "^New Database"
shot new-database-question
xdotool windowfocus --sync "$(xdotool search --onlyvisible --name '^New Database' | head -1)"
xdotool key Down
sleep 0.3
xdotool key Return
wait_for "^Pellidor Cavy - untitled"
close_tip tip-of-the-day alt+c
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
# The chooser takes keys only once it has focus: a "/" typed before would be lost.
sleep 0.5
xdotool windowfocus --sync "$(xdotool search --onlyvisible --name '^Save' | head -1)"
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
# Database > Export > Text File (CSV) of the contacts, offered though the list is empty (the cavies have
# no export layout of their own in a new database): written to a file through the first of the contacts'
# export layouts, then read back by Python's csv module. Each item is clicked at its place in the
# Database menu (19 pixels an item, 2 more for a separator).
export_file="$home/Contacts.csv"
main_keys alt+g
sleep 0.5
xdotool key o
sleep 1
open_menu 53
rest_on 150 152
shot export-menu
xdotool mousemove 307 209 click 1
wait_for "^Export "
sleep 0.5
xdotool windowfocus --sync "$(xdotool search --onlyvisible --name '^Export ' | head -1)"
xdotool key alt+f Tab
xdotool type --delay 10 "$export_file"
# On to the layout box, where the arrow key takes its first layout.
xdotool key Tab Down
shot export-dialog
xdotool key Return
for _ in $(seq 50); do
    [ -e "$export_file" ] && break
    sleep 0.2
done
sleep 0.5
shot exported
python3 - "$export_file" <<'PYTHON'
import csv, sys
with open(sys.argv[1], newline="", encoding="cp1252") as f:
    rows = list(csv.reader(f))
print(f"The export read back as CSV: {len(rows)} rows" + (f", the first {rows[0]}" if rows else ""))
PYTHON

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
echo "The database was saved, closed and opened again."

# A generated herd, opened from the command line by a second start with the same settings.
herd="$home/Herd.vdb"
build/release/tools/dbgen/pellidor_dbgen --animals 300 "$herd" >/dev/null
kill "$program_pid"
wait "$program_pid" 2>/dev/null || true
build/release/main/pellidor "$herd" >>"$home/program.log" 2>&1 &
program_pid=$!
# Ended without its exit, the first run may have kept no settings: the options are answered again.
answer_first_use_options "Pellidor Cavy - Herd.vdb"
wait_for "^Pellidor Cavy - Herd.vdb"
close_tip "" Escape
xdotool windowsize "$(xdotool search --onlyvisible --name '^Pellidor' | head -1)" 1280 780
sleep 1
# The list pane widened by its splitter, so that the columns show.
xdotool mousemove 187 400 mousedown 1 mousemove 600 400 mousemove 900 400 mouseup 1
sleep 1
shot herd-by-name
open_menu 427
shot herd-tools-menu
rest_on 460 140
shot herd-tools-advanced
open_menu 127
shot herd-record-menu
rest_on 200 150
shot herd-record-more-data-entry
rest_on 700 308
shot herd-record-sire
open_menu 127
rest_on 200 249
shot herd-record-search-associated
open_menu 127
rest_on 200 268
shot herd-record-add-associated
open_menu 127
rest_on 200 287
shot herd-record-linked-records
open_menu 182
shot herd-tag-menu
rest_on 250 213
shot herd-tag-associated
open_menu 182
rest_on 250 237
shot herd-tag-advanced
xdotool key Escape Escape Escape
sleep 0.5
# F2 chooses the sire of the current cavy; a click on the field drops the list of boars, whose names
# share their breeder's prefix and must read whole.
main_keys F2
wait_for "^Select "
sleep 0.5
shot herd-select-sire
select_window=$(xdotool search --onlyvisible --name '^Select ' | head -1) || true
xdotool windowfocus --sync "$select_window"
xdotool mousemove --window "$select_window" 140 38 click 1
sleep 1
shot herd-sire-picker-list
xdotool key Escape
sleep 0.5
xdotool windowfocus --sync "$select_window"
xdotool key Escape
sleep 0.5
# The inbreeding table, chosen by typing in the open View list.
xdotool mousemove 300 127 click 1
sleep 0.8
xdotool type --delay 10 "Inb"
xdotool key Return
sleep 1.5
shot herd-inbreeding-table
# Tools > Print Report of the animal list, pictured, and closed with Escape.
open_menu 427
xdotool key Down Return
wait_for "^Print Report"
sleep 0.5
shot herd-print-report
xdotool windowfocus --sync "$(xdotool search --onlyvisible --name '^Print Report' | head -1)"
xdotool key Escape
sleep 0.5
# A sale. Configure > Preferences (Ctrl+E), Misc, Your Names: the owner of the first cavy, Mary Parker,
# becomes one of the user's own names, so Tools > Record Sale is offered for it; the buyer picked from
# the contacts' list (every name whole), a price, the accounting record it offers, and the invoice it
# offers printed through Print Form to a PDF, whose page is pictured; the receipt declined.
sale_window() { # waits up to $2 seconds for a window named like $1 and focuses it
    appears "$1" "${2:-5}" && xdotool windowfocus --sync "$(xdotool search --onlyvisible --name "$1" | head -1)"
}
invoice_pdf="$home/Invoice.pdf"
xdotool key Escape Escape
xdotool mousemove 100 190 click 1
sleep 0.5
main_keys ctrl+e
if sale_window "^Preferences"; then
    xdotool mousemove 720 179 click 1
    sleep 1
    xdotool key alt+n
    if sale_window "^Your Names"; then
        xdotool key alt+a
        if sale_window "^New Name"; then
            xdotool type --delay 10 "Mary, Parker"
            xdotool key Return
            sleep 1
        fi
        shot herd-your-names
        sale_window "^Your Names" && xdotool key Return
        sleep 0.5
    fi
    sale_window "^Preferences" && xdotool key Return
    sleep 1
fi
open_menu 427
shot herd-tools-record-sale
xdotool mousemove 520 77 click 1
if sale_window "Sale$"; then
    sleep 0.5
    # The buyer's button drops the contacts' list.
    xdotool mousemove 697 410 click 1
    sleep 1
    shot herd-sale-buyers
    xdotool mousemove 640 524 click 1
    sleep 0.5
    sale_window "Sale$"
    xdotool mousemove 640 434 click 1
    xdotool key ctrl+a
    xdotool type --delay 10 "45.00"
    shot herd-sale
    xdotool key Return
    # Add an accounting record? Yes. Paid? Yes.
    for _ in 1 2; do
        sale_window "^Pellidor Cavy$" && xdotool key Return
        sleep 1
    done
    if sale_window "^New Accounting Record"; then
        sleep 0.5
        shot herd-sale-accounting-record
        xdotool key Return
    fi
    # Print an invoice? Yes: Print Form with the invoice chosen, then the PDF's name.
    sale_window "^Pellidor Cavy$" && xdotool key Return
    if sale_window "^Print Form" 10; then
        sleep 0.5
        shot herd-sale-print-invoice
        xdotool key Return
        if sale_window "^Print To PDF File" 10; then
            xdotool type --delay 10 "$invoice_pdf"
            sleep 0.5
            xdotool key Return
        fi
    fi
    for _ in $(seq 1 100); do
        [ -s "$invoice_pdf" ] && ! xdotool search --onlyvisible --name "^Printing" >/dev/null 2>&1 && break
        sleep 0.2
    done
    # Print a receipt? No.
    sale_window "^Pellidor Cavy$" 10 && xdotool key alt+n
    sleep 1
fi
if [ -s "$invoice_pdf" ]; then
    pdftoppm -f 1 -l 1 -r 60 -png "$invoice_pdf" "$shots/herd-sale-invoice-page"
    echo "     herd-sale-invoice-page (the invoice's page)"
else
    echo "     (no invoice PDF was written)"
fi
# Whatever of the sale is still on screen is closed.
escape_windows "^Print To PDF File" "^Print Form" "^New Accounting Record" "Sale$" "^Your Names" "^Preferences"
# The vet visits and the vaccinations, each chosen in the Go to menu by the place of its item (the
# cavies' word shares the vaccinations' letter), each list with a record opened by a double click.
health() {
    open_menu 289
    xdotool mousemove 330 "$1" click 1
    sleep 1.5
    shot "herd-$2-list"
    xdotool mousemove 100 207 click --repeat 2 1
    wait_for "^$3 Record Details"
    sleep 0.5
    shot "herd-$2-record"
    xdotool windowfocus --sync "$(xdotool search --onlyvisible --name "^$3 Record Details" | head -1)"
    xdotool key Escape
    sleep 0.5
}
health 112 vet Vet
health 93 vaccination Vaccination
# The contacts, one of them opened, and its titles dialog from the button at the foot of its page.
open_menu 289
xdotool mousemove 330 55 click 1
sleep 1.5
shot herd-contacts-list
xdotool mousemove 100 207 click --repeat 2 1
wait_for "^Contact Details"
sleep 0.5
shot herd-contact-record
xdotool mousemove 831 559 click 1
wait_for "^Configure Contact Titles"
sleep 0.5
shot herd-contact-titles
xdotool windowfocus --sync "$(xdotool search --onlyvisible --name '^Configure Contact Titles' | head -1)"
xdotool key Escape
sleep 0.5
xdotool windowfocus --sync "$(xdotool search --onlyvisible --name '^Contact Details' | head -1)"
xdotool key Escape
sleep 0.5

# Database Properties, with a line of details for each record type, clicked at its place in the Database
# menu (19 pixels an item, 2 more for a separator).
open_menu 53
xdotool mousemove 150 133 click 1
wait_for "^Database Properties"
sleep 0.5
shot herd-database-properties
# OK, by its place in the dialog.
xdotool mousemove --window "$(xdotool search --onlyvisible --name '^Database Properties' | head -1)" 177 204 click 1
sleep 0.5
# A new form for the matings: Form > New Form, named and made as a Custom Form, whose wizard's layout
# tree is searched by typing for the sire's ancestors; the new form then shows the chart of the
# selected mating's sire in the forms area.
main_keys alt+g
sleep 0.5
xdotool key m
sleep 1.5
main_keys alt+o
sleep 0.5
xdotool key n
wait_for "^New Form"
sleep 1
xdotool mousemove 657 405 click 1
xdotool type "Sire Ancestors"
shot mating-new-form
# Next, then the Custom Form kind (by its letter, as the kinds' list grows) and Continue.
xdotool mousemove 674 554 click 1
sleep 1.5
xdotool mousemove 513 291 click 1
sleep 0.3
# The list jumps to the next kind beginning with each letter typed: from the top, "c" is Custom Form.
xdotool key Home c
sleep 0.3
# The kinds are sorted and more of them have layouts as the form types come: the kind is chosen by
# the first letter of its name, from the top of the list.
xdotool key Home c
sleep 0.3
shot mating-new-form-kind
xdotool mousemove 674 554 click 1
wait_for "^Custom Form Wizard"
sleep 1.5
xdotool mousemove 504 449 click 1
sleep 0.3
xdotool type --delay 50 "Sire's Ancestors"
sleep 1.5
shot mating-custom-form-wizard
xdotool mousemove 692 553 click 1
# The note on design mode comes after a new form until it is told not to.
for _ in $(seq 50); do
    xdotool search --onlyvisible --name '^Pellidor Cavy$' >/dev/null 2>&1 && break
    sleep 0.1
done
if xdotool search --onlyvisible --name '^Pellidor Cavy$' >/dev/null 2>&1; then
    xdotool windowfocus --sync "$(xdotool search --onlyvisible --name '^Pellidor Cavy$' | head -1)"
    xdotool key Return
fi
sleep 2
shot mating-sire-ancestors-form
# The label configuration's properties from Configure > Printer/Paper Configurations (its rows sorted, the
# labels second): OK asks to calibrate, Yes first on labels; Yes opens Calibrate Printer on the PDF
# stand-in, whose Cancel keeps the properties open; Cancel there, then the list closed.
main_keys alt+c
sleep 0.5
xdotool key p
wait_for "^Configure Printer/Paper Configurations"
sleep 0.5
xdotool windowfocus --sync "$(xdotool search --onlyvisible --name '^Configure Printer/Paper' | head -1)"
xdotool key Home Down
sleep 0.3
xdotool key alt+u
wait_for "'Default-Labels' Printer/Paper"
sleep 0.5
shot herd-printer-paper-labels
xdotool windowfocus --sync "$(xdotool search --onlyvisible --name "'Default-Labels' Printer/Paper" | head -1)"
xdotool key Return
wait_for "^Pellidor Cavy$"
sleep 0.5
shot herd-calibration-question
xdotool windowfocus --sync "$(xdotool search --onlyvisible --name '^Pellidor Cavy$' | head -1)"
xdotool key Return
wait_for "^Calibrate Printer"
sleep 0.5
shot herd-calibrate-printer
xdotool windowfocus --sync "$(xdotool search --onlyvisible --name '^Calibrate Printer' | head -1)"
xdotool key Escape
sleep 0.5
xdotool windowfocus --sync "$(xdotool search --onlyvisible --name "'Default-Labels' Printer/Paper" | head -1)"
xdotool key Escape
sleep 0.5
xdotool windowfocus --sync "$(xdotool search --onlyvisible --name '^Configure Printer/Paper' | head -1)"
xdotool key Escape
sleep 0.5
# Configure > Advanced > Field Names... of the cavies: the name of the first user field edited in place
# (F2 on its Name cell), OK, and the dialog opened again with the new name.
field_names() {
    main_keys alt+c
    sleep 0.5
    xdotool key Up Right
    sleep 0.5
    xdotool key f
    wait_for "^Field Names"
    sleep 0.5
    xdotool windowfocus --sync "$(xdotool search --onlyvisible --name '^Field Names' | head -1)"
}
main_keys ctrl+a
sleep 1
field_names
shot herd-field-names
xdotool key Right F2
sleep 0.3
xdotool type --delay 10 "Coat length"
shot herd-field-names-in-edit
xdotool key Return
sleep 0.3
xdotool key Tab Return
sleep 1
field_names
shot herd-field-names-again
xdotool key Escape
sleep 0.5
# The vet and vaccination General pages as their templates draw them, empty.
draw_dialogs 889 853
# The Configure Form dialog of HTML forms as its template draws it.
draw_dialogs 526
# The stock forms of the cavies: the Form menu, then Form > New Form, whose templates list the stock
# forms under their template names ("Pedigree - Custom - ..."); and the fixed-layout kinds' Configure
# Form dialog drawn by tools/dialogshot. The New Form window is waited for without ending the run.
main_keys Escape ctrl+a
sleep 1.5
main_keys alt+o
sleep 1
shot herd-form-menu
# The ready-made pedigree certificates under Pedigree, each item by its place.
xdotool mousemove 300 513
sleep 1
shot herd-form-menu-pedigrees
# "4 G With Watermark" in the submenu, by its place (keys would reach the main window, not the menu).
xdotool mousemove 640 513 mousemove 640 665 click 1
sleep 2
shot herd-pedigree-4g-watermark
main_keys alt+o
sleep 1
xdotool key n
for _ in $(seq 50); do
    xdotool search --onlyvisible --name '^New Form' >/dev/null 2>&1 && break
    sleep 0.1
done
sleep 0.5
shot herd-new-form-templates
if new_form=$(xdotool search --onlyvisible --name '^New Form' 2>/dev/null | head -1) && [ -n "$new_form" ]; then
    xdotool windowfocus --sync "$new_form"
    xdotool key Escape
    sleep 0.5
fi
draw_dialogs 566
# A cavy's Record Details document form: the Display button's menu (its fourth entry, the document kind's
# "All Details" form), the form at "All Pages" (the zoom list's last choice), its context menu on a right
# click over the form, and "Page Width" chosen again (three choices up). Clicks by place; a menu that
# does not come is closed by the Escapes and the run goes on.
main_keys Escape ctrl+a
sleep 1.5
xdotool mousemove 934 104 click 1
sleep 1
shot herd-display-menu
xdotool key Down Down Down Down Return
sleep 2
xdotool mousemove 1228 129 click 1
sleep 0.8
xdotool key End Return
sleep 2
shot herd-record-details-all-pages
xdotool mousemove 1060 300 click 3
sleep 1
shot herd-record-details-context-menu
xdotool key Escape
sleep 0.5
xdotool mousemove 1228 129 click 1
sleep 0.8
xdotool key Up Up Up Return
sleep 2
shot herd-record-details-page-width
# A vet record's form with a watermark, saved as PNG pages: Form > Form Properties on its Watermark page
# (the tab after Printer/Paper) with a picture typed into the fixed file name, OK; then Form > Save As
# to PNG pages beside the database. Each window is waited for without ending the run. The Watermark
# page and dialog as their templates draw them, by tools/dialogshot.
convert -size 160x120 xc:'#e8f5e9' -fill '#81c784' -draw 'circle 80,60 80,15' "$home/watermark.jpg"
main_keys Escape alt+g
sleep 0.5
xdotool key v
sleep 2
shot herd-vet-form
# Form Properties has no letter of its own: up from Print, round past Advanced and Design Mode.
main_keys alt+o
sleep 0.5
xdotool key Up Up Up Return
if appears "^Form Properties" 10; then
    sleep 0.5
    focus_on "^Form Properties"
    # The Watermark tab, then its fixed file's name, whose picture the page shows as it is typed; each
    # by its place, as a tab bar takes no keys of its own.
    xdotool mousemove 527 209 click 1
    sleep 0.5
    xdotool mousemove 420 265 click 1 mousemove 690 265 click 1
    xdotool key ctrl+a
    xdotool type --delay 5 "$home/watermark.jpg"
    sleep 1
    shot herd-vet-form-watermark-page
    xdotool key Return
    sleep 1
    # A page too large for this computer's memory is asked about first; the settings are kept.
    if shows_up "PDF Memory Overhead" 2; then
        shot herd-vet-form-watermark-memory
        focus_on "PDF Memory Overhead"
        xdotool key alt+y
        sleep 1
    fi
    sleep 1
    shot herd-vet-form-watermarked
else
    echo "Form Properties did not come" >&2
fi
main_keys alt+o
sleep 0.5
xdotool key s
if appears "^Save Form As" 10; then
    sleep 0.5
    focus_on "^Save Form As"
    xdotool key ctrl+a
    xdotool type --delay 5 "$home/vet-form.png"
    sleep 0.3
    shot herd-vet-save-form-as
    xdotool key Return
    for _ in $(seq 100); do
        ls "$home"/vet-form*.png >/dev/null 2>&1 && break
        sleep 0.1
    done
    sleep 2
    for page in "$home"/vet-form*.png; do
        [ -f "$page" ] || continue
        cp "$page" "$shots/herd-vet-saved-$(basename "$page")"
        echo "     herd-vet-saved-$(basename "$page")"
    done
else
    echo "Save Form As did not come" >&2
fi
draw_dialogs 468 664
# Configure > Report Layouts of the cavies: "Main Details" found by its letter in the list and opened with
# Waits up to ten seconds for a window named like $1; answers false, without ending the run, when none
# comes.
# The cavies' Display menu, by the place of its button over the forms area (beside the wide inbreeding
# table): the forms grouped by type, with the help entries of the three categories (show entry forms,
# registration forms, stud cards).
main_keys Escape ctrl+a
sleep 1.5
xdotool mousemove 933 104 click 1
sleep 1
shot herd-animal-display-menu
xdotool key Escape
sleep 0.5
# A contact's ready-made label: the contacts, their Display menu (its items sorted by name, every kind's
# forms together: two each of Admin, All Details and the two animal lists, then Envelope and Label),
# the label chosen by keys, then Form > Print into a PDF file, whose first page is drawn.
open_menu 289
xdotool mousemove 330 55 click 1
sleep 1.5
xdotool mousemove 529 104 click 1
sleep 1
shot herd-contact-display-menu
xdotool key Down Down Down Down Down Down Down Down Down Down Right
sleep 0.8
shot herd-contact-display-label
xdotool key Return
sleep 1.5
shot herd-contact-label-form
label_pdf="$home/Label.pdf"
main_keys ctrl+p
if appears "^Print Form" 10; then
    sleep 0.5
    shot herd-contact-print-label
    xdotool windowfocus --sync "$(xdotool search --onlyvisible --name '^Print Form' | head -1)"
    xdotool key Return
    # A label sheet asks for the label to start on, and the PDF stand-in for the file, in either order;
    # each is answered once.
    started=0
    named=0
    for _ in $(seq 1 150); do
        if [ "$started" = 0 ] &&
            window=$(xdotool search --onlyvisible --name '^Starting Row and Column' 2>/dev/null | head -1) &&
            [ -n "$window" ]; then
            started=1
            shot herd-contact-label-start
            xdotool windowfocus --sync "$window"
            xdotool key Return
            sleep 0.5
        fi
        if [ "$named" = 0 ] &&
            window=$(xdotool search --onlyvisible --name '^Print To PDF File' 2>/dev/null | head -1) &&
            [ -n "$window" ]; then
            named=1
            sleep 0.5
            xdotool windowfocus --sync "$window"
            xdotool type --delay 10 "$label_pdf"
            sleep 0.5
            xdotool key Return
            sleep 1
            # Over the Print Form window the dialog may keep its Return: its Save button, by its place.
            if xdotool search --onlyvisible --name '^Print To PDF File' >/dev/null 2>&1; then
                xdotool mousemove 900 512 click 1
            fi
        fi
        # A note of the program's own (the advice on label sheets, say) is pictured and answered.
        if window=$(xdotool search --onlyvisible --name '^Pellidor Cavy$' 2>/dev/null | head -1) &&
            [ -n "$window" ]; then
            shot herd-contact-label-note
            xdotool windowfocus --sync "$window"
            xdotool key Return
            sleep 0.5
        fi
        [ -s "$label_pdf" ] && ! xdotool search --onlyvisible --name "^Printing" >/dev/null 2>&1 && break
        sleep 0.2
    done
fi
if [ -s "$label_pdf" ]; then
    pdftoppm -f 1 -l 1 -r 60 -png "$label_pdf" "$shots/herd-contact-label-page"
    echo "     herd-contact-label-page (the label sheet's first page)"
else
    echo "     (no label PDF was written; windows on screen:)"
    xdotool search --onlyvisible --name "" getwindowname %@ 2>/dev/null | sed 's/^/       /' || true
    shot herd-contact-label-not-printed
    xdotool key Escape Escape
    # A file window still open would take every key of the steps after it.
    escape_windows "^Print To PDF File" "^Print Form"
fi
# Whatever of the printing is still on screen is closed, so that the steps after these find the main
# window alone.
escape_windows "^Pellidor Cavy$" "^Starting Row and Column" "^Print To PDF File" "^Print Form" "^Printing"
main_keys Escape
sleep 0.5
# Configure > Report Layouts of the cavies: "Main Details" found by typing in the list and opened with
# Update..., the Report Layout dialog (598) pictured, its first output column's Edit... (674) pictured,
# OK on both and on the list; then Tools > Print Report with its layouts dropped down. Each window is
# waited for without ending the run, and whatever is still open is closed.
main_keys Escape ctrl+a
sleep 1
# Its item by its place in the Configure menu, the fourth.
open_menu 358
xdotool mousemove 397 95 click 1
if appears "Report Layouts"; then
    sleep 0.5
    focus_on "Report Layouts"
    # The list's first name under M.
    xdotool key Home M
    sleep 0.3
    shot herd-report-layouts
    xdotool key alt+u
    if appears "Main Details"; then
        sleep 0.5
        shot herd-report-layout-main-details
        focus_on "Main Details"
        xdotool key alt+f Home alt+e
        if appears "Report Column"; then
            sleep 0.5
            shot herd-report-column
            focus_on "Report Column"
            xdotool key Return
            sleep 0.5
        fi
        focus_on "Main Details"
        xdotool key Return
        sleep 0.5
    fi
    if xdotool search --onlyvisible --name "Report Layouts" >/dev/null 2>&1; then
        focus_on "Report Layouts"
        xdotool key Return
        sleep 0.5
    fi
    # Whatever a failed step left open is closed, innermost first.
    escape_windows "Report Column" "Main Details" "Report Layouts"
fi
open_menu 427
xdotool key Down Return
if appears "^Print Report"; then
    sleep 0.5
    focus_on "^Print Report"
    xdotool key alt+l alt+Down
    sleep 0.5
    shot herd-print-report-layouts
    xdotool key Escape
    sleep 0.3
    focus_on "^Print Report"
    xdotool key Escape
    sleep 0.5
fi
# The Report Layout dialog and its column and grouping dialogs as their templates draw them.
draw_dialogs 598 673 674
# Pedigrees for the web and for passing on as text, and a contact's list of cavies, each chosen with the
# forms area's Display button. Form > New Form makes an HTML form of the cavies from a stock HTML
# pedigree ("Copy from a template", the Basic Layout of 4 generations, fifth in the list) and a text form
# of the matings from the text litter pedigree of 3 generations (the list's last but one); Display then
# shows each (the new form's name is last of the cavies' forms, "Litter Tree" the twelfth of the
# matings'). A contact who owns cavies shows "Cavies Owned By" as text (the text kind's entry, after the
# document kind's). Buttons and entries are clicked by their places; each window is waited for without
# ending the run, and the prompts the new forms bring are answered. The Display menu's entries are
# reached by keys (Up from the bottom, Down from the top), not by their places, which move as forms are
# added.
new_form_from_template() {
    main_keys alt+o
    sleep 0.5
    xdotool key n
    appears "^New Form" || return 1
    sleep 0.5
    xdotool mousemove 458 "$1" click 1
    xdotool mousemove 657 405 click 1
    xdotool type --delay 10 "$2"
    xdotool mousemove 674 554 click 1
    sleep 1.5
    xdotool key alt+t
    sleep 0.3
    xdotool mousemove 600 410 click 1
    xdotool key $3
    sleep 0.5
    shot "$4"
    xdotool mousemove 674 554 click 1
    sleep 1.5
    # The text form's prompt about its properties; whatever stayed open is closed.
    if shows_up "^Pellidor Cavy$" 3; then
        focus_on "^Pellidor Cavy$"
        xdotool key Return
        sleep 0.5
    fi
    if xdotool search --onlyvisible --name "^New Form" >/dev/null 2>&1; then
        focus_on "^New Form"
        xdotool key Escape
        sleep 0.5
    fi
}
# A new form of the cavies: Form > New Form named $1, Next, its kind chosen by the letters $2 typed in
# the kinds' list from its top (the list jumps to the next kind beginning with each), pictured as $3,
# then Continue. Fails, without ending the run, when New Form does not come.
new_form_of_kind() {
    main_keys Escape Escape ctrl+a
    sleep 1
    main_keys alt+o
    sleep 0.5
    xdotool key n
    appears "^New Form" || return 1
    sleep 1
    xdotool mousemove 657 405 click 1
    xdotool type "$1"
    xdotool mousemove 674 554 click 1
    sleep 1.5
    xdotool mousemove 513 291 click 1
    sleep 0.3
    xdotool key Home $2
    sleep 0.3
    shot "$3"
    xdotool mousemove 674 554 click 1
}
# The forms area's Display button at $1 on the screen, then its menu's entry $3 places down from its
# first entry ($2 "top") or up from its New Form entry ($2 "bottom"): the pointer rests on that entry,
# found from the menu's own size (it grows with the forms; Organise Forms under New Form is offered
# only at times, so keys alone from the bottom would miss), then the arrow keys; chosen and pictured as
# $4.
display_form() {
    local window geometry top=0 height=0
    settle
    xdotool mousemove "$1" 104 click 1
    sleep 1
    # The menu is the tallest of the program's unnamed pop-up windows (which take the program's name):
    # a tooltip may be up as well.
    for window in $(xdotool search --onlyvisible --class . 2>/dev/null); do
        [ "$(xdotool getwindowname "$window" 2>/dev/null)" = pellidor ] || continue
        geometry=$(xdotool getwindowgeometry --shell "$window")
        if [ "$(sed -n 's/^HEIGHT=//p' <<<"$geometry")" -gt "$height" ]; then
            top=$(sed -n 's/^Y=//p' <<<"$geometry")
            height=$(sed -n 's/^HEIGHT=//p' <<<"$geometry")
        fi
    done
    if [ "$height" -lt 60 ]; then
        echo "     (the Display menu did not come)"
        return 1
    fi
    if [ "$2" = top ]; then
        xdotool mousemove "$(($1 + 40))" "$((top + 8))"
    else
        xdotool mousemove "$(($1 + 40))" "$((top + height - 31))"
    fi
    sleep 0.5
    for _ in $(seq "$3"); do
        xdotool key "$([ "$2" = top ] && echo Down || echo Up)"
    done
    sleep 0.3
    shot "$4-display-menu"
    xdotool key Return
    sleep 2
    # An HTML form chosen reminds once that it is shown as its raw text.
    if shows_up "^Pellidor Cavy$" 3; then
        shot "$4-reminder"
        focus_on "^Pellidor Cavy$"
        xdotool key Return
        sleep 0.5
    fi
    shot "$4"
}
# A window an earlier step left open is closed first.
escape_windows "^Form Properties" "^Save Form As" "^Print Report" "Report Layouts"
main_keys Escape ctrl+a
sleep 1.5
new_form_from_template 344 "Web Pedigree" "Down Down Down Down" herd-new-html-pedigree || true
# The new HTML form, last of the cavies' forms, just above New Form.
display_form 934 bottom 1 herd-html-pedigree || true
main_keys Escape alt+g
sleep 0.5
xdotool key m
sleep 1.5
new_form_from_template 308 "Litter Tree" "End Up" mating-new-text-litter-pedigree || true
# "Litter Tree", after the Litter submenus, eight entries above New Form.
display_form 689 bottom 8 mating-text-litter-pedigree || true
open_menu 289
xdotool mousemove 330 55 click 1
sleep 1.5
xdotool mousemove 40 241 click 1
sleep 1
# The text kind's "Cavies Owned By", the menu's eighth entry.
display_form 528 top 7 contact-cavies-owned-by || true
# Configure > Advanced > Text File Export Layouts of the cavies: a new layout "Herd CSV" with Name and Sex
# added (each through its Customise Field window) and the "Other:" delimiter, clicked at its place in
# the dialog (dialog units scaled to the window's size); then Database > Export > Text File (CSV) of all
# the cavies through it, read back by Python's csv module, and Database > Export > Web Database into a
# folder with a "." in its name inside the picture folder. Each window is waited for without ending
# the run, and whatever is still open is closed.
# Whatever window an earlier step left open over the main window is closed first.
escape_named_windows
main_keys Escape ctrl+a
sleep 1
main_keys alt+c
sleep 0.5
xdotool key Up Right
sleep 0.5
xdotool key Down Down Return
if appears "Export Layouts"; then
    sleep 0.5
    focus_on "Export Layouts"
    shot herd-export-layouts
    # New... asks the name first, then opens the Text File Export Layout dialog as "New Export Layout".
    xdotool key alt+n
    sleep 1
    xdotool key ctrl+a
    xdotool type --delay 20 "Herd CSV"
    xdotool key Return
    if appears "^New Export Layout"; then
        sleep 0.5
        for field in Name Sex; do
            focus_on "^New Export Layout"
            # The field found by typing its name in the Available Fields list.
            xdotool key alt+v Home
            xdotool type --delay 50 "$field"
            xdotool key alt+a
            sleep 0.8
            # The field's Customise Field window: its own name kept as the heading.
            xdotool key Return
            sleep 0.5
        done
        focus_on "^New Export Layout"
        click_in "^New Export Layout" 30 212 340 256
        sleep 0.5
        click_in "^New Export Layout" 78 211 340 256
        xdotool key ctrl+a
        xdotool type --delay 20 ";"
        sleep 0.5
        shot herd-export-layout-edited
        xdotool key Return
        sleep 0.5
    fi
    if xdotool search --onlyvisible --name "Export Layouts" >/dev/null 2>&1; then
        focus_on "Export Layouts"
        shot herd-export-layouts-added
        xdotool key Return
        sleep 0.5
    fi
fi
herd_csv="$home/Herd.csv"
main_keys Escape ctrl+a
sleep 1
open_menu 53
rest_on 150 152
xdotool mousemove 307 209 click 1
if appears "^Export "; then
    sleep 0.5
    focus_on "^Export "
    xdotool key alt+f Tab
    xdotool type --delay 10 "$herd_csv"
    xdotool key Tab Down
    shot herd-export-csv
    xdotool key Return
    for _ in $(seq 50); do
        [ -e "$herd_csv" ] && break
        sleep 0.2
    done
    sleep 0.5
    if [ -e "$herd_csv" ]; then
        python3 - "$herd_csv" <<'PYTHON'
import csv, sys
with open(sys.argv[1], newline="", encoding="cp1252") as f:
    rows = list(csv.reader(f, delimiter=";"))
widths = sorted({len(row) for row in rows})
print(f"     the herd's CSV read back: {len(rows)} rows of {widths} columns, the first {rows[0] if rows else None}")
PYTHON
    else
        echo "     (the herd's CSV was not written)"
    fi
fi
web_folder="$shots/web.site"
mkdir -p "$web_folder"
main_keys Escape ctrl+a
sleep 1
open_menu 53
rest_on 150 152
xdotool mousemove 307 152 click 1
if appears "^Export Web Database"; then
    sleep 0.5
    focus_on "^Export Web Database"
    xdotool key Tab
    xdotool type --delay 10 "$web_folder/herd.dbw"
    shot herd-export-web
    xdotool key Return
    for _ in $(seq 100); do
        [ -e "$web_folder/herd.kxw" ] && break
        sleep 0.2
    done
    sleep 0.5
    shot herd-exported-web
    for file in "$web_folder"/herd.*; do
        [ -e "$file" ] && echo "     $(basename "$file"): $(wc -l <"$file") lines"
    done
    if xdotool search --onlyvisible --name "^Export Web Database" >/dev/null 2>&1; then
        focus_on "^Export Web Database"
        xdotool key Escape
        sleep 0.5
    fi
fi
# The Text File Export Layout and Export Web Database dialogs as their templates draw them.
draw_dialogs 490 806
# A merge form for the cavies: Form > New Form, a Document Form named "Merge Sheet", the "Merge" kind
# chosen by its first letter in the kinds list (the cavies' only kind beginning with "m"), "2 pages" in
# its Configure Form window, then the new form pictured.
# Each window is waited for without ending the run, and whatever is still open is closed.
main_keys Escape ctrl+a
sleep 1
main_keys alt+o
sleep 0.5
xdotool key n
if appears "^New Form"; then
    sleep 0.5
    focus_on "^New Form"
    xdotool key alt+d Tab
    xdotool type --delay 20 "Merge Sheet"
    xdotool key Return
    sleep 1
    focus_on "^New Form"
    xdotool key alt+c Tab Home m
    sleep 0.5
    shot herd-new-merge-form-kind
    xdotool key Return
    if appears "^Configure Form|Form Wizard$"; then
        sleep 0.5
        focus_on "^Configure Form|Form Wizard$"
        xdotool key Down
        sleep 0.3
        shot herd-new-merge-form-pages
        xdotool key Return
    fi
    for _ in $(seq 50); do
        xdotool search --onlyvisible --name '^Pellidor Cavy$' >/dev/null 2>&1 && break
        sleep 0.1
    done
    if xdotool search --onlyvisible --name '^Pellidor Cavy$' >/dev/null 2>&1; then
        focus_on '^Pellidor Cavy$'
        xdotool key Return
    fi
    sleep 2
    shot herd-new-merge-form
    escape_windows "^Configure Form|Form Wizard$" "^New Form"
    main_keys Escape ctrl+a
    sleep 1.5
    shot imported-cavies
fi
# The cavies' "Merge Sheet" form (made above) in design mode: Form > Design Mode (two up from the menu's
# top), a double click on the page for the merge box's properties, which open on their Merge Fields page;
# Add... (the button after the list) with the Merge Field window given the Id "CavyName" and the
# cavies' "Name" as its Source (typed, as the list jumps), pictured; OK on both; Design Mode again with
# its question answered Yes; then the form with the name in place. Each window is waited for without
# ending the run, and whatever is still open is closed; a window an earlier step left open is closed first.
close_other_windows
main_keys Escape ctrl+a
sleep 1
main_keys alt+o
sleep 0.5
xdotool key Up Up Return
sleep 1.5
if shows_up "^Pellidor Cavy$" 2; then
    focus_on "^Pellidor Cavy$"
    xdotool key Return
    sleep 0.5
fi
shot merge-design-mode
if box_properties 1000 600; then
    sleep 0.5
    shot merge-fields-page
    focus_on "$box_window"
    xdotool key Tab space
    if appears "^Merge Field$"; then
        sleep 0.5
        focus_on "^Merge Field$"
        xdotool type --delay 20 "CavyName"
        xdotool key Tab
        xdotool type --delay 50 "Name"
        sleep 0.5
        shot merge-field-cavy-name
        xdotool key Return
        sleep 1
    fi
    shot merge-fields-page-added
    if xdotool search --onlyvisible --name "$box_window" >/dev/null 2>&1; then
        focus_on "$box_window"
        xdotool key Return
        sleep 1
    fi
fi
escape_windows "^Merge Field$" "$box_window"
main_keys alt+o
sleep 0.5
xdotool key Up Up Return
sleep 1
if shows_up "^Pellidor Cavy$" 3; then
    shot merge-design-mode-keep-question
    focus_on "^Pellidor Cavy$"
    xdotool key alt+y
    sleep 1.5
fi
shot merge-form-with-name
# Design mode on a contact's Record Details form: the contacts, their Display menu's third entry (the
# document kind's All Details), Form > Design Mode (two up from the menu's top), a double click on the
# form (on paper away from a box it opens the selected box's properties), the General page
# (Alt+Shift+G) with the Width group's amount typed larger and OK; a layout question that follows is pictured and kept; then Design Mode
# again, its question answered No. Each window is waited for without ending the run, and whatever is
# still open is closed; a window an earlier step left open is closed by Escape first.
close_other_windows
main_keys Escape Escape
open_menu 289
xdotool mousemove 330 55 click 1
sleep 1.5
display_form 528 top 2 design-contact-record-details || true
main_keys alt+o
sleep 0.5
xdotool key Up Up Return
sleep 1.5
shot design-mode-selected-box
if box_properties 1000 600; then
    sleep 0.5
    shot design-box-properties
    focus_on "$box_window"
    xdotool key alt+shift+g
    sleep 0.5
    xdotool key alt+w Tab ctrl+a
    xdotool type --delay 20 "95"
    sleep 0.3
    shot design-box-properties-general-width
    xdotool key Return
    sleep 1.5
    if xdotool search --onlyvisible --name "$box_window" >/dev/null 2>&1; then
        shot design-box-properties-refused
        focus_on "$box_window"
        xdotool key Escape
        sleep 0.5
    fi
    # The layout check's question, when the wider box leaves problems: kept.
    for _ in $(seq 20); do
        question=$(xdotool search --onlyvisible --name "^Pellidor Cavy$" 2>/dev/null | head -1 || true)
        [ -n "$question" ] && break
        sleep 0.1
    done
    if [ -n "$question" ]; then
        shot design-layout-problems-question
        xdotool windowfocus --sync "$question"
        xdotool key alt+y
        sleep 1
    fi
    shot design-box-width-changed
fi
main_keys alt+o
sleep 0.5
xdotool key Up Up Return
sleep 1
question=$(xdotool search --onlyvisible --name "^Pellidor Cavy$" 2>/dev/null | head -1 || true)
if [ -n "$question" ]; then
    shot design-mode-keep-question
    xdotool windowfocus --sync "$question"
    xdotool key alt+n
    sleep 1.5
fi
shot design-mode-left
escape_windows "$box_window" "^Pellidor Cavy$"
# A pedigree certificate of the cavies: Form > New Form, named and made as a Pedigree (the kind found by
# its letter); the pedigree wizard's Layout page with its preview, Next to its Details page, Finish; then
# the new certificate in the forms area. Each window is waited for without ending the run. The pedigree
# dialogs (808, 809, 861 to 863) as their templates draw them. A dialog an earlier step left open is
# closed first.
close_other_windows
if new_form_of_kind "Certificate" "p" herd-new-form-pedigree-kind; then
    if appears "^Pedigree.*Wizard"; then
        sleep 2
        shot herd-pedigree-wizard-layout
        focus_on "^Pedigree.*Wizard"
        xdotool key alt+n
        sleep 1.5
        shot herd-pedigree-wizard-details
        focus_on "^Pedigree.*Wizard"
        xdotool key Return
        sleep 1
        # The note on design mode comes after a new form until it is told not to.
        if appears '^Pellidor Cavy$'; then
            focus_on '^Pellidor Cavy$'
            xdotool key Return
        fi
        sleep 2
        shot herd-pedigree-certificate-form
    fi
    escape_windows "^Pedigree.*Wizard" "^New Form"
fi
draw_dialogs 808 809 861 862 863
# Configure > Genetics (the menu's sixth entry) on a database with no configuration yet: the standard
# one that comes with the program is announced and, being the only one, installed; its notes follow
# (closed by Return on their Close button: their text keeps an Escape), then the Genetics Configuration
# dialog. Each window is waited for without ending the run; a window an earlier step left open is
# closed first.
close_other_windows
main_keys Escape ctrl+a
sleep 1
main_keys alt+c
sleep 0.5
xdotool key Down Down Down Down Down Return
if appears '^Pellidor Cavy$' 10; then
    sleep 0.5
    shot herd-genetics-standard-announced
    window_keys '^Pellidor Cavy$' Return
fi
if appears "^Genetics Configuration Notes" 10; then
    sleep 1
    shot herd-genetics-notes
    window_keys "^Genetics Configuration Notes" Return
fi
if appears "^Genetics Configuration$" 10; then
    sleep 1
    shot herd-genetics-configuration
    window_keys "^Genetics Configuration$" Escape
    sleep 1
    shot herd-after-genetics
fi
# Database > Export > XML of three tagged cavies with their breeders' and owners' contacts into the
# walkthrough's folder, the dialog pictured as it is filled in, and the file checked by xmllint; the
# three are untagged again after. Each window is waited for without ending the run.
xml_file="$shots/herd-tagged.xml"
# A file of an earlier run would be asked about before it is overwritten.
rm -f "$xml_file"
close_other_windows
main_keys Escape ctrl+a
sleep 1
# The list's first row clicked, so that the list has the keys (the arrow keys move nowhere in a form);
# one key at a time: the list takes each tag before it moves on.
settle
xdotool mousemove 150 190 click 1
sleep 0.5
for key in ctrl+t Down ctrl+t Down ctrl+t; do
    main_keys "$key"
    sleep 0.4
done
open_menu 53
rest_on 150 152
xdotool mousemove 307 171 click 1
if appears "^Export XML"; then
    sleep 0.5
    focus_on "^Export XML"
    xdotool key Tab
    xdotool type --delay 10 "$xml_file"
    # The description edit clicked at its place (dialog units scaled to the window's size).
    click_in "^Export XML" 150 125 300 160
    xdotool type --delay 10 "Three of the herd, with their breeders & owners"
    shot herd-export-xml
    xdotool key Return
    for _ in $(seq 100); do
        [ -e "$xml_file" ] && break
        sleep 0.2
    done
    sleep 0.5
    if [ -e "$xml_file" ]; then
        echo "     herd-tagged.xml: $(grep -c "<f fid='500'>" "$xml_file") cavies and $(grep -c "<f fid='201'>" "$xml_file") contacts, xmllint: $(xmllint --noout "$xml_file" 2>&1 && echo well-formed)"
    else
        echo "     (the XML file was not written)"
    fi
    if xdotool search --onlyvisible --name "^Export XML" >/dev/null 2>&1; then
        focus_on "^Export XML"
        xdotool key Escape
        sleep 0.5
    fi
fi
main_keys Escape
settle
xdotool mousemove 150 224 click 1
sleep 0.5
for key in ctrl+t Up ctrl+t Up ctrl+t; do
    main_keys "$key"
    sleep 0.4
done
draw_dialogs 838
# Database > Import > Text File (CSV) > Cavies: the herd's CSV that the export road wrote above (Name
# and Sex, ";" between them, a heading line) read into a new database through a layout made on the way
# in the Text File Import Layout dialog (the two fields found by typing their names, the ";" delimiter),
# in manual mode so that the Importing window is pictured, then Add All and the cavy list. Without the
# herd's CSV a small one is written in the export's bytes. Places in dialogs are given in dialog units
# (click_in above); each window is waited for without ending the run.
import_csv="$herd_csv"
if [ ! -s "$import_csv" ]; then
    import_csv="$home/Cavies.csv"
    printf 'Name;Sex\r\n"Smith; Jr";Male\r\n"Bred by ""Old"" Tom";Female\r\n' >"$import_csv"
fi
if new_database; then
    # Database > Import > Text File (CSV) > Cavies, by the keys of the open Database menu.
    open_menu 53
    xdotool key Down Down Down Down Down Right
    sleep 0.7
    xdotool key Right
    sleep 0.7
    shot import-text-menu
    xdotool key Return
    sleep 1.5
    # The import notice, answered once.
    if ! xdotool search --onlyvisible --name "^Import Records From Text File" >/dev/null 2>&1; then
        if notice=$(other_window); then
            shot import-notice
            xdotool windowfocus --sync "$notice"
            xdotool key Return
        fi
    fi
fi
if appears "^Import Records From Text File"; then
    sleep 0.5
    # Import Layouts..., then New... in Configure Import Layouts, which asks the name first.
    click_in "^Import Records From Text File" 246 73 290 147
    if appears "Import Layouts"; then
        sleep 0.5
        focus_on "Import Layouts"
        xdotool key alt+n
        sleep 1
        xdotool key ctrl+a
        xdotool type --delay 20 "Herd CSV"
        xdotool key Return
        # The layout dialog comes as "New Import Layout".
        layout_window="New Import Layout"
        if appears "^$layout_window"; then
            sleep 0.5
            for field in Name Sex; do
                focus_on "^$layout_window"
                xdotool key alt+v Home
                xdotool type --delay 50 "$field"
                xdotool key alt+a
                sleep 0.8
                # A text field's Import Text Field window: its options kept.
                if xdotool search --onlyvisible --name "^Import .*Field" >/dev/null 2>&1; then
                    focus_on "^Import .*Field"
                    xdotool key Return
                    sleep 0.5
                fi
            done
            focus_on "^$layout_window"
            # "Other:" as the delimiter, and ";" in its box.
            click_in "^$layout_window" 205 189 356 244
            sleep 0.3
            click_in "^$layout_window" 244 189 356 244
            xdotool key ctrl+a
            xdotool type --delay 20 ";"
            sleep 0.5
            shot import-layout-made
            focus_on "^$layout_window"
            xdotool key Return
            sleep 1
        fi
        if xdotool search --onlyvisible --name "Import Layouts" >/dev/null 2>&1; then
            shot import-layouts
            focus_on "Import Layouts"
            xdotool key Return
            sleep 1
        fi
    fi
    focus_on "^Import Records From Text File"
    xdotool key alt+f Tab ctrl+a
    xdotool type --delay 5 "$import_csv"
    # Manual mode, so that the Importing window waits.
    click_in "^Import Records From Text File" 12 108 290 147
    sleep 0.5
    shot import-text-dialog
    focus_on "^Import Records From Text File"
    xdotool key Return
    if appears "^Importing"; then
        sleep 1
        shot import-progress
        focus_on "^Importing"
        xdotool key alt+l
        sleep 2
    fi
    # The questions and counts at the end, each pictured and answered.
    for n in 1 2 3 4; do
        window=$(other_window) || break
        case "$(xdotool getwindowname "$window")" in
        "Import Records From Text File"* | "Importing"*) break ;;
        esac
        shot "import-message-$n"
        xdotool windowfocus --sync "$window"
        xdotool key Return
        sleep 1
    done
    # Whatever a failed step left open is closed, innermost first.
    escape_windows "^Import .*Field" "^New Import Layout" "Import Layouts" "^Importing" "^Import Records From Text File"
    main_keys Escape ctrl+a
    sleep 1.5
    shot imported-cavies
fi
# The genetics analyses under the configuration installed above, each window waited for a few seconds
# without ending the run when it does not come.
# Whatever an earlier step left open over the main window (a file dialog, say, whose name may be empty)
# is closed first, a text window by its Close button; then the cavies' list is shown.
main_window=$(xdotool search --onlyvisible --name '^Pellidor Cavy - ' 2>/dev/null | head -1) || true
for window in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
    [ "$window" = "$main_window" ] && continue
    case "$(xdotool getwindowname "$window" 2>/dev/null)" in
    *Notes | *Analysis) xdotool mousemove --window "$window" 429 299 click 1 2>/dev/null || true ;;
    *) { xdotool windowfocus --sync "$window" 2>/dev/null && xdotool key Escape Escape; } || true ;;
    esac
    sleep 0.3
done
main_keys Escape ctrl+a
sleep 1.5
# The current cavy's window. The genotype fields, with Select Genotype, are on the Genotype page of the
# advanced window, which a preference turns on; the standard window's "Want More Fields?" says so, and is
# pictured here.
main_keys Escape
xdotool mousemove 100 207 click --repeat 2 1
if appears "Details" 15; then
    sleep 0.5
    xdotool mousemove 458 569 click 1
    sleep 1.5
    shot herd-cavy-more-fields
    window_keys '^Pellidor Cavy$' Return
    sleep 0.5
    window_keys "Details" Escape
    sleep 0.5
fi
# Tools > Advanced (the Tools menu's last item) > Gene Frequency Analysis (the submenu's last item but
# one) over the listed cavies, then its report.
open_menu 427
xdotool key Up Right Up Up
sleep 0.5
shot herd-tools-advanced-genetics
xdotool key Return
if appears "^Gene Frequency Analysis" 5; then
    sleep 0.5
    shot herd-gene-frequency-options
    window_keys "^Gene Frequency Analysis" Return
    sleep 1
    answer_boxes herd-gene-frequency-message Return
    if appears "^Gene Frequency Analysis" 30; then
        sleep 1
        shot herd-gene-frequency-report
        close_text_window "^Gene Frequency Analysis"
    fi
fi
# A mating's Gene Probability Analysis, the last item of its Tools > Advanced, and its report.
main_keys alt+g
sleep 0.5
xdotool key m
sleep 1.5
open_menu 427
xdotool key Up Right Up
sleep 0.5
shot matings-tools-advanced-genetics
xdotool key Return
if appears "^Gene Probability Analysis" 5; then
    sleep 0.5
    shot mating-gene-probability-options
    window_keys "^Gene Probability Analysis" Return
    sleep 1
    answer_boxes mating-gene-probability-message Return
    if appears "^Gene Probability Analysis" 30; then
        sleep 1
        shot mating-gene-probability-report
        close_text_window "^Gene Probability Analysis"
    fi
fi
# A pedigree cover sheet of the cavies: Form > New Form, named and made as a Pedigree Cover Sheet (the
# kind after Pedigree); the cover sheet wizard's Layout page with its preview, Next to its Details page,
# Finish; the new sheet in the forms area; then Form > Design Mode, a double click on the sheet's
# details box for its Box Properties, which open on the Details page, closed by Escape, and Design Mode
# left unkept. Each window is waited for without ending the run; whatever is still open is closed. The
# cover sheet dialogs (457, 836, 837) as their templates draw them. A file dialog an earlier step left
# open (the label's PDF) is closed first, or it would take every key.
escape_windows "^Print To PDF File" "^Print Form" "^Pedigree.*Wizard" "^New Form" "$box_window"
if new_form_of_kind "Cover" "p p" herd-new-form-cover-sheet-kind; then
    if appears "^Pedigree Cover Sheet.*Wizard"; then
        sleep 2
        shot herd-cover-sheet-wizard-layout
        focus_on "^Pedigree Cover Sheet.*Wizard"
        xdotool key alt+n
        sleep 1.5
        shot herd-cover-sheet-wizard-details
        finish_wizard "^Pedigree Cover Sheet.*Wizard"
        # The note on design mode comes after a new form until it is told not to.
        if appears '^Pellidor Cavy$'; then
            focus_on '^Pellidor Cavy$'
            xdotool key Return
        fi
        sleep 2
        shot herd-cover-sheet-form
        main_keys alt+o
        sleep 0.5
        xdotool key Up Up Return
        sleep 1.5
        if box_properties 900 450; then
            sleep 0.5
            shot herd-cover-sheet-details-box-properties
            focus_on "$box_window"
            xdotool key Escape
            sleep 0.5
        fi
        main_keys alt+o
        sleep 0.5
        xdotool key Up Up Return
        sleep 1
        question=$(xdotool search --onlyvisible --name "^Pellidor Cavy$" 2>/dev/null | head -1 || true)
        if [ -n "$question" ]; then
            xdotool windowfocus --sync "$question"
            xdotool key alt+n
            sleep 1.5
        fi
    fi
    escape_windows "$box_window" "^Pedigree Cover Sheet.*Wizard" "^New Form"
fi
draw_dialogs 457 836 837
# The program started again on the generated herd (as generated: the walkthrough never saves it), so
# that a road begins with the main window alone, whatever the roads before it left open.
restart_on_herd() {
    kill "$program_pid" 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
    build/release/main/pellidor "$herd" >>"$home/program.log" 2>&1 &
    program_pid=$!
    for _ in 1 2 3; do
        appears "^(Select Options|Pellidor Cavy - Herd.vdb)" 60 || break
        xdotool search --onlyvisible --name "^Select Options" >/dev/null 2>&1 || break
        focus_on "^Select Options"
        xdotool key alt+a
        sleep 0.5
        xdotool key Return
        sleep 1
    done
    if appears "^Pellidor Cavy - Herd.vdb" 30; then
        close_tip "" Escape
        xdotool windowsize "$(xdotool search --onlyvisible --name '^Pellidor' | head -1)" 1280 780
        sleep 1
    fi
}
# Database > Import > Pellidor: a new database, then the walkthrough's saved database imported into it
# in manual mode (the Importing window pictured, then Add All) and the cavy list; then Database > Import
# > GEDCOM of a small file of two families, its Importing window and the cavy list again. The Import
# submenu is walked by keys from its first entry; whether the entries not built yet are stepped over is
# not assumed: each step down is tried until the dialog wanted comes. Each window is waited for without
# ending the run.
# The text import before left its own database and windows: the herd is opened afresh first.
restart_on_herd
gedcom_file="$home/Two Families.ged"
printf '0 HEAD\r\n1 SOUR WALKTHROUGH\r\n1 GEDC\r\n2 VERS 5.5\r\n2 FORM LINEAGE-LINKED\r\n1 CHAR ANSI\r\n0 @I1@ INDI\r\n1 NAME Major /Oakley/\r\n1 SEX M\r\n0 @I2@ INDI\r\n1 NAME Duchess\r\n1 SEX F\r\n0 @I3@ INDI\r\n1 NAME Fudge\r\n1 SEX F\r\n0 @I4@ INDI\r\n1 NAME Baron\r\n1 SEX M\r\n0 @I5@ INDI\r\n1 NAME Clover\r\n1 SEX F\r\n0 @F1@ FAM\r\n1 HUSB @I1@\r\n1 WIFE @I2@\r\n1 CHIL @I3@\r\n0 @F2@ FAM\r\n1 HUSB @I4@\r\n1 WIFE @I2@\r\n1 CHIL @I5@\r\n0 TRLR\r\n' >"$gedcom_file"
# Opens the Import submenu's entry whose dialog is named like $1, answering the import notice on the way.
open_import_entry() {
    for downs in 1 2 3 4 5 6; do
        close_other_windows
        open_menu 53
        xdotool key Down Down Down Down Down Right
        sleep 0.7
        for _ in $(seq "$downs"); do
            xdotool key Down
        done
        sleep 0.3
        xdotool key Return
        sleep 1.5
        xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 && return 0
        # The notice before an import dialog; any other import dialog is not the one wanted.
        if window=$(other_window); then
            case "$(xdotool getwindowname "$window")" in
            Import* | Configur*) ;;
            *)
                xdotool windowfocus --sync "$window"
                xdotool key Return
                sleep 1.5
                ;;
            esac
        fi
        xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 && return 0
    done
    close_other_windows
    echo "     (Database > Import did not open '$1')"
    return 1
}
# The Importing window pictured, Add All, and the program's messages at the end (the summary, the counts),
# each pictured and answered.
run_import_window() {
    if appears "^Importing"; then
        sleep 1
        shot "$1-progress"
        focus_on "^Importing"
        xdotool key alt+l
        sleep 3
    fi
    answer_boxes "$1-message" Return
    close_other_windows
    main_keys Escape ctrl+a
    sleep 1.5
    shot "$1-cavies"
}
new_database || true
if open_import_entry "^Import Pellidor Database"; then
    sleep 0.5
    # The file name box, then manual mode.
    click_in "^Import Pellidor Database" 100 24 290 196
    xdotool key ctrl+a
    xdotool type --delay 5 "$database"
    click_in "^Import Pellidor Database" 12 146 290 196
    sleep 0.5
    shot import-database-dialog
    focus_on "^Import Pellidor Database"
    xdotool key Return
    run_import_window import-database
fi
if open_import_entry "^Import GEDCOM"; then
    sleep 0.5
    focus_on "^Import GEDCOM"
    xdotool key alt+f ctrl+a
    xdotool type --delay 5 "$gedcom_file"
    click_in "^Import GEDCOM" 12 195 360 232
    sleep 0.5
    shot import-gedcom-dialog
    focus_on "^Import GEDCOM"
    xdotool key Return
    run_import_window import-gedcom
fi
draw_dialogs 530 894
# Types each argument as a line of a multi-line box.
type_lines() {
    for line in "$@"; do
        xdotool type --delay 5 "$line"
        xdotool key Return
    done
}
# Database > Import > Text Pedigree of a pedigree on the clipboard, into the database the imports above
# filled: a two-generation pedigree in the importable layout the program prints, as an e-mail reply quotes
# it, is put on the clipboard through the program's own clipboard (typed into the dialog's ignore-words
# box and cut from it, the six words typed back), decoded automatically for two generations, the Verify
# Pedigree window pictured and continued, then the Importing window and the cavy list. Each window is
# waited for without ending the run.
if open_import_entry "^Import Text Pedigree"; then
    sleep 0.5
    click_in "^Import Text Pedigree" 60 190 330 240
    xdotool key ctrl+a
    # xdotool types a line feed as no key the box takes: each line ends with the Return key.
    type_lines "> +-- CH Amber King, 01/03/2019" "> +-- Copper Prince, 02/05/2021" "> |      +-- Velvet Rose" \
        "> +-- Sunrise Pearl, Sow, 07/01/2023" "> |      +-- Brindle Boy, 03/02/2018" \
        "> +-- Misty Dawn, 04/06/2020" "> +-- unknown"
    xdotool key ctrl+a ctrl+x
    type_lines deadend ignore missing unknown "not known" "no info on"
    xdotool key BackSpace
    click_in "^Import Text Pedigree" 112 75 330 240
    xdotool key ctrl+a
    xdotool type --delay 5 "2"
    sleep 0.5
    shot import-text-pedigree-dialog
    focus_on "^Import Text Pedigree"
    xdotool key alt+i
    if appears "^Verify Pedigree"; then
        sleep 0.5
        shot import-text-pedigree-verify
        focus_on "^Verify Pedigree"
        xdotool key Return
    fi
    run_import_window import-text-pedigree
fi
draw_dialogs 850 900
# Database > Import > Compuped 4: the three files of a small Compuped 4 database, written by the import
# tests' fixture writer, imported into a new database in manual mode and the cavy list; then its two
# dialogs rendered. The contacts come in a pass of their own before the cavies: each pass's Importing
# window is pictured and takes Add All. Each window is waited for without ending the run.
cmake --build build/release --target pellidor_compuped_files >/dev/null 2>&1 || true
compuped_base="$home/Old Herd"
build/release/tools/compupedfiles/pellidor_compuped_files "$compuped_base" ||
    echo "     (the Compuped 4 files were not written)"
# The database the steps above changed is not kept.
new_database || true
if open_import_entry "^Import Compuped 4$"; then
    sleep 0.5
    focus_on "^Import Compuped 4$"
    xdotool key alt+f ctrl+a
    xdotool type --delay 5 "$compuped_base.crc"
    # Manual mode, so that the Importing windows wait.
    click_in "^Import Compuped 4$" 12 50 300 96
    sleep 0.5
    shot import-compuped-dialog
    focus_on "^Import Compuped 4$"
    xdotool key Return
    for pass in contacts cavies; do
        appears "^Importing" 10 || break
        sleep 1
        shot "import-compuped-$pass-progress"
        focus_on "^Importing"
        xdotool key alt+l
        sleep 2
        answer_boxes "import-compuped-$pass-message" Return
    done
    close_other_windows
    main_keys Escape ctrl+a
    sleep 1.5
    shot import-compuped-cavies
fi
draw_dialogs 848 896
# A circular pedigree and a hutch card on an animal of the generated herd, opened again by a fresh start
# (the herd on disk is as generated): Form > New Form, named and made as a Circular Pedigree (the kind
# first under "c"), its wizard's Layout page with its preview, Next to its Details page, Finish, and the
# new chart in the forms area; then a Hutch Card (the kind under "h") the same way, printed through
# Form > Print on "Default-Labels" into a PDF file whose first page is drawn. Each window is waited for
# without ending the run; whatever stays open is closed. The circular pedigree and hutch card dialogs
# (827 to 829, 420, 421) as their templates draw them.
restart_on_herd
# Form > New Form of the kind whose first letter is $2, named $1, through to its wizard named like $3
# (pictured as $4-wizard-layout and $4-wizard-details) and Finish; the new form pictured as $4-form.
new_form_by_wizard() {
    close_other_windows
    new_form_of_kind "$1" "$2" "$4-new-form-kind" || return 1
    appears "$3" 10 || return 1
    sleep 2
    shot "$4-wizard-layout"
    focus_on "$3"
    xdotool key alt+n
    sleep 1.5
    shot "$4-wizard-details"
    finish_wizard "$3"
    # The note on design mode comes after a new form until it is told not to.
    if appears '^Pellidor Cavy$'; then
        focus_on '^Pellidor Cavy$'
        xdotool key Return
    fi
    sleep 2
    shot "$4-form"
}
new_form_by_wizard "Circular" c "^Circular Pedigree.*Wizard" herd-circular-pedigree || true
close_other_windows
hutch_pdf="$home/Hutch Card.pdf"
if new_form_by_wizard "Cage" h "^Hutch Card.*Wizard" herd-hutch-card; then
    main_keys ctrl+p
    if appears "^Print Form" 10; then
        sleep 0.5
        shot herd-hutch-card-print
        focus_on "^Print Form"
        xdotool key Return
        # The label to start on, the PDF file's name and the program's notes, each answered as it comes.
        for _ in $(seq 1 150); do
            if window=$(xdotool search --onlyvisible --name '^Starting Row and Column' 2>/dev/null | head -1) &&
                [ -n "$window" ]; then
                xdotool windowfocus --sync "$window"
                xdotool key Return
                sleep 0.5
            fi
            if window=$(xdotool search --onlyvisible --name '^Print To PDF File' 2>/dev/null | head -1) &&
                [ -n "$window" ] && [ ! -e "$hutch_pdf" ]; then
                sleep 0.5
                xdotool windowfocus --sync "$window"
                xdotool key ctrl+a
                xdotool type --delay 10 "$hutch_pdf"
                sleep 0.5
                xdotool key Return
                sleep 1
                if xdotool search --onlyvisible --name '^Print To PDF File' >/dev/null 2>&1; then
                    xdotool mousemove 900 512 click 1
                fi
            fi
            if window=$(xdotool search --onlyvisible --name '^Pellidor Cavy$' 2>/dev/null | head -1) &&
                [ -n "$window" ]; then
                shot herd-hutch-card-note
                xdotool windowfocus --sync "$window"
                xdotool key Return
                sleep 0.5
            fi
            [ -s "$hutch_pdf" ] && ! xdotool search --onlyvisible --name "^Printing" >/dev/null 2>&1 && break
            sleep 0.2
        done
    fi
fi
if [ -s "$hutch_pdf" ]; then
    pdftoppm -f 1 -l 1 -r 60 -png "$hutch_pdf" "$shots/herd-hutch-card-page"
    echo "     herd-hutch-card-page (the label sheet's first page)"
else
    echo "     (no hutch card PDF was written)"
    shot herd-hutch-card-not-printed
fi
close_other_windows
draw_dialogs 827 828 829 420 421
# Database > Import > XML: a new database, then the file Database > Export > XML wrote above imported
# into it in manual mode (the dialog, the Importing window, Add All) and the cavy list afterwards; then
# the dialog and its options pictured alone. Each window is waited for without ending the run.
new_database || true
# When the export above wrote no file, a small one of the same shape stands in for it.
if [ ! -e "$xml_file" ]; then
    echo "     (no exported XML file: importing a small one of the same shape)"
    xml_file="$home/Interchange.xml"
    printf '%s\r\n' "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>" \
        "<vozu version='2' source='pellidor' description='Three of the herd'>" "<data>" "<t tid='1'>" \
        "<record><f fid='500'>Meadow Rex</f><f fid='502'>1</f><f fid='509'>20230415</f><g><f fid='630'>Mrs Ann Breeder</f><f fid='631'>Mrs</f><f fid='632'>Ann</f><f fid='633'>Breeder</f></g></record>" \
        "<record><f fid='500'>Meadow Bella</f><f fid='502'>0</f><f fid='509'>20230501</f><f fid='804'>Calm &amp; friendly&#013;Good mother</f></record>" \
        "<record><f fid='500'>Meadow Pip</f><f fid='502'>1</f><f fid='506'>Meadow Rex</f><f fid='507'>Meadow Bella</f><g><f fid='530'>R-1</f><f fid='532'>20240102</f></g></record>" \
        "</t>" "<t tid='2'>" "<record><f fid='201'>Mrs Ann Breeder</f><g><f fid='206'>1 High St</f><f fid='209'>Leeds</f><f fid='210'>West Yorks</f><f fid='212'>LS1</f></g></record>" \
        "</t>" "</data>" "</vozu>" >"$xml_file"
fi
if open_import_entry "^Import XML"; then
    sleep 0.5
    focus_on "^Import XML"
    xdotool key alt+f ctrl+a
    xdotool type --delay 5 "$xml_file"
    # Manual mode, so that the Importing window waits to be pictured.
    click_in "^Import XML" 12 50 290 108
    sleep 0.5
    shot import-xml-dialog
    focus_on "^Import XML"
    xdotool key Return
    run_import_window import-xml
fi
draw_dialogs 903 904
# Form > Organise Forms over the cavies' forms: the form shown duplicated as "Show Card" (Duplicate...,
# the name typed over the proposed "Copy of ..."), then renamed "Show Card 2026" (Rename...), OK. Then
# Form > New Form: a Document Form "Ancestors 6 G" made with the "Ancestors" type (taken by its first
# letter after "Agreement", the first type of the sorted list), whose Configure Form window is given 6
# generations; the new form then shows the ancestors
# report of the current cavy. Each window is waited for without ending the run, and whatever is still
# open is closed.
close_other_windows
main_keys Escape ctrl+a
sleep 1.5
main_keys alt+o
sleep 0.5
xdotool key o
if appears "Forms$"; then
    sleep 0.5
    shot organise-forms
    focus_on "Forms$"
    xdotool key alt+d
    if appears "^Duplicate Form"; then
        sleep 0.3
        focus_on "^Duplicate Form"
        xdotool key ctrl+a
        xdotool type --delay 10 "Show Card"
        xdotool key Return
        sleep 1
    fi
    focus_on "Forms$"
    xdotool key alt+r
    if appears "^Rename Form"; then
        sleep 0.3
        focus_on "^Rename Form"
        xdotool key ctrl+a
        xdotool type --delay 10 "Show Card 2026"
        shot organise-forms-rename
        xdotool key Return
        sleep 1
    fi
    shot organise-forms-renamed
    window_keys "Forms$" Return
    sleep 1.5
    shot organise-forms-chosen
fi
close_other_windows
main_keys alt+o
sleep 0.5
xdotool key n
if appears "^New Form"; then
    sleep 0.5
    focus_on "^New Form"
    xdotool key alt+d Tab
    xdotool type --delay 20 "Ancestors 6 G"
    xdotool key Return
    sleep 1
    focus_on "^New Form"
    xdotool key alt+c Tab Home a
    sleep 0.5
    shot herd-new-ancestors-form-kind
    xdotool key Return
    if appears "^Configure Form|Wizard$"; then
        sleep 0.5
        focus_on "^Configure Form|Wizard$"
        xdotool key alt+g ctrl+a
        xdotool type --delay 20 "6"
        sleep 0.3
        shot herd-new-ancestors-form-generations
        xdotool key Return
    fi
    answer_boxes herd-new-ancestors-form-prompt Return
    sleep 2
    shot herd-new-ancestors-form
    # Its one box, the report's text, in design mode: Form > Design Mode (two up from the menu's top),
    # a double click on the page for the box's properties, which open on the Contents page; Cancel, and
    # Design Mode again.
    main_keys alt+o
    sleep 0.5
    xdotool key Up Up Return
    sleep 1.5
    answer_boxes herd-ancestors-design-mode-prompt Return
    if box_properties 1000 600; then
        sleep 0.5
        shot herd-ancestors-contents-page
        window_keys "$box_window" Escape
        sleep 0.5
    fi
    main_keys alt+o
    sleep 0.5
    xdotool key Up Up Return
    sleep 1
    answer_boxes herd-ancestors-design-mode-end alt+n
fi
close_other_windows
# Merge fields designed in place: a merge form for the cavies of this database (Form > New Form, a
# Document Form named "Merge Design" of the "Merge" kind, as above), Form > Design Mode, then on the
# page (the form view's half of the window, right of the list) a Ctrl drag making an item through the
# Merge Field window (Id "Judge"), pictured with its tracker; a second one ("Class") below it; a
# Shift-click back on the first (both selected, pictured); the right button's menu on the first, opened
# on "Align Merge Fields" (pictured); Delete, its first question pictured and answered No to all (Tab
# from the default No, then Space); and Design Mode left without keeping the changes. Each window is
# waited for without ending the run.
merge_item() { # Ctrl drag from $1,$2 to $3,$4 on the screen, the new item named $5
    xdotool mousemove "$1" "$2" keydown ctrl mousedown 1
    sleep 0.3
    xdotool mousemove "$(( ($1 + $3) / 2 ))" "$(( ($2 + $4) / 2 ))"
    sleep 0.2
    xdotool mousemove "$3" "$4"
    sleep 0.3
    xdotool mouseup 1 keyup ctrl
    if appears "^Merge Field$"; then
        sleep 0.5
        focus_on "^Merge Field$"
        xdotool type --delay 20 "$5"
        xdotool key Return
        sleep 1.5
    fi
}
close_other_windows
main_keys Escape ctrl+a
sleep 1
main_keys alt+o
sleep 0.5
xdotool key n
if appears "^New Form"; then
    sleep 0.5
    focus_on "^New Form"
    xdotool key alt+d Tab
    xdotool type --delay 20 "Merge Design"
    xdotool key Return
    sleep 1
    focus_on "^New Form"
    xdotool key alt+c Tab Home m Return
    if appears "^Configure Form|Form Wizard$"; then
        sleep 0.5
        focus_on "^Configure Form|Form Wizard$"
        xdotool key Return
    fi
    if appears '^Pellidor Cavy$' 5; then
        focus_on '^Pellidor Cavy$'
        xdotool key Return
    fi
    sleep 2
    close_other_windows
    main_keys alt+o
    sleep 0.5
    xdotool key Up Up Return
    sleep 1.5
    if appears "^Pellidor Cavy$" 2; then
        focus_on "^Pellidor Cavy$"
        xdotool key Return
        sleep 0.5
    fi
    merge_item 760 300 960 340 Judge
    shot merge-design-new-item-tracker
    merge_item 760 400 960 440 Class
    xdotool mousemove 800 320 keydown shift click 1 keyup shift
    sleep 1
    shot merge-design-two-selected
    xdotool mousemove 800 320 click 3
    sleep 1
    # The menu's own entries end with the merge commands: Align Merge Fields is the second from the end.
    xdotool key End Up Right
    sleep 1
    shot merge-design-context-menu-align
    xdotool key Escape Escape Escape
    sleep 0.5
    # The keys go to the form, which the clicks gave the focus.
    xdotool key Delete
    if appears "^Pellidor Cavy$" 3; then
        sleep 0.5
        shot merge-design-delete-question
        focus_on "^Pellidor Cavy$"
        xdotool key Tab space
        sleep 1
    fi
    answer_boxes merge-design-layout Return
    shot merge-design-kept-after-no-to-all
    main_keys alt+o
    sleep 0.5
    xdotool key Up Up Return
    if appears "^Pellidor Cavy$" 3; then
        focus_on "^Pellidor Cavy$"
        xdotool key alt+n
        sleep 1
    fi
    close_other_windows
fi
draw_dialogs 499 653
echo "Walkthrough done."
