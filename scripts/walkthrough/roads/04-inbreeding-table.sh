# The inbreeding table, chosen by typing in the open View list over the widened animal list.
start_on_herd
widen_list
xdotool mousemove 300 127 click 1
sleep 0.8
xdotool type --delay 10 "Inb"
xdotool key Return
sleep 1.5
shot herd-inbreeding-table
