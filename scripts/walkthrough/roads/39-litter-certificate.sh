# The matings' printed outputs: the litter certificate of the first mating (the Display menu's twelfth
# entry, a submenu, its first form) shown and printed through Form > Print into a PDF whose page is
# pictured; then the mating predictions (five up from New Form, a submenu, its first form) shown.
start_on_herd
show_matings
shot matings
if display_form 689 top 12 mating-litter-certificate submenu; then
    # The form takes the keys once clicked (on its heading, which leads nowhere).
    xdotool mousemove 965 217 click 1
    sleep 0.5
    print_form_to_pdf "$road_home/Litter Certificate.pdf" mating-litter-certificate
fi
display_form 689 bottom 5 mating-predictions submenu || true
