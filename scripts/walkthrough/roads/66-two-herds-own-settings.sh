# Two herds of one name, "herd.vdb", one in a folder "Club" and one in "Home", each keeping its own
# settings, here the record type last worked with. The Club's herd is left on its contacts (Go To >
# Contacts) and the program ended. The Home's herd opens on its cavies all the same, as it was never left
# elsewhere, and is left on its matings; the Club's herd, opened from the Database menu's recent files,
# opens on its contacts; the Home's herd, opened again likewise, on its matings. Both copies show the
# same cavies, so the recent item chosen is pictured with its path in the status bar before each. The
# settings file keeps a key for each herd, named by its whole path, each holding its own record type.
mkdir -p "$road_home/Club" "$road_home/Home"
cp "$herd" "$road_home/Club/herd.vdb"
cp "$herd" "$road_home/Home/herd.vdb"
start_program "$road_home/Club/herd.vdb"
widen_list
show_contacts
settle
shot club-herd-left-on-contacts
exit_program

# The other herd, the second of the Database menu's recent files: up from the menu's first item is Exit,
# and the separator is passed over. Its path in the status bar pictured as $1-chosen, the herd once it
# is shown as $1.
open_other_herd() {
    open_menu 53
    xdotool key Up Up
    sleep 0.5
    shot "$1-chosen"
    xdotool key Return
    sleep 1
    settle
    shot "$1"
}
start_program "$road_home/Home/herd.vdb"
widen_list
settle
shot home-herd-opens-on-cavies
show_matings
open_other_herd club-herd-opens-on-contacts
open_other_herd home-herd-opens-on-matings
exit_program

settings="$XDG_CONFIG_HOME/pellidor/settings.ini"
# The record type last worked with in the database at path $1, from the key named by its path, where
# each capital is spelled as "^" and its small letter.
record_type_of() {
    awk -v key="\\DocSettings\\$(sed 's/[A-Z]/^\L&/g' <<<"$1")]" '
        /^\[/ { inside = substr($0, length($0) - length(key) + 1) == key }
        inside && /^"MRU_Reg"=/ { sub(/^"MRU_Reg"=dword:/, ""); print $0 + 0 }' "$settings"
}
club=$(record_type_of "$road_home/Club/herd.vdb")
home=$(record_type_of "$road_home/Home/herd.vdb")
# The contacts are record type 0, the matings 2.
if [ "$club" != 0 ] || [ "$home" != 2 ]; then
    cp "$settings" "$shots/settings.ini"
    echo "The herds' keys hold record types '$club' (Club, wanted 0) and '$home' (Home, wanted 2): settings.ini" >&2
    exit 1
fi
echo "     each herd's key holds its own record type"
