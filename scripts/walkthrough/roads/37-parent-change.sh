# A saved cavy's dam replaced through Record > Update Record: the list's first cavy has its dam cleared
# with the dam cell's X on the Ancestors page and another sow chosen from the cell's list; OK, and the
# sheet must close; the database saved with Ctrl+W; the program closed with Database > Exit and started
# again on the database; the cavy's Ancestors page shows the new dam.
start_on_herd
shot herd
# Record > Update Record on the list's first cavy, on the sheet's Ancestors tab (a tab bar takes no keys
# of its own: the tab by its place, the second of the simplified sheet).
open_ancestors() {
    main_keys ctrl+Home
    sleep 0.5
    main_keys alt+r
    sleep 0.5
    xdotool key u
    wait_for "^Cavy Details"
    sleep 1
    click_at "^Cavy Details" 110 23
    sleep 1
}
open_ancestors
shot ancestors-before
# The dam's cell is the lower half of the first column: its X the first of the buttons under its field.
click_at "^Cavy Details" 62 388
shot dam-cleared
click_at "^Cavy Details" 63 300
sleep 1
shot dam-list
# Two rows down the list of sows (a greyed one, the cavy or one of its daughters, is passed over).
xdotool key Down Down Return
sleep 1
shot dam-chosen
settle
click_ok "^Cavy Details"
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
main_keys ctrl+w
sleep 2
shot saved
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
echo "     the program ended; started again on the saved herd"
start_program "$road_home/Herd.vdb"
shot restarted
open_ancestors
shot ancestors-after-restart
window_keys "^Cavy Details" Escape
