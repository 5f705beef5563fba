# The stock forms of the cavies: the Form menu, the ready-made pedigree certificates under Pedigree (each
# item by its place) and "4 G With Watermark" shown; then Form > New Form, whose templates list the stock
# forms under their template names ("Pedigree - Custom - ..."); and the fixed-layout kinds' Configure
# Form dialog as its template draws it.
start_on_herd
widen_list
main_keys Escape ctrl+a
sleep 1.5
main_keys alt+o
sleep 1
shot herd-form-menu
xdotool mousemove 300 513
sleep 1
shot herd-form-menu-pedigrees
# By its place in the submenu: keys would reach the main window, not the menu.
xdotool mousemove 640 513 mousemove 640 665 click 1
sleep 2
shot herd-pedigree-4g-watermark
main_keys alt+o
sleep 1
xdotool key n
if appears '^New Form'; then
    sleep 0.5
    shot herd-new-form-templates
    focus_on '^New Form'
    xdotool key Escape
fi
draw_dialogs 566
