# A new contact typed as "Łucja Wiśniewska": the Ł and the ś, letters the program cannot keep, are
# refused as they are typed, each with a hint beside the box that says which letters the program keeps;
# the boxes hold the other letters. Then the caviary typed as "Ærø Cavies", whose letters it keeps: taken
# as typed, with no hint, and the surname's hint gone with the focus. The contact is left unsaved.
start_on_herd
widen_list
show_contacts
new_record a "^New Contact"
# The forenames box follows the title's.
xdotool key Tab
# Letters beyond the keyboard's go by their key names: typed as text, xdotool drops some on this screen.
xdotool key --delay 20 shift+Lstroke
sleep 0.3
shot forename-letter-refused
xdotool type --delay 5 "ucja"
xdotool key Tab
xdotool type --delay 5 "Wi"
xdotool key --delay 20 sacute
xdotool type --delay 5 "niewska"
sleep 0.3
shot surname-letter-refused
# The caviary's box, by its place in the window.
xdotool mousemove 558 348 click 1
xdotool key --delay 20 shift+AE
xdotool type --delay 5 "r"
xdotool key --delay 20 oslash
xdotool type --delay 5 " Cavies"
sleep 0.3
shot caviary-letters-kept
