# Configure > Advanced > Field Names... of the cavies: the name of the first user field edited in place
# (F2 on its Name cell), OK, and the dialog opened again with the new name.
start_on_herd
widen_list
field_names() {
    main_keys alt+c
    sleep 0.5
    xdotool key Up Right
    sleep 0.5
    xdotool key f
    wait_for "^Field Names"
    sleep 0.5
    focus_on '^Field Names'
}
main_keys ctrl+a
sleep 1
field_names
shot herd-field-names
xdotool key Right F2
sleep 0.3
xdotool type --delay 10 "Coat length"
shot herd-field-names-in-edit
xdotool key Return
sleep 0.3
xdotool key Tab Return
sleep 1
field_names
shot herd-field-names-again
xdotool key Escape
