# Database > Import > Text File (CSV) > Cavies into the first start's empty database, in automatic mode
# (the dialog's default), of a CSV file an older program wrote in Windows-1252: "Zeus" whose note begins
# with a stray control character, "Max" and "Rex" parted by a vertical tab (a line break inside a field)
# with a note of two lines parted the same way, and "Ada" whose note "café" ends the file in a DOS end
# mark. The summary lists the stray character's value by record and field, stored with "?", and its list's
# own menu opens on the right button; the cavy list shows "Max Rex" and "Ada". Then the same dialog with a
# picture chosen in place of a CSV file: the import is refused with a message that names the file and says
# it is not a text file.
start_program
import_csv="$road_home/Older program.csv"
printf 'Name,Notes\r\nZeus,\001bella\r\nMax\013Rex,first line\013second line\r\nAda,caf\351\032' >"$import_csv"
picture="$road_home/Photo.csv"
cp resources/bitmaps/toolbar_small.bmp "$picture"
if open_text_import; then
    sleep 0.5
    if new_text_import_layout "Older CSV" Name Notes; then
        keep_text_import_layout
    fi
    type_text_import_file "$import_csv"
    sleep 0.5
    shot import-stray-dialog
    focus_on "^Import Records From Text File"
    xdotool key Return
    sleep 2
    answer_boxes import-stray-summary Return
    # The list's own menu, by the right button: Copy greyed while nothing is selected, and Select All.
    if shows_up '^Import Summary$' 3; then
        sleep 0.5
        xdotool mousemove 600 420 click 3
        sleep 0.7
        shot import-stray-summary-menu
        xdotool key Escape
        sleep 0.5
    fi
    answer_import_summary import-stray-summary-list
fi
escape_windows "^Import .*Field" "^New Import Layout" "Import Layouts" "^Import Records From Text File"
main_keys Escape ctrl+a
sleep 1.5
shot imported-cavies
if open_text_import; then
    sleep 0.5
    type_text_import_file "$picture"
    sleep 0.5
    focus_on "^Import Records From Text File"
    xdotool key Return
    sleep 2
    answer_boxes import-picture-refused Return
fi
escape_windows "^Importing" "^Import Records From Text File"
