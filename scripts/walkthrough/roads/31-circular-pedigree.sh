# A circular pedigree on an animal of the generated herd: Form > New Form, named and made as a Circular
# Pedigree (the kind first under "c"), its wizard's Layout page with its preview, Next to its Details
# page, Finish, and the new chart in the forms area. The circular pedigree dialogs (827 to 829) as their
# templates draw them.
start_on_herd
new_form_by_wizard "Circular" c "^Circular Pedigree.*Wizard" herd-circular-pedigree || true
close_other_windows
draw_dialogs 827 828 829
