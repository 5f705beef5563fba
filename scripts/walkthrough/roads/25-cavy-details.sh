# The current cavy's window, opened by a double click on its row. The genotype fields, with Select
# Genotype, are on the Genotype page of the advanced window, which a preference turns on; the standard
# window's "Want More Fields?" says so, and is pictured here.
start_on_herd
widen_list
main_keys Escape ctrl+a
sleep 1.5
main_keys Escape
xdotool mousemove 100 207 click --repeat 2 1
if appears "Details" 15; then
    sleep 0.5
    shot herd-cavy-details
    xdotool mousemove 458 569 click 1
    sleep 1.5
    shot herd-cavy-more-fields
    window_keys '^Pellidor Cavy$' Return
    sleep 0.5
    window_keys "Details" Escape
fi
