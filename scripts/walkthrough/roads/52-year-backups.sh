# Database > Backup of two year-named databases into one backup folder, by the Database menu's keys (Save
# As is its fourth entry, Backup its eighth): the herd saved as "Show.2022" and backed up, then a cavy
# renamed and the herd saved as "Show.2025" and backed up into the same folder. Both back up as
# "Show.bak", so the second backup asks whether to overwrite the first; the question starts on No, and
# Return leaves the 2022 backup byte for byte as it was.
start_on_herd
mkdir -p "$road_home/backups"
# Database > Save As into the road's folder under the name $1; the note that a year-named file keeps no
# previous versions is answered.
save_as() {
    database_entry 4
    wait_for "^Save$"
    sleep 0.5
    focus_on "^Save$"
    xdotool key ctrl+a
    xdotool type --delay 5 "$road_home/$1"
    xdotool key Return
    answer_box "no-versions-note-$1"
    settle
}
# Database > Backup into the road's backup folder, its dialog pictured as $1, and "ready?" answered OK.
backup() {
    database_entry 8
    wait_for "^Backup Database"
    sleep 0.5
    focus_on "^Backup Database"
    xdotool key End shift+Home
    xdotool type --delay 5 "$road_home/backups"
    shot "$1"
    window_keys "^Backup Database" Return
    answer_box "$1-ready"
}

save_as Show.2022
shot saved-as-show-2022
backup backup-2022
answer_box backup-2022-completed
cp "$road_home/backups/Show.bak" "$road_home/show-2022.bak"

# A cavy of the list's second row renamed through Record > Update Record, the herd saved as 2025.
open_cavy
focus_on "^Cavy Details"
xdotool key End shift+Home
xdotool type --delay 5 "Shown In 2025"
click_ok "^Cavy Details"
sleep 1.5
save_as Show.2025
shot saved-as-show-2025
if cmp -s "$road_home/Show.2025" "$road_home/show-2022.bak"; then
    echo "The 2025 database is the 2022 backup's bytes: the check below would prove nothing." >&2
    exit 1
fi

backup backup-2025
# The overwrite question, pictured with its default button, answered by Return as a hurried breeder does.
answer_box overwrite-question-no-default
settle
shot after-return
if shows_up '^Pellidor Cavy$' 3; then
    shot told-after-return
    echo "A message followed the declined overwrite." >&2
    exit 1
fi
ls -l "$road_home/backups" >"$shots/backups.txt"
if ! cmp -s "$road_home/backups/Show.bak" "$road_home/show-2022.bak"; then
    echo "Return on the overwrite question replaced the 2022 backup." >&2
    exit 1
fi
