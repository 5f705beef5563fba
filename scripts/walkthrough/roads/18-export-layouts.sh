# Configure > Advanced > Text File Export Layouts of the cavies: a new layout "Herd CSV" with Name and Sex
# added (each through its Customise Field window) and the "Other:" delimiter, clicked at its place in
# the dialog (dialog units scaled to the window's size); then Database > Export > Text File (CSV) of all
# the cavies through it, read back by Python's csv module, and Database > Export > Web Database into a
# folder with a "." in its name inside the road's picture folder. The Text File Export Layout and Export
# Web Database dialogs as their templates draw them.
start_on_herd
widen_list
main_keys Escape ctrl+a
sleep 1
main_keys alt+c
sleep 0.5
xdotool key Up Right
sleep 0.5
xdotool key Down Down Return
if appears "Export Layouts"; then
    sleep 0.5
    focus_on "Export Layouts"
    shot herd-export-layouts
    # New... asks the name first, then opens the Text File Export Layout dialog as "New Export Layout".
    xdotool key alt+n
    sleep 1
    xdotool key ctrl+a
    xdotool type --delay 20 "Herd CSV"
    xdotool key Return
    if appears "^New Export Layout"; then
        sleep 0.5
        for field in Name Sex; do
            focus_on "^New Export Layout"
            # The field found by typing its name in the Available Fields list.
            xdotool key alt+v Home
            xdotool type --delay 50 "$field"
            xdotool key alt+a
            sleep 0.8
            # The field's Customise Field window: its own name kept as the heading.
            xdotool key Return
            sleep 0.5
        done
        focus_on "^New Export Layout"
        click_in "^New Export Layout" 30 212 340 256
        sleep 0.5
        click_in "^New Export Layout" 78 211 340 256
        xdotool key ctrl+a
        xdotool type --delay 20 ";"
        sleep 0.5
        shot herd-export-layout-edited
        xdotool key Return
        sleep 0.5
    fi
    if xdotool search --onlyvisible --name "Export Layouts" >/dev/null 2>&1; then
        focus_on "Export Layouts"
        shot herd-export-layouts-added
        xdotool key Return
        sleep 0.5
    fi
fi
herd_csv="$road_home/Herd.csv"
main_keys Escape ctrl+a
sleep 1
database_export 3
if appears "^Export "; then
    sleep 0.5
    focus_on "^Export "
    xdotool key alt+f Tab
    xdotool type --delay 10 "$herd_csv"
    xdotool key Tab Down
    shot herd-export-csv
    xdotool key Return
    for _ in $(seq 50); do
        [ -e "$herd_csv" ] && break
        sleep 0.2
    done
    sleep 0.5
    if [ -e "$herd_csv" ]; then
        python3 - "$herd_csv" <<'PYTHON'
import csv, sys
with open(sys.argv[1], newline="", encoding="cp1252") as f:
    rows = list(csv.reader(f, delimiter=";"))
widths = sorted({len(row) for row in rows})
print(f"     the herd's CSV read back: {len(rows)} rows of {widths} columns, the first two {rows[:2]}")
PYTHON
    else
        echo "     (the herd's CSV was not written)"
        echo "the herd's CSV was not written" >>"$shots/missed.txt"
    fi
fi
web_folder="$shots/web.site"
mkdir -p "$web_folder"
main_keys Escape ctrl+a
sleep 1
database_export 0
if appears "^Export Web Database"; then
    sleep 0.5
    focus_on "^Export Web Database"
    xdotool key Tab
    xdotool type --delay 10 "$web_folder/herd.dbw"
    shot herd-export-web
    xdotool key Return
    for _ in $(seq 100); do
        [ -e "$web_folder/herd.kxw" ] && break
        sleep 0.2
    done
    sleep 0.5
    shot herd-exported-web
    for file in "$web_folder"/herd.*; do
        [ -e "$file" ] && echo "     $(basename "$file"): $(wc -l <"$file") lines"
    done
    escape_windows "^Export Web Database"
fi
draw_dialogs 490 806
