# Database > Import > Text File (CSV) > Cavies into the first start's empty database, of a CSV file saved
# as UTF-8, as every program on Linux writes text: "Zürich Bramble" with "café au lait" for notes,
# "Łucja Wiśniewska" with "żółta", and two cavies named in Cyrillic ("Борис", "Гриша Малый"). A layout
# of Name and Notes is made on the way in the Text File Import Layout dialog; manual mode, so that the
# Importing window shows each record as it will be stored: "Zürich Bramble" as written, then
# "Lucja Wisniewska" in plain letters; Add All, the summary that counts and names the values whose
# letters the program cannot keep (Name and Notes, with their records and stored texts), and the cavy
# list. Places in dialogs are given in dialog units (click_in).
start_program
import_csv="$road_home/Letters.csv"
printf 'Name,Notes\nZ\xc3\xbcrich Bramble,caf\xc3\xa9 au lait\n\xc5\x81ucja Wi\xc5\x9bniewska,\xc5\xbc\xc3\xb3\xc5\x82ta\n' \
    >"$import_csv"
printf '\xd0\x91\xd0\xbe\xd1\x80\xd0\xb8\xd1\x81,\n\xd0\x93\xd1\x80\xd0\xb8\xd1\x88\xd0\xb0 \xd0\x9c\xd0\xb0\xd0\xbb\xd1\x8b\xd0\xb9,\n' \
    >>"$import_csv"
if open_text_import; then
    sleep 0.5
    if new_text_import_layout "Letters CSV" Name Notes; then
        shot import-letters-layout
        keep_text_import_layout
    fi
    type_text_import_file "$import_csv"
    # Manual mode, so that the Importing window waits at each record.
    click_in "^Import Records From Text File" 12 108 290 147
    sleep 0.5
    shot import-letters-dialog
    focus_on "^Import Records From Text File"
    xdotool key Return
    if appears "^Importing"; then
        sleep 1
        # The first record as it will be stored, then Add and the second.
        shot import-letters-first-record
        focus_on "^Importing"
        xdotool key alt+a
        sleep 1.5
        shot import-letters-second-record
        focus_on "^Importing"
        xdotool key alt+l
        sleep 2
        # Add All's question about large files, when it asks.
        if shows_up '^Pellidor Cavy$' 3; then
            shot import-letters-add-all-question
            window_keys '^Pellidor Cavy$' Return
            sleep 2
        fi
    fi
    # The summary, over the Importing window that stays until it is answered.
    answer_boxes import-letters-summary Return
    answer_import_summary import-letters-summary-list
fi
escape_windows "^Import .*Field" "^New Import Layout" "Import Layouts" "^Importing" "^Import Records From Text File"
main_keys Escape ctrl+a
sleep 1.5
shot imported-cavies
