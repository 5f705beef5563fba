# Database > Import > Text File (CSV) > Cavies into the first start's empty database, in automatic mode,
# of a CSV file of 100,000 cavies in Cyrillic letters, each naming the sire Max with a note for him, after
# a first line that gives Max his own note: automatic mode keeps what Max holds, so Import Summary lists
# every note not written, and every name stored in its Latin spelling, some 200,000 lines. The window
# pictured as it opens, then at its last line (Tab into the list, End), then Copy, and Save... into a
# file whose lines are counted against the window's (the message, a blank line, the list).
start_program
import_csv="$road_home/Kits.csv"
summary_file="$road_home/Import summary.txt"
{
    printf '%s\n' 'Name,Sire,Sire Notes' 'Пип,Max,his own note'
    seq 100000 | awk '{ printf "Жора %d,Max,seen at the show %d\n", $1, $1 }'
} >"$import_csv"
if open_text_import; then
    sleep 0.5
    if new_text_import_layout "Kits CSV" Name "Sire, Name" "Sire, Notes"; then
        keep_text_import_layout
    fi
    type_text_import_file "$import_csv"
    sleep 0.5
    focus_on "^Import Records From Text File"
    xdotool key Return
    # A hundred thousand cavies take a while; a message box on the way is pictured and answered.
    for _ in $(seq 300); do
        xdotool search --onlyvisible --name '^Import Summary$' >/dev/null 2>&1 && break
        if xdotool search --onlyvisible --name '^Pellidor Cavy$' >/dev/null 2>&1; then
            answer_boxes long-summary-message Return
        fi
        sleep 1
    done
    if appears '^Import Summary$' 5; then
        sleep 0.5
        shot long-summary
        window_keys '^Import Summary$' Tab End
        sleep 0.5
        shot long-summary-end
        window_keys '^Import Summary$' alt+c
        sleep 0.5
        window_keys '^Import Summary$' alt+s
        if appears "^Save" 10; then
            sleep 0.5
            focus_on "^Save"
            xdotool key ctrl+a
            xdotool type --delay 5 "$summary_file"
            xdotool key Return
            sleep 2
        fi
        if [ -f "$summary_file" ]; then
            echo "     the saved summary has $(wc -l <"$summary_file") lines, $(wc -c <"$summary_file") bytes"
            head -c 2000 "$summary_file" >"$shots/saved-summary-start.txt"
            tail -c 2000 "$summary_file" >"$shots/saved-summary-end.txt"
        else
            echo "'Import summary.txt' was not saved" >>"$shots/missed.txt"
        fi
        window_keys '^Import Summary$' Return
        sleep 1
    fi
fi
escape_windows "^Import .*Field" "^New Import Layout" "Import Layouts" "^Import Records From Text File"
main_keys Escape ctrl+a
sleep 1.5
shot imported-kits
