# Pedigrees for the web and for passing on as text, and a contact's list of cavies, each chosen with the
# forms area's Display button. Form > New Form makes an HTML form of the cavies from a stock HTML
# pedigree ("Copy from a template", the Basic Layout of 4 generations, fifth in the list), shown at once
# in front of the document form that showed, and a text form of the matings from the text litter
# pedigree of 3 generations (the list's last but one); Display then shows each (the new form's name is
# last of the cavies' forms, "Litter Tree" six above the matings' New Form). A contact who owns cavies
# shows "Cavies Owned By" as text (the second entry of the Cavies submenu, before its Document Forms
# submenu). Buttons and entries are clicked by their places; the prompts the new forms bring are
# answered. The Display menu's entries are reached by keys (Up from the bottom, Down from the top), not
# by their places, which move as forms are added. The Configure Form dialog of HTML forms as its
# template draws it.
start_on_herd
widen_list
# Form > New Form from the template at $1 down the templates' list, named $2, its layout chosen by the
# keys $3 in the layouts' list, pictured as $4.
new_form_from_template() {
    main_keys alt+o
    sleep 0.5
    xdotool key n
    appears "^New Form" || return 1
    sleep 0.5
    xdotool mousemove 458 "$1" click 1
    xdotool mousemove 657 405 click 1
    xdotool type --delay 10 "$2"
    xdotool mousemove 674 554 click 1
    sleep 1.5
    xdotool key alt+t
    sleep 0.3
    xdotool mousemove 600 410 click 1
    xdotool key $3
    sleep 0.5
    shot "$4"
    xdotool mousemove 674 554 click 1
    sleep 1.5
    # The text form's prompt about its properties; whatever stayed open is closed.
    if shows_up "^Pellidor Cavy$" 3; then
        focus_on "^Pellidor Cavy$"
        xdotool key Return
        sleep 0.5
    fi
    escape_windows "^New Form"
}
main_keys Escape ctrl+a
sleep 1.5
new_form_from_template 344 "Web Pedigree" "Down Down Down Down" herd-new-html-pedigree || true
# Made while a document form showed, the new HTML form is in front at once.
shot herd-new-html-pedigree-shown
# The new HTML form, last of the cavies' forms, just above New Form.
display_form 934 bottom 1 herd-html-pedigree || true
show_matings
new_form_from_template 308 "Litter Tree" "End Up" mating-new-text-litter-pedigree || true
# "Litter Tree", after the Litter submenus, six entries above New Form.
display_form 689 bottom 6 mating-text-litter-pedigree || true
show_contacts
xdotool mousemove 40 241 click 1
sleep 1
# The text kind's "Cavies Owned By", second in the Cavies submenu (the menu's first entry).
display_form 528 top 0 contact-cavies-owned-by submenu 1 || true
draw_dialogs 526
