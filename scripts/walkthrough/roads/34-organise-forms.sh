# Form > Organise Forms over the cavies' forms: the form shown duplicated as "Show Card" (Duplicate...,
# the name typed over the proposed "Copy of ..."), then renamed "Show Card 2026" (Rename...), OK.
start_on_herd
main_keys Escape ctrl+a
sleep 1.5
main_keys alt+o
sleep 0.5
xdotool key o
wait_for "Forms$"
sleep 0.5
shot organise-forms
focus_on "Forms$"
xdotool key alt+d
if appears "^Duplicate Form"; then
    sleep 0.3
    focus_on "^Duplicate Form"
    xdotool key ctrl+a
    xdotool type --delay 10 "Show Card"
    xdotool key Return
    sleep 1
fi
focus_on "Forms$"
xdotool key alt+r
if appears "^Rename Form"; then
    sleep 0.3
    focus_on "^Rename Form"
    xdotool key ctrl+a
    xdotool type --delay 10 "Show Card 2026"
    shot organise-forms-rename
    xdotool key Return
    sleep 1
fi
shot organise-forms-renamed
window_keys "Forms$" Return
sleep 1.5
shot organise-forms-chosen
