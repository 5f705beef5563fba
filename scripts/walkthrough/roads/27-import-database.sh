# Database > Import > Pellidor into the first start's empty database: a small generated herd saved
# beside it, imported in manual mode (the Importing window pictured, then Add All) and the cavy list.
# The dialog as its template draws it.
start_program
saved="$road_home/Small Herd.vdb"
build/release/tools/dbgen/pellidor_dbgen --animals 100 --seed 2 "$saved" >/dev/null
if open_import_entry "^Import Pellidor Database"; then
    sleep 0.5
    # The file name box, then manual mode.
    click_in "^Import Pellidor Database" 100 24 290 196
    xdotool key ctrl+a
    xdotool type --delay 5 "$saved"
    click_in "^Import Pellidor Database" 12 146 290 196
    sleep 0.5
    shot import-database-dialog
    focus_on "^Import Pellidor Database"
    xdotool key Return
    run_import_window import-database
fi
draw_dialogs 530
