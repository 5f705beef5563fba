# Database > Import > Text Pedigree of a pedigree on the clipboard, into the first start's empty
# database: a two-generation pedigree in the importable layout the program prints, as an e-mail reply
# quotes it, is put on the clipboard through the program's own clipboard (typed into the dialog's
# ignore-words box and cut from it, the six words typed back), decoded automatically for two
# generations, the Verify Pedigree window pictured and continued, then the Importing window and the cavy
# list. The dialogs as their templates draw them.
start_program
if open_import_entry "^Import Text Pedigree"; then
    sleep 0.5
    click_in "^Import Text Pedigree" 60 190 330 240
    xdotool key ctrl+a
    type_lines "> +-- CH Amber King, 01/03/2019" "> +-- Copper Prince, 02/05/2021" "> |      +-- Velvet Rose" \
        "> +-- Sunrise Pearl, Sow, 07/01/2023" "> |      +-- Brindle Boy, 03/02/2018" \
        "> +-- Misty Dawn, 04/06/2020" "> +-- unknown"
    xdotool key ctrl+a ctrl+x
    type_lines deadend ignore missing unknown "not known" "no info on"
    xdotool key BackSpace
    click_in "^Import Text Pedigree" 112 75 330 240
    xdotool key ctrl+a
    xdotool type --delay 5 "2"
    sleep 0.5
    shot import-text-pedigree-dialog
    focus_on "^Import Text Pedigree"
    xdotool key alt+i
    if appears "^Verify Pedigree"; then
        sleep 0.5
        shot import-text-pedigree-verify
        # Continue by its place: the pedigree's text box keeps the Return.
        click_in "^Verify Pedigree" 254 226 340 240
    fi
    run_import_window import-text-pedigree
fi
draw_dialogs 850 900
