# The vet visits and the vaccinations, each chosen in the Go to menu, each list with a record opened by
# a double click; and the two General pages as their templates draw them, empty.
start_on_herd
widen_list
health() {
    go_to "$1"
    shot "herd-$2-list"
    xdotool mousemove 100 207 click --repeat 2 1
    wait_for "^$3 Record Details"
    sleep 0.5
    shot "herd-$2-record"
    focus_on "^$3 Record Details"
    xdotool key Escape
    sleep 0.5
}
health 4 vet Vet
health 3 vaccination Vaccination
draw_dialogs 889 853
