# Database > Export > XML of three tagged cavies with their breeders' and owners' contacts into the
# road's picture folder, the dialog pictured as it is filled in, and the file checked by xmllint; the
# three are untagged again after. The dialog as its template draws it.
start_on_herd
widen_list
xml_file="$shots/herd-tagged.xml"
main_keys Escape ctrl+a
sleep 1
# The list's first row clicked, so that the list has the keys (the arrow keys move nowhere in a form);
# one key at a time: the list takes each tag before it moves on.
settle
xdotool mousemove 150 190 click 1
sleep 0.5
for key in ctrl+t Down ctrl+t Down ctrl+t; do
    main_keys "$key"
    sleep 0.4
done
database_export 1
if appears "^Export XML"; then
    sleep 0.5
    focus_on "^Export XML"
    xdotool key Tab
    xdotool type --delay 10 "$xml_file"
    # The description edit clicked at its place (dialog units scaled to the window's size).
    click_in "^Export XML" 150 125 300 160
    xdotool type --delay 10 "Three of the herd, with their breeders & owners"
    shot herd-export-xml
    xdotool key Return
    for _ in $(seq 100); do
        [ -e "$xml_file" ] && break
        sleep 0.2
    done
    sleep 0.5
    if [ -e "$xml_file" ]; then
        echo "     herd-tagged.xml: $(grep -c "<f fid='500'>" "$xml_file") cavies and $(grep -c "<f fid='201'>" "$xml_file") contacts, xmllint: $(xmllint --noout "$xml_file" 2>&1 && echo well-formed)"
    else
        echo "     (the XML file was not written)"
        echo "the XML file was not written" >>"$shots/missed.txt"
    fi
    escape_windows "^Export XML"
fi
main_keys Escape
settle
xdotool mousemove 150 224 click 1
sleep 0.5
for key in ctrl+t Up ctrl+t Up ctrl+t; do
    main_keys "$key"
    sleep 0.4
done
shot herd-untagged
draw_dialogs 838
