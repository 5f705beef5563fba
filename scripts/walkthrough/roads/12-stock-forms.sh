# The stock forms of the cavies: the Form menu, the ready-made pedigree certificates under Pedigree and
# "4 G With Watermark" shown, each by the menu's keys (Pedigree nine up from the top, round past the
# menu's foot; the certificate the thirteenth of its submenu); then Form > New Form, whose templates
# (its second page) list the stock forms under their template names ("Pedigree - Custom - ...", found
# by typing), closed unmade; and the fixed-layout kinds' Configure Form dialog as its template draws it.
start_on_herd
widen_list
main_keys Escape ctrl+a
sleep 1.5
main_keys alt+o
sleep 1
shot herd-form-menu
xdotool key Up Up Up Up Up Up Up Up Up Right
sleep 1
shot herd-form-menu-pedigrees
xdotool key Down Down Down Down Down Down Down Down Down Down Down Down Return
sleep 2
shot herd-pedigree-4g-watermark
main_keys alt+o
sleep 1
xdotool key n
if appears '^New Form'; then
    sleep 0.5
    # A name, Next, and "Copy from a template", its list found at the custom pedigrees by typing.
    focus_on '^New Form'
    xdotool key alt+d Tab
    xdotool type --delay 20 "Templates"
    xdotool key Return
    sleep 1
    focus_on '^New Form'
    xdotool key alt+t
    sleep 0.5
    xdotool key Tab
    sleep 0.3
    xdotool type --delay 30 "Pedigree - C"
    sleep 0.5
    shot herd-new-form-templates
    focus_on '^New Form'
    xdotool key Escape
fi
draw_dialogs 566
