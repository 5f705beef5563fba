# First start: every standard breed and title offered, then an empty database with the tip of the day;
# two animals added through the entry window, the list searched, the database saved, a new one made,
# the saved one opened again from the recent list and its (empty) contacts list exported to a CSV file
# that Python's csv module reads back; last, the matings list with its Record menu open.
build/release/main/pellidor >>"$shots/program.log" 2>&1 &
program_pid=$!
answer_first_use_options "New Database" first-use-options
wait_for "^New Database"
shot new-database-question
focus_on "^New Database"
xdotool key Down
sleep 0.3
xdotool key Return
wait_for "^Pellidor Cavy - untitled"
close_tip tip-of-the-day alt+c
size_main_window 1280 800
shot main-window

# Record > Add Record, the sex chosen with the mouse.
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
focus_on '^Pellidor'
xdotool mousemove 120 149 click 1
sleep 0.3
xdotool type --delay 10 "Meadowsweet C"
sleep 1
shot quick-search

# Saved, a new database made, and the saved one opened from the recent list.
database="$road_home/Meadowsweet.vdb"
main_keys ctrl+w
# On a busy machine the key is at times lost while the search still narrows the list: given again.
shows_up "^Save" 5 || main_keys ctrl+w
wait_for "^Save"
# The chooser takes keys only once it has focus: a "/" typed before would be lost.
sleep 0.5
focus_on "^Save"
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
test -s "$database"
echo "     the database was saved, closed and opened again"

# Database > Export > Text File (CSV) of the contacts, offered though the list is empty (the cavies have
# no export layout of their own in a new database): written to a file through the first of the contacts'
# export layouts, then read back by Python's csv module.
export_file="$road_home/Contacts.csv"
main_keys alt+g
sleep 0.5
xdotool key o
sleep 1
database_export 3 export-menu
wait_for "^Export "
sleep 0.5
focus_on "^Export "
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
print(f"     the export read back as CSV: {len(rows)} rows" + (f", the first {rows[0]}" if rows else ""))
PYTHON

# The matings list with its Record menu open.
show_matings
main_keys alt+r
sleep 1
shot matings-record-menu
xdotool key Escape
