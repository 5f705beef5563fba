# A contact's ready-made label: the contacts, their Display menu (a submenu for each type of form,
# sorted by name: Cavies, Envelope, Label, Letter, Record Details), the Label submenu's first form chosen
# by keys, then Form > Print into a PDF file, whose first page is drawn.
start_on_herd
widen_list
show_contacts
xdotool mousemove 529 104 click 1
sleep 1
shot herd-contact-display-menu
xdotool key Down Down Down Right
sleep 0.8
shot herd-contact-display-label
xdotool key Return
sleep 1.5
shot herd-contact-label-form
print_form_to_pdf "$road_home/Label.pdf" herd-contact-label
