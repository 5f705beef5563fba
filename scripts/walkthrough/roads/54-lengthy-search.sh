# A club's herd of 2,500 cavies, listed by name: Record > Find (Ctrl+F) of "Wynstead Sorrel Agouti"
# anywhere in the name, which may visit every cavy, so the lengthy-search warning asks; its "don't ask"
# box ticked and Enter pressed, which is No: that Find stops. Find again with the same condition: no
# question now (one that comes is recorded as a miss), the search goes on, and the cavy near the end of
# the list is found and current. Last, Configure > Advanced > Message Prompts with the Lengthy Search
# Warning chosen: switched off, standing for Yes, with no other answer to choose.
club="$road_home/Club.vdb"
build/release/tools/dbgen/pellidor_dbgen --animals 2500 "$club" >/dev/null
start_program "$club"
widen_list
shot club-list
main_keys ctrl+f
wait_for "^Find$"
sleep 0.5
focus_on "^Find$"
xdotool key alt+m
xdotool type --delay 20 "Wynstead Sorrel Agouti"
xdotool key alt+a
sleep 0.3
shot club-find-anywhere
xdotool key Return
if appears '^Pellidor Cavy$' 10; then
    sleep 0.5
    shot club-lengthy-search-warning
    # The box's focus is on No, its default: Tab reaches the check box, Space ticks it, Enter answers No.
    focus_on '^Pellidor Cavy$'
    xdotool key Tab space
    sleep 0.3
    shot club-lengthy-search-warning-ticked
    xdotool key Return
    sleep 1
fi
shot club-find-stopped
main_keys ctrl+f
wait_for "^Find$"
sleep 0.5
shot club-find-again
window_keys "^Find$" Return
sleep 2
if shows_up '^Pellidor Cavy$' 3; then
    shot club-asked-again
    echo "The switched-off warning asked again." >>"$shots/missed.txt"
    window_keys '^Pellidor Cavy$' Return
fi
settle
shot club-found
# Configure > Advanced > Message Prompts, the warning chosen by its first letters in the list.
main_keys alt+c
sleep 0.5
xdotool key Up Right
sleep 0.5
xdotool key m
wait_for "^Configure Message Prompts"
sleep 0.5
focus_on "^Configure Message Prompts"
xdotool type --delay 30 "Leng"
sleep 0.5
shot club-message-prompts-lengthy-search
window_keys "^Configure Message Prompts" Escape
