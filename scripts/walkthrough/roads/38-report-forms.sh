# The cavies' ready-made inbreeding reports, chosen with the forms area's Display button: its
# "Inbreeding Analysis" submenu (the twentieth entry, after the forms of A to H) pictured, then
# "Coefficients To 8 16 24 32 G" (the submenu's fifth) and "Rate Of Inbreeding 2 to 10 G" (its eighth)
# shown for the first cavy of the list.
start_on_herd
main_keys Escape ctrl+a
sleep 1.5
# The report at $1 down the submenu, pictured as $2.
show_inbreeding_report() {
    settle
    xdotool mousemove 221 104 click 1
    sleep 1
    xdotool key Down Down Down Down Down Down Down Down Down Down Down Down Down Down Down Down Down Down Down Down Right
    sleep 0.8
    for _ in $(seq "$(($1 - 1))"); do xdotool key Down; done
    sleep 0.3
    shot "$2-menu"
    xdotool key Return
    sleep 3
    shot "$2"
}
show_inbreeding_report 5 herd-inbreeding-coefficients
show_inbreeding_report 8 herd-inbreeding-rate
