# Database > Import > Compuped 4: the three files of a small Compuped 4 database, written by the import
# tests' fixture writer, imported into the first start's empty database in manual mode, and the cavy
# list. The contacts come in a pass of their own before the cavies: each pass's Importing window is
# pictured and takes Add All. The two dialogs as their templates draw them.
start_program
compuped_base="$road_home/Old Herd"
build/release/tools/compupedfiles/pellidor_compuped_files "$compuped_base"
if open_import_entry "^Import Compuped 4$"; then
    sleep 0.5
    focus_on "^Import Compuped 4$"
    xdotool key alt+f ctrl+a
    xdotool type --delay 5 "$compuped_base.crc"
    # Manual mode, so that the Importing windows wait.
    click_in "^Import Compuped 4$" 12 50 300 96
    sleep 0.5
    shot import-compuped-dialog
    focus_on "^Import Compuped 4$"
    xdotool key Return
    for pass in contacts cavies; do
        appears "^Importing" 10 || break
        sleep 1
        shot "import-compuped-$pass-progress"
        focus_on "^Importing"
        xdotool key alt+l
        sleep 2
        answer_boxes "import-compuped-$pass-message" Return
    done
    close_other_windows
    main_keys Escape ctrl+a
    sleep 1.5
    shot import-compuped-cavies
fi
draw_dialogs 848 896
