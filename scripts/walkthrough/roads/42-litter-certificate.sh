# The matings' printed outputs as the forms area shows them: the litter certificate of the first mating
# (the Display menu's twelfth entry, a submenu, its first form), every name and date whole; then the
# mating predictions (four up from New Form, a submenu, its first form) under the standard genetics
# configuration a new database selects. (Printed, the certificate is kept among the tests' golden pages.)
start_on_herd
show_matings
shot matings
display_form 689 top 11 mating-litter-certificate submenu || true
display_form 689 bottom 4 mating-predictions submenu || true
