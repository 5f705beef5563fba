# A new form for the matings: Form > New Form, named and made as a Custom Form, whose wizard's layout
# tree is searched by typing for the sire's ancestors; the new form then shows the chart of the
# selected mating's sire in the forms area.
start_on_herd
widen_list
show_matings
main_keys alt+o
sleep 0.5
xdotool key n
wait_for "^New Form"
sleep 1
xdotool mousemove 657 405 click 1
xdotool type "Sire Ancestors"
shot mating-new-form
# Next, then the Custom Form kind and Continue. The kinds are sorted and more of them have layouts as
# the form types come: the kind is chosen by the first letter of its name, from the top of the list
# ("c" is Custom Form), given twice as the first may come before the list has the keys.
xdotool mousemove 674 554 click 1
sleep 1.5
xdotool mousemove 513 291 click 1
sleep 0.3
xdotool key Home c
sleep 0.3
xdotool key Home c
sleep 0.3
shot mating-new-form-kind
xdotool mousemove 674 554 click 1
wait_for "^Custom Form Wizard"
sleep 1.5
xdotool mousemove 504 449 click 1
sleep 0.3
xdotool type --delay 50 "Sire's Ancestors"
sleep 1.5
shot mating-custom-form-wizard
xdotool mousemove 692 553 click 1
answer_design_mode_note
sleep 2
shot mating-sire-ancestors-form
