# Database > Backup, Restore and Test Backup, by the Database menu's keys (Backup is its eighth entry,
# Restore and Test Backup follow): the saved herd backed up into a folder of its own; the cavy of the
# list's second row renamed and the herd saved; the backup restored over it (the lookup databases left
# as they are, the herd's file replaced after its question), and that cavy shown with its name as it
# was, the herd's file the backup's bytes; then the backup tested.
start_on_herd
widen_list
mkdir -p "$road_home/backups"
# That cavy's Cavy Details, pictured as $1, then closed by Escape.
show_cavy() {
    open_cavy
    shot "$1"
    window_keys "^Cavy Details" Escape
    sleep 1
}

shot herd-before
show_cavy cavy-before
database_entry 8 database-menu-backup
wait_for "^Backup Database"
sleep 0.5
focus_on "^Backup Database"
xdotool key End shift+Home
xdotool type --delay 5 "$road_home/backups"
shot backup-dialog
window_keys "^Backup Database" Return
answer_box backup-ready Return
answer_box backup-completed Return
ls -l "$road_home/backups" >"$shots/backups.txt"

# The cavy renamed through Record > Update Record, and the herd saved.
open_cavy
focus_on "^Cavy Details"
xdotool key End shift+Home
xdotool type --delay 5 "Renamed After The Backup"
shot cavy-renamed
click_ok "^Cavy Details"
sleep 1.5
main_keys ctrl+w
sleep 2
shot herd-changed-and-saved

database_entry 9 database-menu-restore
wait_for "^Restore Database"
sleep 0.5
shot restore-dialog
window_keys "^Restore Database" Return
# The breeds and the titles are offered first, each kept; then the herd's file is replaced.
answer_box restore-breeds-question alt+n
answer_box restore-titles-question alt+n
answer_box restore-overwrite-question alt+y
answer_box restore-kept-previous Return
settle
sleep 1
shot herd-restored
show_cavy cavy-restored
ls -l "$road_home" >"$shots/restored-folder.txt"
if ! cmp -s "$road_home/Herd.vdb" "$road_home/backups/Herd.bak"; then
    echo "The restored herd differs from its backup." >&2
    exit 1
fi

database_entry 10 database-menu-test-backup
wait_for "^Test Backup Database"
sleep 0.5
shot test-backup-dialog
window_keys "^Test Backup Database" Return
answer_box test-backup-result Return
