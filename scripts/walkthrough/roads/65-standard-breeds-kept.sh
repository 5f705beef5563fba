# Configure > Breeds (the menu's seventh entry) after a first start, its introduction read and closed:
# the standard Golden Agouti, first in the list sorted by breed, given a gestation period of 70 days and
# its variety emptied through its Breed Details window, and OK'd, which makes it the breeder's own
# (blue). Then the Add button's Additional Standard Breeds, every group picked as at the first start:
# the message says that the breeder's own breed matched a standard one and was kept, only its empty
# fields filled in. The list is OK'd and opened again: the Golden Agouti keeps its 70 days and has its
# variety back, in the list's details and in its own window.
start_program

# Configure > Breeds, the list pictured as $1.
configure_breeds() {
    main_keys Escape alt+c
    sleep 0.5
    xdotool key Down Down Down Down Down Down Return
    wait_for "^Configure Breeds"
    close_breeds_introduction
    settle
    shot "$1"
}
# The list's introduction, which comes over it titled like it, read and closed.
close_breeds_introduction() {
    local windows
    for _ in $(seq 50); do
        windows=$(xdotool search --onlyvisible --name "^Configure Breeds$" 2>/dev/null) || true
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
# The selected breed's window, by the list's Update button at its place, pictured as $1.
update_breed() {
    click_in "^Configure Breeds" 304 49 345 236
    wait_for "^Breed Details"
    settle
    shot "$1"
}
# A click on the box at $1,$2 of the centred Breed Details window, its text replaced by $3.
replace_text() {
    xdotool mousemove "$1" "$2" click 1
    sleep 0.3
    xdotool key ctrl+a BackSpace
    [ -z "$3" ] || xdotool type --delay 20 "$3"
}

configure_breeds breeds-list
update_breed golden-agouti-as-standard
replace_text 640 291 ""
replace_text 555 506 70
shot golden-agouti-changed
window_keys "^Breed Details" Return
sleep 1
settle
shot golden-agouti-own

# Add > Additional Standard Breeds, the menu's third entry.
click_in "^Configure Breeds" 304 31 345 236
sleep 1
xdotool key Down Down Down
sleep 0.3
shot add-menu
xdotool key Return
answer_first_use_options "^Pellidor Cavy$" additional-breeds-options
answer_box own-breed-kept
settle
shot breeds-added

# Saved with the list's OK, and the list opened again.
click_in "^Configure Breeds" 304 186 345 236
sleep 1
configure_breeds breeds-list-again
update_breed golden-agouti-kept
window_keys "^Breed Details" Escape
sleep 0.5
window_keys "^Configure Breeds" Escape
