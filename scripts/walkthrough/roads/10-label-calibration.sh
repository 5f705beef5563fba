# The label configuration's properties from Configure > Printer/Paper Configurations (its rows sorted, the
# labels second): OK asks to calibrate, Yes first on labels; Yes opens Calibrate Printer on the PDF
# stand-in, whose Cancel keeps the properties open; Cancel there, then the list closed.
start_on_herd
widen_list
main_keys alt+c
sleep 0.5
xdotool key p
wait_for "^Configure Printer/Paper Configurations"
sleep 0.5
focus_on '^Configure Printer/Paper'
xdotool key Home Down
sleep 0.3
xdotool key alt+u
wait_for "'Default-Labels' Printer/Paper"
sleep 0.5
shot herd-printer-paper-labels
focus_on "'Default-Labels' Printer/Paper"
xdotool key Return
wait_for "^Pellidor Cavy$"
sleep 0.5
shot herd-calibration-question
focus_on '^Pellidor Cavy$'
xdotool key Return
wait_for "^Calibrate Printer"
sleep 0.5
shot herd-calibrate-printer
focus_on '^Calibrate Printer'
xdotool key Escape
sleep 0.5
focus_on "'Default-Labels' Printer/Paper"
xdotool key Escape
sleep 0.5
focus_on '^Configure Printer/Paper'
xdotool key Escape
