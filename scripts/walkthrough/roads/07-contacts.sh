# The contacts, one of them opened, and its titles dialog from the button at the foot of its page.
start_on_herd
widen_list
show_contacts
shot herd-contacts-list
xdotool mousemove 100 207 click --repeat 2 1
wait_for "^Contact Details"
sleep 0.5
shot herd-contact-record
xdotool mousemove 831 559 click 1
wait_for "^Configure Contact Titles"
sleep 0.5
shot herd-contact-titles
focus_on "^Configure Contact Titles"
xdotool key Escape
sleep 0.5
focus_on "^Contact Details"
xdotool key Escape
