# Three things of a breeder's first week, each from a known state. A club's GEDCOM file whose cavies carry
# BIRT/DATE lines, one of them an "ABT" date without its day and one written in words, as no GEDCOM date
# is, imported into the first start's empty database: in Import GEDCOM the D.o.B field is added to the
# current import fields and the tag "BIRT|DATE" typed into the GEDCOM Tag box of the field's window, its
# date format left as it starts; the import's summary names the date it could not read, and the cavy list
# afterwards shows each date of birth, the long names of a litter among them. Then, on the generated herd,
# Record Sale from the row menu of a cavy the breeder owns (Mary Parker's), the question about the user's
# own names answered by choosing her, and the sale window; and the row menu of a cavy someone else owns,
# its Record Sale grey and pointed at, for the status bar's prompt that says why it is not offered. Last,
# on a fresh copy of the herd, the first mating's two pups renamed to long names through Record > Update
# Record, and the mating's litter certificate shown and printed to PDF, its page drawn beside the
# pictures: each name whole.
start_program
gedcom_file="$road_home/Club Litters.ged"
{
    printf '0 HEAD\r\n1 SOUR WALKTHROUGH\r\n1 GEDC\r\n2 VERS 5.5\r\n2 FORM LINEAGE-LINKED\r\n1 CHAR ANSI\r\n'
    printf '0 @I1@ INDI\r\n1 NAME Hollinsmead Barnaby\r\n1 SEX M\r\n1 BIRT\r\n2 DATE 14 FEB 2024\r\n'
    printf '0 @I2@ INDI\r\n1 NAME Hollinsmead Clementine\r\n1 SEX F\r\n1 BIRT\r\n2 DATE ABT SEP 2024\r\n'
    printf '0 @I3@ INDI\r\n1 NAME Hollinsmead Cinnamon Toffee Satin Boy\r\n1 SEX M\r\n'
    printf '1 BIRT\r\n2 DATE 21 OCT 2026\r\n'
    printf '0 @I4@ INDI\r\n1 NAME Hollinsmead Primrose Saffron Dalmatian\r\n1 SEX F\r\n'
    printf '1 BIRT\r\n2 DATE 21 OCT 2026\r\n'
    printf '0 @I5@ INDI\r\n1 NAME Hollinsmead Old Tom\r\n1 SEX M\r\n1 BIRT\r\n2 DATE Tuesday, 9th November 2021\r\n'
    printf '0 @F1@ FAM\r\n1 HUSB @I1@\r\n1 WIFE @I2@\r\n1 CHIL @I3@\r\n1 CHIL @I4@\r\n0 TRLR\r\n'
} >"$gedcom_file"
if open_import_entry "^Import GEDCOM"; then
    sleep 0.5
    focus_on "^Import GEDCOM"
    xdotool key alt+f ctrl+a
    xdotool type --delay 5 "$gedcom_file"
    # The available fields' list, then its date of birth by its first letters.
    click_in "^Import GEDCOM" 60 45 360 232
    sleep 0.3
    xdotool type --delay 30 "D.o.B"
    sleep 0.5
    shot club-gedcom-date-of-birth-chosen
    xdotool key alt+a
    if appears "^Import Date Field"; then
        sleep 0.5
        shot club-gedcom-date-field
        focus_on "^Import Date Field"
        click_in "^Import Date Field" 120 14 200 82
        xdotool key ctrl+a
        xdotool type --delay 20 "BIRT|DATE"
        sleep 0.5
        shot club-gedcom-date-tag-typed
        window_keys "^Import Date Field" Return
        sleep 1
    fi
    shot club-gedcom-current-fields
    click_in "^Import GEDCOM" 218 218 360 232
    run_import_window club-gedcom
    widen_list
    shot club-gedcom-dates-of-birth
fi

# The generated herd; the row menu of the first cavy, owned by Mary Parker, on Record Sale (its second
# entry; the menu opened by a click takes Down to its first).
stop_program
start_on_herd
widen_list
xdotool mousemove 100 190 click 3
sleep 1
xdotool key Down Down
sleep 0.5
shot herd-row-menu-record-sale
xdotool key Return
answer_first_sale_names
if appears "Sale$" 10; then
    sleep 0.5
    shot herd-sale
    window_keys "Sale$" Escape
    sleep 1
fi
# The sale is left unrecorded; Mary Parker's name is the user's own from now on. The row menu of the
# third cavy, which someone else owns: Record Sale grey, and pointed at for its prompt.
xdotool mousemove 100 224 click 3
sleep 1
xdotool mousemove 200 250
sleep 0.3
xdotool mousemove 210 251
sleep 1
shot herd-row-menu-sale-not-offered
xdotool key Escape
sleep 0.5

# A fresh copy of the herd for the litter certificate.
stop_program
start_on_herd
widen_list
# The cavy named $1, found by the list's Find box, renamed $2 in its Cavy Details (Record > Update
# Record), the window pictured as $3.
rename_cavy() {
    main_keys Escape
    sleep 0.5
    xdotool mousemove 470 148 click 1
    sleep 0.3
    xdotool key ctrl+a
    xdotool type --delay 40 "$1"
    xdotool key Return
    sleep 1.5
    main_keys alt+r
    sleep 0.5
    xdotool key u
    appears "^Cavy Details" 10 || return 0
    sleep 1
    focus_on "^Cavy Details"
    xdotool key End shift+Home
    xdotool type --delay 5 "$2"
    sleep 0.3
    shot "$3"
    click_ok "^Cavy Details"
    sleep 1.5
    answer_boxes "$3-question" Return
}
# The first mating's pups, as its litter certificate lists them, renamed to names of 44 and 41 characters.
rename_cavy "Ashfield Caramel Ember" "Ashfield Caramel Ember Cinnamon Toffee Satin" herd-pup-renamed
rename_cavy "Ashfield Fawn Hazel" "Ashfield Fawn Hazel Primrose Saffron Roan" herd-second-pup-renamed
shot herd-pups-renamed
show_matings
display_form 689 top 11 mating-long-names-litter-certificate submenu || true
print_form_to_pdf "$road_home/Litter Certificate.pdf" mating-long-names-litter-certificate
