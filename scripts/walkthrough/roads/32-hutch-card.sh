# A hutch card on an animal of the generated herd: Form > New Form, named and made as a Hutch Card (the
# kind under "h"), its wizard's Layout page with its preview, Next to its Details page, Finish, and the
# new card in the forms area, printed through Form > Print on "Default-Labels" into a PDF file whose
# first page is drawn. The hutch card dialogs (420, 421) as their templates draw them.
start_on_herd
if new_form_by_wizard "Cage" h "^Hutch Card.*Wizard" herd-hutch-card; then
    print_form_to_pdf "$road_home/Hutch Card.pdf" herd-hutch-card
fi
close_other_windows
draw_dialogs 420 421
