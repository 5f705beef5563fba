# Record > Advanced and Tools > Advanced on the herd's cavies, each reached by the menus' keys (a menu
# opened by a click takes Up to its last entry, Advanced; a keyed submenu opens on its first entry):
# Find + Replace with its choice of records, cancelled; Change Case, its choice taken as offered, with
# its summary and the list after it; Repair Database, its question answered Yes, and what it reports.
start_on_herd
widen_list
xdotool mousemove 100 190 click 1
sleep 0.5
open_menu 127
xdotool key Up Right
sleep 1
shot herd-record-advanced
# Delete Records, Power Find, then Find + Replace.
xdotool key Down Down Return
if appears "^Find \+ Replace"; then
    sleep 0.5
    shot herd-find-replace
    window_keys "^Find \+ Replace" Escape
    sleep 0.5
fi
open_menu 127
xdotool key Up Right
sleep 1
xdotool key Down Down Down Return
if appears "^Change Case"; then
    sleep 0.5
    shot herd-change-case
    window_keys "^Change Case" Return
    if appears '^Pellidor Cavy$' 20; then
        sleep 0.5
        shot herd-change-case-summary
        window_keys '^Pellidor Cavy$' Return
    fi
    sleep 1
    shot herd-after-change-case
fi
open_menu 427
xdotool key Up Right
sleep 1
shot herd-tools-advanced
# Detect Database Inconsistencies, Clear History Fields, then Repair Database.
xdotool key Down Down Return
if appears '^Pellidor Cavy$'; then
    sleep 0.5
    shot herd-repair-question
    window_keys '^Pellidor Cavy$' alt+y
    sleep 1
fi
# Over a thousand records, the second question: the repair may take long.
if shows_up '^Pellidor Cavy$' 10; then
    sleep 0.5
    shot herd-repair-long-question
    window_keys '^Pellidor Cavy$' alt+y
    sleep 1
fi
if shows_up "Repair Log" 60 || shows_up '^Pellidor Cavy$' 60; then
    sleep 0.5
    shot herd-repair-report
    window_keys '^Pellidor Cavy$' Return
    window_keys "Repair Log" Escape
fi
