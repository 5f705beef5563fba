# Database > Import > Text File (CSV) > Cavies into the first start's empty database: a CSV file in the
# bytes the cavies' export writes (Name and Sex, ";" between them, a heading line, quoted fields with the
# delimiter and quotes inside) read through a layout made on the way in the Text File Import Layout
# dialog (the two fields found by typing their names, the ";" delimiter), in manual mode so that the
# Importing window is pictured, then Add All, which stops at the fifth cavy's sex ("Unsure"): the
# question names record 5 and the Importing window behind it shows record 5; Examine, Add, the
# summary (naming the heading line it skipped) and the cavy list. Places in dialogs are given in dialog
# units (click_in).
start_program
import_csv="$road_home/Cavies.csv"
printf 'Name;Sex\r\n"Smith; Jr";Boar\r\n"Bred by ""Old"" Tom";Sow\r\nMeadow Ada;Sow\r\nMeadow Bob;Boar\r\nMeadow Cal;Unsure\r\n' \
    >"$import_csv"
# Database > Import > Text File (CSV) > Cavies, by the keys of the open Database menu.
open_menu 53
xdotool key Down Down Down Down Down Right
sleep 0.7
xdotool key Right
sleep 0.7
shot import-text-menu
xdotool key Return
sleep 1.5
# The import notice, answered once.
if ! xdotool search --onlyvisible --name "^Import Records From Text File" >/dev/null 2>&1 &&
    notice=$(other_window); then
    shot import-notice
    xdotool windowfocus --sync "$notice"
    xdotool key Return
fi
wait_for "^Import Records From Text File"
sleep 0.5
if new_text_import_layout "Herd CSV" Name Sex; then
    focus_on "^New Import Layout"
    # "Other:" as the delimiter, and ";" in its box.
    click_in "^New Import Layout" 205 189 356 244
    sleep 0.3
    click_in "^New Import Layout" 244 189 356 244
    xdotool key ctrl+a
    xdotool type --delay 20 ";"
    sleep 0.5
    shot import-layout-made
    focus_on "^New Import Layout"
    xdotool key Return
    sleep 1
fi
if xdotool search --onlyvisible --name "Import Layouts" >/dev/null 2>&1; then
    shot import-layouts
    focus_on "Import Layouts"
    xdotool key Return
    sleep 1
fi
type_text_import_file "$import_csv"
# Manual mode, so that the Importing window waits.
click_in "^Import Records From Text File" 12 108 290 147
sleep 0.5
shot import-text-dialog
focus_on "^Import Records From Text File"
xdotool key Return
if appears "^Importing"; then
    sleep 1
    shot import-progress
    focus_on "^Importing"
    xdotool key alt+l
    sleep 2
    # Add All's question about large files, Yes; then the question about the fifth cavy, over the
    # window that shows it; Examine (the choice it starts on), which stops Add All with its count; the
    # record examined, its sex left empty, then Add.
    if shows_up '^Pellidor Cavy$' 5; then
        shot import-add-all-question
        window_keys '^Pellidor Cavy$' Return
        sleep 2
    fi
    if appears "^Import Field Error"; then
        sleep 0.5
        shot import-field-error
        window_keys "^Import Field Error" Return
        sleep 1
        answer_boxes import-add-all-stopped Return
        shot import-record-examined
        focus_on "^Importing"
        xdotool key alt+a
        sleep 2
    fi
fi
# The questions and counts at the end (the program's message boxes, over the Importing window that
# stays up until they are answered), each pictured and answered.
answer_boxes import-message Return
# Whatever a failed step left open is closed, innermost first.
escape_windows "^Import .*Field" "^New Import Layout" "Import Layouts" "^Importing" "^Import Records From Text File"
main_keys Escape ctrl+a
sleep 1.5
shot imported-cavies
