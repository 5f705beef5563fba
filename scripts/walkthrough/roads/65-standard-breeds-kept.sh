# Configure > Breeds (the menu's seventh entry) after a first start, its introduction read and closed:
# the standard Golden Agouti, first in the list sorted by breed, given a short breed of the breeder's own
# ("GAg Club", where the table has "GAg"), a gestation period of 70 days and its variety emptied through
# its Breed Details window, and OK'd, which makes it the breeder's own (blue). Then the Add button's
# Additional Standard Breeds, every group picked as at the first start: the message says that the
# breeder's own breed matched a standard one and was kept, only its empty fields filled in. The list is
# OK'd and opened again: there is one Golden Agouti, which keeps its short breed and 70 days and has its
# variety back, in the list's details and in its own window. Then Configure > Cavy Titles (the next
# entry) likewise: the standard Best in Show, first in the list, given the short title "BIS Club" where
# the table has "BIS"; Additional Standard Titles says it was kept, and the list opened again has one
# Best in Show, with the breeder's short title.
start_program

# Configure's entry $1 places down, the list titled like $2, pictured as $3.
configure_list() {
    main_keys Escape alt+c
    sleep 0.5
    for _ in $(seq "$1"); do xdotool key Down; done
    xdotool key Return
    wait_for "$2"
    close_list_introduction "$2"
    settle
    shot "$3"
}
# The list's introduction, which comes over it titled like it on its first opening, read and closed.
close_list_introduction() {
    local windows
    for _ in $(seq 50); do
        windows=$(xdotool search --onlyvisible --name "$1" 2>/dev/null) || true
        if [ "$(wc -l <<<"$windows")" -ge 2 ]; then
            settle
            xdotool windowfocus --sync "$(tail -1 <<<"$windows")"
            xdotool key Return
            sleep 0.5
            return 0
        fi
        sleep 0.1
    done
}
# The list $1's selected record, by its Update button at its place, in its window titled like $2,
# pictured as $3.
update_record() {
    click_in "$1" 304 49 345 236
    wait_for "$2"
    settle
    shot "$3"
}
# A click on the box at $1,$2 of the centred details window, its text replaced by $3.
replace_text() {
    xdotool mousemove "$1" "$2" click 1
    sleep 0.3
    xdotool key ctrl+a BackSpace
    [ -z "$3" ] || xdotool type --delay 20 "$3"
}
# The list $1's Add > Additional Standard Records (the menu's third entry), every group picked, pictured
# as $2-options; the message of the records kept as $2-kept, and the list after as $2-added.
add_standard_records() {
    click_in "$1" 304 31 345 236
    sleep 1
    xdotool key Down Down Down
    sleep 0.3
    shot "$2-add-menu"
    xdotool key Return
    answer_first_use_options "^Pellidor Cavy$" "$2-options"
    answer_box "$2-kept"
    settle
    shot "$2-added"
}
# The list $1 OK'd, which saves it.
keep_list() {
    click_in "$1" 304 186 345 236
    sleep 1
}

breeds="^Configure Breeds$"
configure_list 6 "$breeds" breeds-list
update_record "$breeds" "^Breed Details" golden-agouti-as-standard
replace_text 640 291 ""
replace_text 650 314 "GAg Club"
replace_text 555 506 70
shot golden-agouti-changed
window_keys "^Breed Details" Return
sleep 1
settle
shot golden-agouti-own
add_standard_records "$breeds" breeds
keep_list "$breeds"
configure_list 6 "$breeds" breeds-list-again
update_record "$breeds" "^Breed Details" golden-agouti-kept
window_keys "^Breed Details" Escape
sleep 0.5
window_keys "$breeds" Escape
sleep 0.5

titles="^Configure Titles$"
configure_list 7 "$titles" titles-list
update_record "$titles" "^Cavy Title Details" best-in-show-as-standard
replace_text 695 379 "BIS Club"
shot best-in-show-changed
window_keys "^Cavy Title Details" Return
sleep 1
settle
shot best-in-show-own
add_standard_records "$titles" titles
keep_list "$titles"
configure_list 7 "$titles" titles-list-again
window_keys "$titles" Escape
