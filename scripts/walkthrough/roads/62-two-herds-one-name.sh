# Two herds of one name, "herd.vdb", one in a folder "Club" and one in "Home", opened one after the
# other: the Database menu's recent files tell them apart by their folders, "herd.vdb (Home)" and
# "herd.vdb (Club)", and the highlighted item's full path shows in the status bar and, under the mouse,
# as its tip. The second item opens the Club's herd, which then leads the list. The stored list keeps
# the full paths.
mkdir -p "$road_home/Club" "$road_home/Home"
cp "$herd" "$road_home/Club/herd.vdb"
cp "$herd" "$road_home/Home/herd.vdb"
start_program "$road_home/Club/herd.vdb"
exit_program
start_program "$road_home/Home/herd.vdb"
open_menu 53
shot recent-herds-of-one-name
# Up from the menu's first item is Exit; the separator is passed over, then the last recent file.
xdotool key Up Up
sleep 0.5
shot club-herd-path-in-status-bar
# The second recent item, at its place in the menu.
xdotool mousemove 100 251
sleep 2.5
shot club-herd-path-as-tip
xdotool key Return
settle
open_menu 53
shot club-herd-leads-the-list
xdotool key Escape Escape
exit_program
stored=$(grep -a '^"File[12]"=' "$XDG_CONFIG_HOME/pellidor/settings.ini" || true)
if [ "$stored" != "\"File1\"=\"$road_home/Club/herd.vdb\""$'\n'"\"File2\"=\"$road_home/Home/herd.vdb\"" ]; then
    echo "The recent list was not stored with the full paths, Club's first: $stored" >&2
    exit 1
fi
