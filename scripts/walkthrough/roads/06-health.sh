# The vet visits and the vaccinations, each chosen in the Go to menu by the place of its item (the
# cavies' word shares the vaccinations' letter), each list with a record opened by a double click; and
# the two General pages as their templates draw them, empty.
start_on_herd
widen_list
health() {
    open_menu 289
    xdotool mousemove 330 "$1" click 1
    sleep 1.5
    shot "herd-$2-list"
    xdotool mousemove 100 207 click --repeat 2 1
    wait_for "^$3 Record Details"
    sleep 0.5
    shot "herd-$2-record"
    focus_on "^$3 Record Details"
    xdotool key Escape
    sleep 0.5
}
health 112 vet Vet
health 93 vaccination Vaccination
draw_dialogs 889 853
