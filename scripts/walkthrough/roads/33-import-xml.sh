# Database > Import > XML into the first start's empty database: a small file in the shape Database >
# Export > XML writes (three cavies, one with a breeder's contact, one with a note of two lines, one with
# a registration and a date of birth in words that no field reads, and a contact with an address)
# imported in manual mode (the dialog, the Importing window, Add All), the summary that names the date
# left empty, and the cavy list afterwards. The dialog and its options as their templates draw them.
start_program
xml_file="$road_home/Interchange.xml"
printf '%s\r\n' "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>" \
    "<vozu version='2' source='pellidor' description='Three of the herd'>" "<data>" "<t tid='1'>" \
    "<record><f fid='500'>Meadow Rex</f><f fid='502'>1</f><f fid='509'>20230415</f><g><f fid='630'>Mrs Ann Breeder</f><f fid='631'>Mrs</f><f fid='632'>Ann</f><f fid='633'>Breeder</f></g></record>" \
    "<record><f fid='500'>Meadow Bella</f><f fid='502'>0</f><f fid='509'>20230501</f><f fid='804'>Calm &amp; friendly&#013;Good mother</f></record>" \
    "<record><f fid='500'>Meadow Pip</f><f fid='502'>1</f><f fid='506'>Meadow Rex</f><f fid='507'>Meadow Bella</f><f fid='509'>2 JAN 2024</f><g><f fid='530'>R-1</f><f fid='532'>20240102</f></g></record>" \
    "</t>" "<t tid='2'>" "<record><f fid='201'>Mrs Ann Breeder</f><g><f fid='206'>1 High St</f><f fid='209'>Leeds</f><f fid='210'>West Yorks</f><f fid='212'>LS1</f></g></record>" \
    "</t>" "</data>" "</vozu>" >"$xml_file"
if open_import_entry "^Import XML"; then
    sleep 0.5
    focus_on "^Import XML"
    xdotool key alt+f ctrl+a
    xdotool type --delay 5 "$xml_file"
    # Manual mode, so that the Importing window waits to be pictured.
    click_in "^Import XML" 12 50 290 108
    sleep 0.5
    shot import-xml-dialog
    focus_on "^Import XML"
    xdotool key Return
    run_import_window import-xml
fi
draw_dialogs 903 904
