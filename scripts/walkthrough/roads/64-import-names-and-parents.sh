# Database > Import > Text File (CSV) > Cavies into the first start's empty database, in automatic mode,
# of a CSV file in UTF-8 whose sires differ in letters the Latin spelling keeps apart ("Жора" as "Zhora",
# "Зора" as "Zora") or cannot ("王伟" and "王维" both "Wang Wei"), each named by an offspring, and two lines
# for Rex after a line for Max: the first names his sire Max with Max's own note, the second names Zeus
# with a note meant for Zeus. "王维" is set aside and Pup's sire left empty; the second Rex keeps Max (the
# automatic mode keeps what is stored), and Zeus's note is written nowhere, least of all on Max. The summary's counts, then Import Summary naming each line, then the
# cavy list and Max's record with his own note.
start_program
import_csv="$road_home/Sires.csv"
printf '%s\n' 'Name,Sire,Sire Notes' 'Жора,,' 'Зора,,' 'Kit,Зора,' '王伟,,' '王维,,' 'Pup,王维,' \
    'Max,,' 'Rex,Max,his own note' 'Rex,Zeus,meant for Zeus' >"$import_csv"
if open_text_import; then
    sleep 0.5
    if new_text_import_layout "Sires CSV" Name "Sire, Name" "Sire, Notes"; then
        shot import-names-layout
        keep_text_import_layout
    fi
    type_text_import_file "$import_csv"
    sleep 0.5
    focus_on "^Import Records From Text File"
    xdotool key Return
    sleep 2
    answer_boxes import-names-summary Return
    answer_import_summary import-names-summary-list
fi
escape_windows "^Import .*Field" "^New Import Layout" "Import Layouts" "^Import Records From Text File"
main_keys Escape ctrl+a
sleep 1.5
shot imported-sires
