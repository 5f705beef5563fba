# The cavies' Display menu, by the place of its button over the forms area (beside the wide list): the
# forms sorted by name, each type's forms in a submenu of its own. Then a cavy's Record Details document
# form: the Display menu's Record Details submenu (its fourteenth entry) and that submenu's second entry,
# "All Details"; the form at "All Pages" (the zoom list's last choice), its context menu on a right click
# over the form, and "Page Width" chosen again (three choices up). Clicks by place. The current cavy is
# one added first, so that the form has a date created to show.
start_on_herd
widen_list
main_keys Escape ctrl+a
sleep 1.5
# A cavy added first (Record > Add Record), so that the form has its date and time created to show;
# its sex left unknown, as the question that OK asks (once) agrees.
main_keys alt+r
sleep 0.5
xdotool key Return
wait_for "^New "
sleep 0.5
xdotool type --delay 10 "Zephyr Test"
xdotool key Return
sleep 1.5
shot herd-cavy-sex-question
xdotool mousemove 699 424 click 1
sleep 1.5
shot herd-cavy-added
xdotool mousemove 933 104 click 1
sleep 1
shot herd-animal-display-menu
xdotool key Escape
sleep 0.5
xdotool mousemove 934 104 click 1
sleep 1
shot herd-display-menu
for _ in $(seq 14); do xdotool key Down; done
xdotool key Right
sleep 0.8
xdotool key Down
sleep 0.3
shot herd-display-record-details-all-details
xdotool key Return
sleep 2
xdotool mousemove 1228 129 click 1
sleep 0.8
xdotool key End Return
sleep 2
shot herd-record-details-all-pages
xdotool mousemove 1060 300 click 3
sleep 1
shot herd-record-details-context-menu
xdotool key Escape
sleep 0.5
xdotool mousemove 1228 129 click 1
sleep 0.8
xdotool key Up Up Up Return
sleep 2
shot herd-record-details-page-width
# At 200% (eleven choices up), where the labels can be read: each is the field's name, "Date Record
# Created:" among them.
xdotool mousemove 1228 129 click 1
sleep 0.8
for _ in $(seq 11); do xdotool key Up; done
xdotool key Return
sleep 2
shot herd-record-details-200
