# Windows a new user meets in the first week. Configure > Preferences (Ctrl+E) opens on its Default Logo
# page: the logo text's markup and, beneath it, the text as it prints. In the narrow forms area the
# widened list leaves, the document form's printer line is cut short: the pointer rests on it for its
# tip, which shows it whole. The Work With list opened and left with the pointer on Vet Records; Go To >
# Matings and back to the cavies; the list opened again highlights the cavies, the record type in
# front, and no other.
start_on_herd
widen_list
main_keys ctrl+e
# Preferences is built page by page: on a busy machine it takes its time.
if appears "^Preferences" 20; then
    sleep 1
    shot herd-preferences-logo-text
    focus_on "^Preferences"
    xdotool key Escape
    sleep 0.5
fi
shot herd-narrow-forms-area
xdotool mousemove 1010 128
sleep 3
shot herd-printer-line-tip
# The list once open with the pointer resting on Vet Records, closed unchosen.
xdotool mousemove 150 104 click 1
sleep 1
xdotool mousemove 150 161
sleep 0.5
xdotool key Escape
sleep 0.5
show_matings
go_to 0
xdotool mousemove 150 104 click 1
sleep 1
shot herd-work-with-list
xdotool key Escape
