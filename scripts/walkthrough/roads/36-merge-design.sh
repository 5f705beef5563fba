# Merge fields designed in place: a merge form for the cavies (Form > New Form, a Document Form named
# "Merge Design" of the "Merge" kind), Form > Design Mode, then on the page (the form view's half of the
# window, right of the list) a Ctrl drag making an item through the Merge Field window (Id "Judge"),
# pictured with its tracker; a second one ("Class") below it; a Shift-click back on the first (both
# selected, pictured); the right button's menu on the first, opened on "Align Merge Fields" (pictured);
# Delete, its first question pictured and answered No to all (Tab from the default No, then Space); and
# Design Mode left without keeping the changes. The merge dialogs as their templates draw them.
start_on_herd
merge_item() { # Ctrl drag from $1,$2 to $3,$4 on the screen, the new item named $5
    xdotool mousemove "$1" "$2" keydown ctrl mousedown 1
    sleep 0.3
    xdotool mousemove "$((($1 + $3) / 2))" "$((($2 + $4) / 2))"
    sleep 0.2
    xdotool mousemove "$3" "$4"
    sleep 0.3
    xdotool mouseup 1 keyup ctrl
    if appears "^Merge Field$"; then
        sleep 0.5
        focus_on "^Merge Field$"
        xdotool type --delay 20 "$5"
        xdotool key Return
        sleep 1.5
    fi
}
main_keys Escape ctrl+a
sleep 1
main_keys alt+o
sleep 0.5
xdotool key n
wait_for "^New Form"
sleep 0.5
focus_on "^New Form"
xdotool key alt+d Tab
xdotool type --delay 20 "Merge Design"
xdotool key Return
sleep 1
focus_on "^New Form"
xdotool key alt+c Tab Home m Return
if appears "^Configure Form|Form Wizard$"; then
    sleep 0.5
    focus_on "^Configure Form|Form Wizard$"
    xdotool key Return
fi
answer_design_mode_note
sleep 2
close_other_windows
toggle_design_mode
sleep 1.5
if shows_up "^Pellidor Cavy$" 2; then
    focus_on "^Pellidor Cavy$"
    xdotool key Return
    sleep 0.5
fi
merge_item 760 300 960 340 Judge
shot merge-design-new-item-tracker
merge_item 760 400 960 440 Class
xdotool mousemove 800 320 keydown shift click 1 keyup shift
sleep 1
shot merge-design-two-selected
xdotool mousemove 800 320 click 3
sleep 1
# The menu's own entries end with the merge commands: Align Merge Fields is the second from the end
# (Up from no entry takes the last).
xdotool key Up Up Right
sleep 1
shot merge-design-context-menu-align
# Two Escapes close the submenu and the menu; a third would reach the form and clear its selection.
xdotool key Escape Escape
sleep 0.5
# Delete goes to the main window; when the form does not have the keys, the same command is taken from
# the first item's context menu (Delete Merge Field(s), fourth from its foot past an entry that is off).
main_keys Delete
if ! shows_up "^Pellidor Cavy$" 3; then
    shot merge-design-delete-key-not-taken
    xdotool mousemove 800 320 click 3
    sleep 1
    xdotool key Up Up Up Up
    sleep 0.3
    shot merge-design-context-menu-delete
    xdotool key Return
fi
if appears "^Pellidor Cavy$" 3; then
    sleep 0.5
    shot merge-design-delete-question
    focus_on "^Pellidor Cavy$"
    xdotool key Tab space
    sleep 1
fi
answer_boxes merge-design-layout Return
shot merge-design-kept-after-no-to-all
toggle_design_mode
if shows_up "^Pellidor Cavy$" 3; then
    focus_on "^Pellidor Cavy$"
    xdotool key alt+n
    sleep 1
fi
close_other_windows
draw_dialogs 499 653
