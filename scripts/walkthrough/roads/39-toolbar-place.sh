# The toolbar's place kept from one start to the next: its gripper dragged off the top into the middle of
# the screen, where it floats; Database > Exit and a new start find it floating there. Then its own handle
# dragged to the left edge of the main window, where it docks upright; after another exit and start it
# is docked there still.
start_on_herd
drag() { # from $1,$2 to $3,$4, in steps, as a hand does
    xdotool mousemove "$1" "$2" mousedown 1
    sleep 0.3
    xdotool mousemove "$((($1 + $3) / 2))" "$((($2 + $4) / 2))"
    sleep 0.3
    xdotool mousemove "$3" "$4"
    sleep 0.3
    xdotool mouseup 1
    sleep 1
}
shot herd-toolbar-docked
drag 16 59 600 420
shot herd-toolbar-floating
exit_program
start_program "$road_home/Herd.vdb"
shot herd-toolbar-floating-after-restart
# Its title bar (across its top) taken to the left edge.
drag 700 398 4 400
shot herd-toolbar-docked-left
exit_program
start_program "$road_home/Herd.vdb"
shot herd-toolbar-docked-left-after-restart
