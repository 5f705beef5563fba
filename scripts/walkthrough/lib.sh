# The shared steps of the desktop walkthrough, sourced by scripts/desktop-walkthrough.sh.
#
# Adding a road: write scripts/walkthrough/roads/NN-name.sh, where NN places it in a full run and "name"
# runs it alone (scripts/desktop-walkthrough.sh name). It is sourced in a subshell of its own under
# `set -euo pipefail`, on a virtual screen of its own, with fresh, empty settings and no program running;
# nothing another road did reaches it. Its first lines say what it walks through; then, for example:
#     start_on_herd                  # a fresh copy of the generated herd (start_program: a first start's
#     widen_list                     # empty database; start_program FILE), and its list's columns shown
#     main_keys alt+o                # keys to the main window; menus by their keys, not by places
#     xdotool key n
#     if appears "^New Form"; then   # a window the road expects: a miss is pictured and counts as failed
#         shot herd-new-form         # pictures go to the road's own folder as NN-herd-new-form.png
#     fi
# wait_for NAME ends the road at a window it cannot go on without (failed.png); shows_up NAME SECONDS
# waits quietly for one that comes only at times. Files the road makes go in $road_home; the program is
# stopped after it. Whatever state a road needs (a saved database, a form, a configuration) it makes
# itself, or a function here makes for it.

# Set by the runner for each road: $shots (the road's picture folder), $road_home (its scratch folder),
# $herd (the run's generated herd, read only: start_on_herd copies it).
program_pid=""
xvfb_pid=""
step=0

# A display of the road's own: Xvfb names the first free number.
start_screen() {
    local display
    exec 3< <(exec Xvfb -displayfd 1 -screen 0 1280x800x24 -nolisten tcp 2>"$road_home/xvfb.log")
    xvfb_pid=$!
    read -r -t 10 display <&3 || { echo "Xvfb did not start (see $road_home/xvfb.log)" >&2; return 1; }
    export DISPLAY=":$display"
}
# The settings, lookup databases and recent list of the road only. The one-copy-per-user socket lives in
# the temporary folder: a folder of the road's own keeps two walkthroughs (or a walkthrough and the
# breeder's own copy) from handing over to each other. The machine's print queues are kept out of
# sight (a print server that is not there), so that printing goes to the PDF stand-in, which asks for
# its file, whatever printers the machine has. The tests' fonts, whatever else the machine has, so that
# the pictures show the same text everywhere.
fresh_settings() {
    export HOME="$road_home" XDG_CONFIG_HOME="$road_home/config" XDG_DATA_HOME="$road_home/data"
    export XDG_STATE_HOME="$road_home/state" XDG_RUNTIME_DIR="$road_home/runtime" TMPDIR="$road_home/tmp"
    export CUPS_SERVER="$road_home/no-print-server" XDG_CACHE_HOME="$road_home/cache"
    export FONTCONFIG_FILE="$PWD/tests/support/fonts.conf"
    mkdir -p "$TMPDIR"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    unset QT_QPA_PLATFORM
}
# Run when the road's subshell ends, however it ends: a failure is pictured (when wait_for has not
# pictured it already), then the program and the screen are stopped.
end_road() {
    local status=$?
    if [ "$status" -ne 0 ] && [ ! -e "$shots/failed.png" ] && [ -n "$xvfb_pid" ]; then
        import -window root "$shots/failed.png" 2>/dev/null || true
        echo "     (the road ended at a failed step: failed.png)" >&2
    fi
    if [ "$status" -ne 0 ] && [ -s "$shots/program.log" ]; then tail -20 "$shots/program.log" >&2; fi
    stop_program
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    exit "$status"
}

# Starts the release program on the file given, or with none as a first start, which is answered with
# an empty database of the first kind; the first start's options (every standard breed and title) are
# answered either way, as the road's settings are fresh, and the tip of the day is closed; the main
# window is given the size every road's places are measured in.
start_program() {
    build/release/main/pellidor "$@" >>"$shots/program.log" 2>&1 &
    program_pid=$!
    if [ $# -eq 0 ]; then
        answer_first_use_options "New Database"
        wait_for "^New Database"
        focus_on "^New Database"
        xdotool key Down
        sleep 0.3
        xdotool key Return
    else
        answer_first_use_options "Pellidor Cavy - "
    fi
    wait_for "^Pellidor Cavy - "
    close_tip "" Escape
    size_main_window 1280 780
}
stop_program() {
    [ -n "$program_pid" ] || return 0
    kill "$program_pid" 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
    program_pid=""
}
# Database > Exit, as a person ends the program (its settings are written as the main window closes),
# waited for; a program still running after ten seconds is pictured and ends the road.
exit_program() {
    main_keys alt+d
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
    wait "$program_pid" 2>/dev/null || true
    program_pid=""
}
# The main window sized $1 by $2 (a screen without a window manager leaves it as the program made it).
size_main_window() {
    xdotool windowsize "$(xdotool search --onlyvisible --name '^Pellidor' | head -1)" "$1" "$2"
    sleep 1
}
# The program on a fresh copy of the run's generated herd (Herd.vdb in the road's folder).
start_on_herd() {
    cp "$herd" "$road_home/Herd.vdb"
    start_program "$road_home/Herd.vdb"
}
# The list pane widened by its splitter, so that the columns show. The splitter starts where the cavies'
# share of the screen's width ends. A drag sent while the program is still drawing comes out short: it
# waits, and goes in steps.
widen_list() {
    settle
    xdotool mousemove 352 400 mousedown 1
    sleep 0.2
    xdotool mousemove 600 400
    sleep 0.2
    xdotool mousemove 900 400
    sleep 0.2
    xdotool mouseup 1
    sleep 1
}

# A picture of the screen, numbered in the road's folder.
shot() {
    step=$((step + 1))
    import -window root "$(printf '%s/%02d-%s.png' "$shots" "$step" "$1")"
    echo "  $(printf '%02d' "$step") $1 ($((SECONDS - road_started)) s)"
}
# Waits up to a minute for a window on screen whose name matches the pattern (a first start fills the
# breeds and titles under a progress window first); ends the road when none comes.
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
# Waits up to $2 seconds (five when not given) for a window named like $1 that the road expects. When
# none comes the miss is pictured and recorded (the road counts as failed) and the road goes on.
appears() {
    for _ in $(seq "$((${2:-5} * 10))"); do
        xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    echo "     (no window named like '$1')"
    shot missed
    echo "'$1' did not come (picture $(printf '%02d' "$step")-missed.png)" >>"$shots/missed.txt"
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
# Keys go to the window named like $1. One gone meanwhile is said so, without ending the road.
focus_on() {
    local window
    window=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1) || true
    if [ -z "$window" ]; then
        echo "     (no window named like '$1' to give the keys to)"
        return 0
    fi
    xdotool windowfocus --sync "$window" 2>/dev/null || true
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
# A click at $2,$3 pixels of the window named like $1, once the program has done its work.
click_at() {
    settle
    xdotool mousemove --window "$(xdotool search --onlyvisible --name "$1" | head -1)" "$2" "$3" click 1
    sleep 0.5
}
# Types each argument as a line of a multi-line box: xdotool types a line feed as no key the box takes.
type_lines() {
    for line in "$@"; do
        xdotool type --delay 5 "$line"
        xdotool key Return
    done
}

# A menu opened with the mouse on the menu bar at $1.
open_menu() {
    # Enough Escapes to close a menu open with a submenu, then a click on the menu bar.
    xdotool key Escape Escape Escape
    sleep 0.5
    xdotool mousemove "$1" 17 click 1
    sleep 1
}
# Database > Export's entry $1 places down (0 Web Database, 1 XML, 2 Displayed Form, 3 Text File (CSV)),
# by the menu's keys (Export is the Database menu's seventh entry; a keyed submenu opens on its first),
# the submenu pictured as $2 when it is given.
database_export() {
    open_menu 53
    xdotool key Down Down Down Down Down Down Down Right
    sleep 0.7
    for _ in $(seq "$1"); do xdotool key Down; done
    sleep 0.3
    if [ -n "${2:-}" ]; then shot "$2"; fi
    xdotool key Return
}
# Go to's entry $1 places below Cavies (1 Contacts, 2 Matings, 3 Vaccination Records, 4 Vet Records), by
# the menu's keys (a keyed menu opens on its first entry).
go_to() {
    main_keys Escape alt+g
    sleep 0.5
    for _ in $(seq "$1"); do xdotool key Down; done
    xdotool key Return
    sleep 1.5
}
show_contacts() { go_to 1; }
show_matings() { go_to 2; }

# A visible window other than the main window, when there is one (a question or a message).
other_window() {
    local id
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
# Closes every window but the main window, innermost first.
close_other_windows() {
    local window
    for _ in 1 2 3 4; do
        window=$(other_window) || return 0
        xdotool windowfocus --sync "$window" 2>/dev/null
        xdotool key Escape
        sleep 0.5
    done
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
# The program's next message box, pictured as $1 and answered with the keys $2... (Return when none are
# given); a miss is recorded.
answer_box() {
    appears '^Pellidor Cavy$' 10 || return 0
    sleep 0.5
    shot "$1"
    if [ $# -gt 1 ]; then window_keys '^Pellidor Cavy$' "${@:2}"; else window_keys '^Pellidor Cavy$' Return; fi
    sleep 1
}
# The Database menu's entry $1 places down, opened by the mouse, pictured as $2 when it is given, and
# chosen.
database_entry() {
    open_menu 53
    for _ in $(seq "$1"); do xdotool key Down; done
    sleep 0.3
    if [ -n "${2:-}" ]; then shot "$2"; fi
    xdotool key Return
}
# Record > Update Record on the cavy of the list's second row, chosen by a click on the row (after a
# message box the keys may go to the record-type selector).
open_cavy() {
    click_at '^Pellidor Cavy - ' 100 190
    main_keys alt+r
    sleep 0.5
    xdotool key u
    wait_for "^Cavy Details"
    sleep 1
}
# Record > New Record from the widened list of the herd's cavies, or with "a" from the contacts' list: the
# new record's window, focused, its first box holding the keys.
new_record() {
    local key=${1:-Return} title=${2:-"^New "}
    main_keys alt+r
    sleep 0.5
    xdotool key "$key"
    wait_for "$title"
    sleep 1
    focus_on "$title"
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
# The message boxes of the program are titled by its name alone: each pictured as $1, then answered
# with the keys given. Up to three come; fewer are no miss.
answer_boxes() {
    for _ in 1 2 3; do
        shows_up '^Pellidor Cavy$' 2 || return 0
        sleep 0.5
        shot "$1"
        window_keys '^Pellidor Cavy$' "${@:2}"
        sleep 1
    done
}
# The note on design mode that comes after a new form until it is told not to: Return.
answer_design_mode_note() {
    shows_up '^Pellidor Cavy$' 5 || return 0
    focus_on '^Pellidor Cavy$'
    xdotool key Return
}

# A first sale, before any name of the user's own is entered: its question, pictured and answered Yes,
# then the contact that holds the user's own name, which offers the cavy's owner, pictured and taken.
answer_first_sale_names() {
    if appears '^Pellidor Cavy$' 10; then
        sleep 0.5
        shot herd-sale-needs-your-names
        window_keys '^Pellidor Cavy$' Return
    fi
    if appears "^Select Contact That Holds Your Own Name" 10; then
        sleep 0.5
        shot herd-sale-your-own-contact
        window_keys "^Select Contact That Holds Your Own Name" Return
        sleep 1
    fi
}
# Answers "Select Options" (every standard breed and title offered), which a first start asks twice,
# until the window titled like $1 comes; $2, when given, names a picture of the question.
answer_first_use_options() {
    for _ in 1 2; do
        wait_for "^(Select Options|$1)"
        xdotool search --onlyvisible --name "^Select Options" >/dev/null 2>&1 || break
        if [ -n "${2:-}" ]; then shot "$2"; fi
        focus_on "^Select Options"
        xdotool key alt+a
        sleep 0.5
        xdotool key Return
        sleep 1
    done
}
# The tip of the day comes once the window is up: closed with the keys $2 (Escape when not given),
# after a picture named $1 when one is given.
close_tip() {
    # Up to ten seconds: on a busy machine the tip comes well after the main window.
    shows_up "^Tip Of The Day" 10 || return 0
    if [ -n "$1" ]; then shot "$1"; fi
    focus_on "^Tip Of The Day"
    xdotool key "${2:-Escape}"
    sleep 0.5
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
# Form > Design Mode (two up from the Form menu's top), on or off.
toggle_design_mode() {
    main_keys alt+o
    sleep 0.5
    xdotool key Up Up Return
}
# A click on the button left of Cancel and Help at the bottom right of the window named like $1 (OK, or
# a wizard's Finish), by its place: Return would go to the button that has the focus.
click_ok() {
    local window geometry
    window=$(xdotool search --onlyvisible --name "$1" | head -1) || true
    [ -n "$window" ] || return 0
    geometry=$(xdotool getwindowgeometry --shell "$window")
    xdotool mousemove --window "$window" $(($(sed -n 's/^WIDTH=//p' <<<"$geometry") - 210)) \
        $(($(sed -n 's/^HEIGHT=//p' <<<"$geometry") - 21)) click 1
}
# Finish on the wizard named like $1. A click that came while the page was still being drawn is lost on
# a busy machine: it is given again while the wizard stays.
finish_wizard() {
    for _ in 1 2 3; do
        settle
        xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
        click_ok "$1"
        sleep 2
    done
}
# A new form of the cavies: Form > New Form named $1, Next, its kind chosen by the letters $2 typed in
# the kinds' list from its top (the list jumps to the next kind beginning with each), pictured as $3,
# then Continue. Fails, without ending the road, when New Form does not come.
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
# Form > New Form of the kind whose first letters are $2, named $1, through to its wizard named like $3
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
    answer_design_mode_note
    sleep 2
    shot "$4-form"
}
# The forms area's Display button at $1 on the screen, then its menu's entry $3 places down from its
# first entry ($2 "top", by the arrow keys alone) or up from its New Form entry ($2 "bottom": the
# pointer rests on that entry, found from the menu's own size (it grows with the forms; Organise Forms
# under New Form is offered only at times, so keys alone from the bottom would miss), then the arrow
# keys); chosen and pictured as
# $4. With $5 "submenu" the entry is a submenu, opened to the right, and its form $6 places down from its
# first (none when not given) is chosen.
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
        shot missed
        echo "the Display menu at $1 did not come (picture $(printf '%02d' "$step")-missed.png)" >>"$shots/missed.txt"
        return 1
    fi
    if [ "$2" = top ]; then
        # By keys alone: the pointer resting on a first entry that is a submenu would open it, and the
        # keys would go to the submenu. The menu opened by a click takes Down to its first entry.
        for _ in $(seq "$(($3 + 1))"); do xdotool key Down; done
    else
        xdotool mousemove "$(($1 + 40))" "$((top + height - 31))"
        sleep 0.5
        for _ in $(seq "$3"); do xdotool key Up; done
    fi
    if [ "${5:-}" = submenu ]; then
        xdotool key Right
        sleep 0.8
        for _ in $(seq "${6:-0}"); do xdotool key Down; done
    fi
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
# Form > Form Properties on its Watermark page (the tab after Printer/Paper): the picture file $1 typed
# into the fixed file name, whose picture the page shows as it is typed, and the PDF page list $3 into
# "Page no.'s" when given; the page pictured as $2-watermark-page, OK, then the form as $2-watermarked.
# A page too large for this computer's memory is asked about first; the settings are kept. Form
# Properties has no letter of its own: up from Print, round past Advanced and Design Mode. The tab and
# the fields are reached by their places, as a tab bar takes no keys of its own. Fails, without ending
# the road, when Form Properties does not come.
form_watermark() {
    main_keys alt+o
    sleep 0.5
    xdotool key Up Up Up Return
    appears "^Form Properties" 10 || return 1
    sleep 0.5
    focus_on "^Form Properties"
    xdotool mousemove 527 209 click 1
    sleep 0.5
    xdotool mousemove 420 265 click 1 mousemove 690 265 click 1
    xdotool key ctrl+a
    xdotool type --delay 5 "$1"
    if [ -n "${3:-}" ]; then
        xdotool mousemove 722 330 click 1
        xdotool key ctrl+a
        xdotool type --delay 20 "$3"
    fi
    sleep 1
    shot "$2-watermark-page"
    xdotool key Return
    sleep 1
    if shows_up "PDF Memory Overhead" 2; then
        shot "$2-watermark-memory"
        focus_on "PDF Memory Overhead"
        xdotool key alt+y
        sleep 1
    fi
    sleep 1
    shot "$2-watermarked"
}
# Form > Save As into the picture file $1, one file a page (a second page's name gets "_2" before its
# extension, and so on); the Save Form As window pictured as $2-save-form-as, and each page written kept
# beside the pictures as $2-saved-FILE. Fails, without ending the road, when Save Form As does not come.
save_form_as() {
    local page stem=${1%.*} extension=${1##*.} written=-1 count
    main_keys alt+o
    sleep 0.5
    xdotool key s
    appears "^Save Form As" 10 || return 1
    sleep 0.5
    focus_on "^Save Form As"
    xdotool key ctrl+a
    xdotool type --delay 5 "$1"
    sleep 0.3
    shot "$2-save-form-as"
    xdotool key Return
    # Waited for until no page has come for two seconds: a form of many pages takes a while.
    for _ in $(seq 30); do
        sleep 2
        count=$(find "$(dirname "$1")" -maxdepth 1 -name "$(basename "$stem")*.$extension" | wc -l)
        [ "$count" -gt 0 ] && [ "$count" = "$written" ] && break
        written=$count
    done
    for page in "$stem"*."$extension"; do
        [ -f "$page" ] || continue
        cp "$page" "$shots/$2-saved-$(basename "$page")"
        echo "     $2-saved-$(basename "$page")"
    done
}
# The largest visible window named like $1 (a dialog may come with a window of its name that is not
# the one shown), when there is one.
largest_window() {
    local window geometry size largest=0 found=""
    for window in $(xdotool search --onlyvisible --name "$1" 2>/dev/null); do
        geometry=$(xdotool getwindowgeometry --shell "$window" 2>/dev/null) || continue
        size=$(($(sed -n 's/^WIDTH=//p' <<<"$geometry") * $(sed -n 's/^HEIGHT=//p' <<<"$geometry")))
        if [ "$size" -gt "$largest" ]; then
            largest=$size
            found=$window
        fi
    done
    [ -n "$found" ] && echo "$found"
}
# Form > Print of the form shown, into the PDF file $1 whose first page is drawn beside the pictures as
# $2-page.png (print_window_to_pdf).
print_form_to_pdf() {
    main_keys ctrl+p
    print_window_to_pdf "$@"
}
# The Print Form window (or the window named like $3), up or coming, printed into the PDF file $1 whose
# first page is drawn beside the pictures as $2-page.png. A label sheet asks for the label to start on, and the PDF stand-in for the
# file, in either order; the first is answered once, the file's name given up to three times while its
# window stays (a name typed before the window took the keys is lost), and a note of the program's own
# (the advice on label sheets, say) is pictured and answered until the file is written. What is still
# open after is closed.
print_window_to_pdf() {
    local window geometry width height started=0 named=0
    local print_window=${3:-^Print Form}
    if appears "$print_window" 10; then
        sleep 0.5
        shot "$2-print"
        settle
        focus_on "$print_window"
        xdotool key Return
        for _ in $(seq 1 150); do
            # Done before any question that follows the print (a receipt after an invoice) is answered.
            [ -s "$1" ] && ! xdotool search --onlyvisible --name "^Printing" >/dev/null 2>&1 && break
            if [ "$started" = 0 ] &&
                window=$(xdotool search --onlyvisible --name '^Starting Row and Column' 2>/dev/null | head -1) &&
                [ -n "$window" ]; then
                started=1
                shot "$2-start"
                xdotool windowfocus --sync "$window"
                xdotool key Return
                sleep 0.5
            fi
            if [ "$named" -lt 3 ] && window=$(largest_window '^Print To PDF File'); then
                named=$((named + 1))
                settle
                # The name typed into its field after a click on it, and Save clicked, each by its place
                # from the window's lower right: keys sent before the window took the focus would go to
                # the main window (where Ctrl+A goes to the cavies), and over the Print Form window the
                # dialog may keep its Return.
                geometry=$(xdotool getwindowgeometry --shell "$window" 2>/dev/null) || continue
                width=$(sed -n 's/^WIDTH=//p' <<<"$geometry")
                height=$(sed -n 's/^HEIGHT=//p' <<<"$geometry")
                xdotool windowfocus --sync "$window" 2>/dev/null || true
                xdotool mousemove --window "$window" 300 $((height - 54)) click 1
                sleep 0.3
                xdotool key ctrl+a BackSpace
                xdotool type --delay 10 "$1"
                sleep 0.5
                xdotool mousemove --window "$window" $((width - 50)) $((height - 54)) click 1
                sleep 1.5
            fi
            if [ "$named" = 0 ] &&
                window=$(xdotool search --onlyvisible --name '^Pellidor Cavy$' 2>/dev/null | head -1) &&
                [ -n "$window" ]; then
                shot "$2-note"
                xdotool windowfocus --sync "$window"
                xdotool key Return
                sleep 0.5
            fi
            sleep 0.2
        done
    fi
    if [ -s "$1" ]; then
        pdftoppm -f 1 -l 1 -r 60 -png "$1" "$shots/$2-page"
        echo "     $2-page (the PDF's first page)"
    else
        echo "     (no PDF was written; windows on screen:)"
        xdotool search --onlyvisible --name "" getwindowname %@ 2>/dev/null | sed 's/^/       /' || true
        shot "$2-not-printed"
        echo "$1 was not printed" >>"$shots/missed.txt"
    fi
    # A file window still open would take every key of the steps after it.
    escape_windows "^Pellidor Cavy$" "^Starting Row and Column" "^Print To PDF File" "$print_window" "^Printing"
}

# From Import Records From Text File: Import Layouts..., then New... in Configure Import Layouts, which
# asks the name first; the layout named $1, and each field named after it added by typing its name, a
# text field's Import Text Field window answered with its options kept. The New Import Layout window
# stays open for the road's own steps; false when it or Configure Import Layouts did not come.
new_text_import_layout() {
    local name=$1 field
    shift
    click_in "^Import Records From Text File" 246 73 290 147
    appears "Import Layouts" || return 1
    sleep 0.5
    focus_on "Import Layouts"
    xdotool key alt+n
    sleep 1
    xdotool key ctrl+a
    xdotool type --delay 20 "$name"
    xdotool key Return
    appears "^New Import Layout" || return 1
    sleep 0.5
    for field in "$@"; do
        focus_on "^New Import Layout"
        xdotool key alt+v Home
        xdotool type --delay 50 "$field"
        xdotool key alt+a
        sleep 0.8
        if xdotool search --onlyvisible --name "^Import .*Field" >/dev/null 2>&1; then
            focus_on "^Import .*Field"
            xdotool key Return
            sleep 0.5
        fi
    done
}

# Database > Import's entry whose dialog is named like $1, answering the import notice on the way. The
# Import submenu is walked by keys from its first entry: each step down is tried until the dialog
# wanted comes.
open_import_entry() {
    local downs window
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
    shot missed
    echo "Database > Import did not open '$1' (picture $(printf '%02d' "$step")-missed.png)" >>"$shots/missed.txt"
    return 1
}
# The Importing window pictured as $1-progress, Add All, and the program's messages at the end (the
# summary, the counts), each pictured and answered; then the cavy list as $1-cavies.
# The import's summary where it names the records, links and values it tells of (Import Summary, its
# list under the counts), pictured as $1 and closed with Return; nothing when it does not come.
answer_import_summary() {
    shows_up '^Import Summary$' 3 || return 0
    sleep 0.5
    shot "$1"
    window_keys '^Import Summary$' Return
    sleep 1
}

run_import_window() {
    if appears "^Importing"; then
        sleep 1
        shot "$1-progress"
        focus_on "^Importing"
        xdotool key alt+l
        sleep 3
    fi
    answer_boxes "$1-message" Return
    answer_import_summary "$1-summary"
    close_other_windows
    main_keys Escape ctrl+a
    sleep 1.5
    shot "$1-cavies"
}

# Database > Import > Text File (CSV) > Cavies, by the keys of the open Database menu, the import notice
# before the dialog answered once; FALSE when the dialog does not come.
open_text_import() {
    open_menu 53
    xdotool key Down Down Down Down Down Right
    sleep 0.7
    xdotool key Right
    sleep 0.7
    xdotool key Return
    sleep 1.5
    if ! xdotool search --onlyvisible --name "^Import Records From Text File" >/dev/null 2>&1 &&
        notice=$(other_window); then
        xdotool windowfocus --sync "$notice"
        xdotool key Return
    fi
    appears "^Import Records From Text File"
}
# The file $1 typed into Import Records From Text File as the file to import.
type_text_import_file() {
    focus_on "^Import Records From Text File"
    xdotool key alt+f Tab ctrl+a
    xdotool type --delay 5 "$1"
}
# The layout made by new_text_import_layout kept, and the layouts' list closed: back in the import dialog.
keep_text_import_layout() {
    focus_on "^New Import Layout"
    xdotool key Return
    sleep 1
    if xdotool search --onlyvisible --name "Import Layouts" >/dev/null 2>&1; then
        focus_on "Import Layouts"
        xdotool key Return
        sleep 1
    fi
    focus_on "^Import Records From Text File"
}

# Database > Import > GEDCOM of the file $1, in manual mode (the dialog pictured as $3 when given), then
# its Importing window as run_import_window pictures it, as $2.
import_gedcom() {
    open_import_entry "^Import GEDCOM" || return 0
    sleep 0.5
    focus_on "^Import GEDCOM"
    xdotool key alt+f ctrl+a
    xdotool type --delay 5 "$1"
    click_in "^Import GEDCOM" 12 195 360 232
    sleep 0.5
    if [ -n "${3:-}" ]; then shot "$3"; fi
    focus_on "^Import GEDCOM"
    xdotool key Return
    run_import_window "$2"
}

# The dialogs with the ids given, as their templates draw them (tools/dialogshot), beside the pictures;
# one that cannot be drawn is said so, without ending the road.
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
