# A pedigree certificate of the cavies: Form > New Form, named and made as a Pedigree (the kind found by
# its letter); the pedigree wizard's Layout page with its preview, Next to its Details page, Finish; then
# the new certificate in the forms area. The pedigree dialogs (808, 809, 861 to 863) as their templates
# draw them.
start_on_herd
widen_list
new_form_by_wizard "Certificate" p "^Pedigree.*Wizard" herd-pedigree || true
escape_windows "^Pedigree.*Wizard" "^New Form"
draw_dialogs 808 809 861 862 863
