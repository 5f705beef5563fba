# The cavies' ready-made reports, chosen with the forms area's Display button: the Ancestors submenu
# pictured, its "8 G Analysis, By % Of Blood" text report and the first of its Document Forms shown for
# the first cavy of the list; the Descendants submenu's first report; the Inbreeding Analysis submenu's
# "Coefficients To 8 16 24 32 G". The Display button by its place beside the list at its first width;
# entries by their places: Ancestors is the Display menu's second, Descendants its fourth, Inbreeding
# Analysis its eleventh.
start_on_herd
main_keys Escape ctrl+a
sleep 1.5
# The report at $2 down the submenu at $1 of the Display menu (and, when $4 is given, at $4 down the
# submenu at $2), pictured as $3.
show_report() {
    settle
    xdotool mousemove 386 104 click 1
    sleep 1
    for _ in $(seq "$1"); do xdotool key Down; done
    xdotool key Right
    sleep 0.8
    for _ in $(seq "$(($2 - 1))"); do xdotool key Down; done
    if [ -n "${4:-}" ]; then
        xdotool key Right
        sleep 0.8
        for _ in $(seq "$(($4 - 1))"); do xdotool key Down; done
    fi
    sleep 0.3
    shot "$3-menu"
    xdotool key Return
    sleep 3
    shot "$3"
}
show_report 2 3 ancestors-analysis-text
show_report 2 8 ancestors-document-form 1
show_report 4 1 descendants-report
show_report 11 5 herd-inbreeding-coefficients
