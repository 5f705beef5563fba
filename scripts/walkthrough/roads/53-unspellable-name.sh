# Database > Save As of the herd into "łódź.vdb", a name with letters the program cannot keep, beside a
# database of the name those letters would turn into, "?ód?.vdb": the message that the name cannot be
# used, and the Save window still open; then "Zürich.vdb", whose letters it keeps, saved under that very
# name. The "?ód?.vdb" beside it is as it was. Then Database > Backup (the menu's eighth entry) with its
# folder typed as "łódź" into the program's own folder box: the ł and the ź are refused as they are
# typed, with the hint beside the box; the window closed, and no "?ód?" folder made.
start_on_herd
printf 'another herd\n' >"$road_home/?ód?.vdb"
other_before=$(cat "$road_home/?ód?.vdb")

database_entry 4
wait_for "^Save$"
sleep 0.5
focus_on "^Save$"
xdotool key ctrl+a
# Letters beyond the keyboard's go by their key names: typed as text, xdotool drops some on this screen.
xdotool type --delay 5 "$road_home/"
xdotool key --delay 20 Lstroke oacute d zacute
xdotool type --delay 5 ".vdb"
shot save-as-lodz
xdotool key Return
answer_box cannot-be-used
if ! shows_up "^Save$" 3; then
    echo "The Save window closed on a name that cannot be used." >&2
    exit 1
fi
shot save-window-still-open
focus_on "^Save$"
xdotool key ctrl+a
xdotool type --delay 5 "$road_home/Z"
xdotool key --delay 20 udiaeresis
xdotool type --delay 5 "rich.vdb"
xdotool key Return
settle
shot herd-saved-as-zurich
ls -A "$road_home" >"$shots/folder.txt"
if [ ! -e "$road_home/Zürich.vdb" ]; then
    echo "The herd was not saved as Zürich.vdb." >&2
    exit 1
fi
if [ "$(cat "$road_home/?ód?.vdb")" != "$other_before" ]; then
    echo "A save changed ?ód?.vdb." >&2
    exit 1
fi

database_entry 8
wait_for "^Backup Database"
sleep 0.5
focus_on "^Backup Database"
xdotool key End shift+Home
xdotool type --delay 5 "$road_home/"
xdotool key --delay 20 Lstroke oacute d zacute
sleep 0.3
shot backup-folder-letters-refused
window_keys "^Backup Database" Escape
if [ -e "$road_home/?ód?" ]; then
    echo "A backup made the folder ?ód?." >&2
    exit 1
fi
