# Two herds of one name, "herd.vdb", one in a folder "Club" and one in "Home", each keeping its own
# settings, here the record type last worked with. The Club's herd is left on its contacts (Go To >
# Contacts) and the program ended. The Home's herd opens on its cavies all the same, as it was never left
# elsewhere, and is left on its matings; the Club's herd, opened from the Database menu's recent files,
# opens on its contacts; the Home's herd, opened again likewise, on its matings. Both copies show the
# same cavies, so the recent item chosen is pictured with its path in the status bar before each. The
# settings file keeps a key for each herd, named by its whole path, each holding its own record type.
#
# Then the date of the last backup, which each herd keeps likewise. The Club's herd was last backed up
# on 1 January 2020 (its key given that date by hand, as the program keeps it): its save (Database >
# Save) reminds of a backup. A third herd, the Show's, never opened before and so without a date
# of its own, is opened from Database > Open: its save reminds of nothing, as its count starts at that
# save. It is left on its contacts and saved as "copy.vdb" beside it (Database > Save As). The settings
# file holds the Club's date moved on by the reminder, and today's for the Show's herd and its copy, both
# on their contacts: the herd saved from keeps its settings. Opened again, the Show's herd opens on its
# contacts.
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
# The key of the database at path $1 ends its section's line: its whole path, each capital spelled as "^"
# and its small letter.
key_of() {
    printf '%s]' "\\DocSettings\\$(sed 's/[A-Z]/^\L&/g' <<<"$1")"
}
# The number named $2 in the key of the database at path $1, in decimal; nothing when it has none.
number_of() {
    local hex
    hex=$(awk -v key="$(key_of "$1")" -v name="\"$2\"=dword:" '
        /^\[/ { inside = substr($0, length($0) - length(key) + 1) == key }
        inside && index($0, name) == 1 { print substr($0, length(name) + 1) }' "$settings")
    [ -z "$hex" ] || echo $((16#$hex))
}
# The number named $2 in the key of the database at path $1 set to $3, as the program keeps it; the value
# is already there.
set_number() {
    awk -v key="$(key_of "$1")" -v name="\"$2\"=dword:" -v value="$(printf '%08x' "$3")" '
        /^\[/ { inside = substr($0, length($0) - length(key) + 1) == key }
        inside && index($0, name) == 1 { $0 = name value; set = 1 }
        { print }
        END { exit !set }' "$settings" >"$settings.new" || {
        echo "The key of $1 holds no $2 to set" >&2
        exit 1
    }
    mv "$settings.new" "$settings"
}
# Ends the road when the number named $2 in the key of the database at path $1 is not $3.
expect_number() {
    local found
    found=$(number_of "$1" "$2")
    if [ "$found" != "$3" ]; then
        cp "$settings" "$shots/settings.ini"
        echo "The key of $1 holds $2 '$found', wanted $3: settings.ini" >&2
        exit 1
    fi
}
# The contacts are record type 0, the matings 2.
expect_number "$road_home/Club/herd.vdb" MRU_Reg 0
expect_number "$road_home/Home/herd.vdb" MRU_Reg 2
echo "     each herd's key holds its own record type"

set_number "$road_home/Club/herd.vdb" DateLastBackup 20200101
mkdir -p "$road_home/Show"
cp "$herd" "$road_home/Show/herd.vdb"
start_program "$road_home/Club/herd.vdb"
widen_list
# Database > Save and Database > Open, the menu's third and second entries.
database_entry 3
answer_box club-herd-reminded-of-a-backup

database_entry 2
wait_for "^Open$"
sleep 0.5
focus_on "^Open$"
xdotool key ctrl+a
xdotool type --delay 5 "$road_home/Show/herd.vdb"
xdotool key Return
sleep 1
settle
shot show-herd-opened
database_entry 3
settle
if shows_up '^Pellidor Cavy$' 3; then
    shot show-herd-reminded
    echo "The Show's herd, never backed up, was reminded of a backup at its first save." >&2
    exit 1
fi
shot show-herd-saved-without-a-reminder

# Database > Save As, the menu's fourth entry (its window is "Save").
show_contacts
database_entry 4
wait_for "^Save$"
sleep 0.5
focus_on "^Save$"
xdotool key ctrl+a
xdotool type --delay 5 "$road_home/Show/copy.vdb"
shot show-herd-save-as-copy
xdotool key Return
sleep 1
settle
shot show-herd-saved-as-copy
exit_program

today=$(date +%Y%m%d)
# The reminder moves the date on by two days, so that it comes back on a later save.
expect_number "$road_home/Club/herd.vdb" DateLastBackup 20200103
for path in "$road_home/Show/herd.vdb" "$road_home/Show/copy.vdb"; do
    expect_number "$path" DateLastBackup "$today"
    expect_number "$path" MRU_Reg 0
done
echo "     each herd's key holds its own backup date, the Show's herd and its copy both theirs"

start_program "$road_home/Show/herd.vdb"
widen_list
settle
shot show-herd-opens-on-contacts
