# Form > New Form: a Document Form "Ancestors 6 G" made with the "Ancestors" type (taken by its first
# letter after "Agreement", the first type of the sorted list), whose Configure Form window is given 6
# generations; the new form then shows the ancestors report of the current cavy. Its one box, the
# report's text, in design mode: a double click on the page for the box's properties, which open on the
# Contents page; Cancel, and Design Mode again.
start_on_herd
main_keys Escape ctrl+a
sleep 1.5
main_keys alt+o
sleep 0.5
xdotool key n
wait_for "^New Form"
sleep 0.5
focus_on "^New Form"
xdotool key alt+d Tab
xdotool type --delay 20 "Ancestors 6 G"
xdotool key Return
sleep 1
focus_on "^New Form"
xdotool key alt+c Tab Home a
sleep 0.5
shot herd-new-ancestors-form-kind
xdotool key Return
if appears "^Configure Form|Wizard$"; then
    sleep 0.5
    focus_on "^Configure Form|Wizard$"
    xdotool key alt+g ctrl+a
    xdotool type --delay 20 "6"
    sleep 0.3
    shot herd-new-ancestors-form-generations
    xdotool key Return
fi
answer_boxes herd-new-ancestors-form-prompt Return
sleep 2
shot herd-new-ancestors-form
toggle_design_mode
sleep 1.5
answer_boxes herd-ancestors-design-mode-prompt Return
if box_properties 1000 600; then
    sleep 0.5
    shot herd-ancestors-contents-page
    window_keys "$box_window" Escape
    sleep 0.5
fi
toggle_design_mode
sleep 1
answer_boxes herd-ancestors-design-mode-end alt+n
