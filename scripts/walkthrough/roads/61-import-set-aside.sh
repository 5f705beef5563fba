# Database > Import > Text File (CSV) > Cavies into the first start's empty database, in automatic mode
# (the dialog's default), of a CSV file in UTF-8 naming two cavies "Bella 🐹" and "Bella 🐭" and a third,
# "Pip", whose sire is "Bella 🐭". An emoji has no spelling in the program's letters, so both names would
# be stored as "Bella ?": the first is added, the second set aside rather than merged into the first, and
# Pip's link to it left empty rather than made to the first Bella; the summary accounts for every line and
# names the set-aside record and the link by the file's text. Then the cavy list; then the same file in
# manual mode, whose first record matches the stored "Bella ?": the clash question shows the file's
# "Bella 🐹" beside the stored text, and the import is cancelled there.
start_program
import_csv="$road_home/Hamsters.csv"
printf 'Name,Sire\nBella \xf0\x9f\x90\xb9,\nBella \xf0\x9f\x90\xad,\nPip,Bella \xf0\x9f\x90\xad\n' >"$import_csv"
if open_text_import; then
    sleep 0.5
    if new_text_import_layout "Hamsters CSV" Name "Sire, Name"; then
        shot import-set-aside-layout
        keep_text_import_layout
    fi
    type_text_import_file "$import_csv"
    sleep 0.5
    shot import-set-aside-dialog
    focus_on "^Import Records From Text File"
    xdotool key Return
    sleep 2
    answer_boxes import-set-aside-summary Return
    answer_import_summary import-set-aside-summary-list
fi
escape_windows "^Import .*Field" "^New Import Layout" "Import Layouts" "^Import Records From Text File"
main_keys Escape ctrl+a
sleep 1.5
shot imported-cavies
if open_text_import; then
    sleep 0.5
    type_text_import_file "$import_csv"
    # Manual mode, so that the Importing window waits at each record.
    click_in "^Import Records From Text File" 12 108 290 147
    sleep 0.5
    focus_on "^Import Records From Text File"
    xdotool key Return
    if appears "^Importing"; then
        sleep 1
        focus_on "^Importing"
        xdotool key alt+a
        if appears "^Importing Clash"; then
            sleep 0.5
            shot import-clash-file-text
        fi
    fi
fi
escape_windows "^Importing Clash" "^Importing" "^Import Records From Text File"
