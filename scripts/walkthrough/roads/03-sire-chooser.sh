# F2 chooses the sire of the current cavy; a click on the field drops the list of boars, whose names
# share their breeder's prefix and must read whole.
start_on_herd
widen_list
main_keys F2
wait_for "^Select "
sleep 0.5
shot herd-select-sire
select_window=$(xdotool search --onlyvisible --name '^Select ' | head -1)
xdotool windowfocus --sync "$select_window"
xdotool mousemove --window "$select_window" 140 38 click 1
sleep 1
shot herd-sire-picker-list
xdotool key Escape
sleep 0.5
xdotool windowfocus --sync "$select_window"
xdotool key Escape
