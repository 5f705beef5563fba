# The certificates of a deep herd printed to PDF: a cavy with eight known generations behind it (typed
# into the list's Find box), its Display menu's Pedigree submenu pictured, the "5 G Bracketed, Logo,
# Inbreeding" pedigree shown and printed through Form > Print; then the first mating's litter
# certificate (the twelfth entry of the matings' Display menu) shown and printed. Each PDF's first page
# is drawn beside the pictures: every generation filled, every name whole.
start_on_herd
widen_list
main_keys Escape
sleep 1
xdotool mousemove 470 148 click 1
sleep 0.5
xdotool type --delay 60 "Glenwick Willow Caramel"
xdotool key Return
sleep 1.5
shot deep-cavy
# The cavies' Display menu, then its Pedigree submenu (the thirteenth entry).
xdotool mousemove 933 104 click 1
sleep 1
shot deep-display-menu
for _ in $(seq 13); do xdotool key Down; done
xdotool key Right
sleep 0.8
shot deep-pedigree-submenu
# "5 G Bracketed, Logo, Inbreeding", the submenu's fifteenth entry.
for _ in $(seq 14); do xdotool key Down; done
sleep 0.3
shot deep-five-generation-entry
xdotool key Return
sleep 3
shot deep-five-generation-certificate
print_form_to_pdf "$road_home/Five Generations.pdf" deep-five-generation-certificate
show_matings
# The matings' Display menu (its button beside the narrower list), its twelfth entry's first form.
settle
xdotool mousemove 689 104 click 1
sleep 1
for _ in $(seq 12); do xdotool key Down; done
xdotool key Right
sleep 0.8
shot deep-litter-certificate-menu
xdotool key Return
sleep 3
shot deep-litter-certificate
print_form_to_pdf "$road_home/Litter Certificate.pdf" deep-litter-certificate
