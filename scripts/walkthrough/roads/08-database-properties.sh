# Database Properties, with a line of details for each record type: the Database menu's sixth entry, by
# its keys; OK by its place in the dialog.
start_on_herd
widen_list
open_menu 53
xdotool key Down Down Down Down Down Down Return
wait_for "^Database Properties"
sleep 0.5
shot herd-database-properties
xdotool mousemove --window "$(xdotool search --onlyvisible --name '^Database Properties' | head -1)" 177 204 click 1
