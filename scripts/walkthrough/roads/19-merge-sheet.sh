# A merge form for the cavies: Form > New Form, a Document Form named "Merge Sheet", the "Merge" kind
# chosen by its first letter in the kinds list (the cavies' only kind beginning with "m"), "2 pages" in
# its Configure Form window, then the new form pictured. Then the form in design mode: Form > Design
# Mode, a double click on the page for the merge box's properties, which open on their Merge Fields page;
# Add... (the button after the list) with the Merge Field window given the Id "CavyName" and the cavies'
# "Name" as its Source (typed, as the list jumps), pictured; OK on both, the item pictured on the page;
# Design Mode again with its question answered Yes; then the form with the name in place.
start_on_herd
widen_list
main_keys Escape ctrl+a
sleep 1
main_keys alt+o
sleep 0.5
xdotool key n
wait_for "^New Form"
sleep 0.5
focus_on "^New Form"
xdotool key alt+d Tab
xdotool type --delay 20 "Merge Sheet"
xdotool key Return
sleep 1
focus_on "^New Form"
xdotool key alt+c Tab Home m
sleep 0.5
shot herd-new-merge-form-kind
xdotool key Return
if appears "^Configure Form|Form Wizard$"; then
    sleep 0.5
    focus_on "^Configure Form|Form Wizard$"
    xdotool key Down
    sleep 0.3
    shot herd-new-merge-form-pages
    xdotool key Return
fi
answer_design_mode_note
sleep 2
shot herd-new-merge-form
escape_windows "^Configure Form|Form Wizard$" "^New Form"
main_keys Escape ctrl+a
sleep 1.5
shot herd-cavies-with-merge-sheet

close_other_windows
main_keys Escape ctrl+a
sleep 1
toggle_design_mode
sleep 1.5
if shows_up "^Pellidor Cavy$" 2; then
    focus_on "^Pellidor Cavy$"
    xdotool key Return
    sleep 0.5
fi
shot merge-design-mode
if box_properties 1000 600; then
    sleep 0.5
    shot merge-fields-page
    focus_on "$box_window"
    xdotool key Tab space
    if appears "^Merge Field$"; then
        sleep 0.5
        focus_on "^Merge Field$"
        xdotool type --delay 20 "CavyName"
        xdotool key Tab
        xdotool type --delay 50 "Name"
        sleep 0.5
        shot merge-field-cavy-name
        xdotool key Return
        sleep 1
    fi
    shot merge-fields-page-added
    # OK by its place: the Add button keeps the focus, and Return would add another.
    click_ok "$box_window"
    sleep 1
fi
escape_windows "^Merge Field$" "$box_window"
sleep 1
shot merge-design-with-name
toggle_design_mode
sleep 1
if shows_up "^Pellidor Cavy$" 3; then
    shot merge-design-mode-keep-question
    focus_on "^Pellidor Cavy$"
    xdotool key alt+y
    sleep 1.5
fi
shot merge-form-with-name
