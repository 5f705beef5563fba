# Configure > Genetics (the menu's sixth entry) on a database with no configuration yet: the standard
# one that comes with the program is announced and, being the only one, installed; its notes follow
# (closed by Return on their Close button: their text keeps an Escape), then the Genetics Configuration
# dialog. Under that configuration, Tools > Advanced (the Tools menu's last item) > Gene Frequency
# Analysis (the submenu's last item but one) over the listed cavies with its report, and a mating's Gene
# Probability Analysis (the last item of its Tools > Advanced) with its report.
start_on_herd
widen_list
main_keys Escape ctrl+a
sleep 1
main_keys alt+c
sleep 0.5
xdotool key Down Down Down Down Down Return
if appears '^Pellidor Cavy$' 10; then
    sleep 0.5
    shot herd-genetics-standard-announced
    window_keys '^Pellidor Cavy$' Return
fi
if appears "^Genetics Configuration Notes" 10; then
    sleep 1
    shot herd-genetics-notes
    window_keys "^Genetics Configuration Notes" Return
fi
if appears "^Genetics Configuration$" 10; then
    sleep 1
    shot herd-genetics-configuration
    window_keys "^Genetics Configuration$" Escape
    sleep 1
    shot herd-after-genetics
fi

main_keys Escape ctrl+a
sleep 1.5
open_menu 427
xdotool key Up Right Up Up
sleep 0.5
shot herd-tools-advanced-genetics
xdotool key Return
if appears "^Gene Frequency Analysis"; then
    sleep 0.5
    shot herd-gene-frequency-options
    window_keys "^Gene Frequency Analysis" Return
    sleep 1
    answer_boxes herd-gene-frequency-message Return
    if appears "^Gene Frequency Analysis" 30; then
        sleep 1
        shot herd-gene-frequency-report
        close_text_window "^Gene Frequency Analysis"
    fi
fi

show_matings
open_menu 427
xdotool key Up Right Up
sleep 0.5
shot matings-tools-advanced-genetics
xdotool key Return
if appears "^Gene Probability Analysis"; then
    sleep 0.5
    shot mating-gene-probability-options
    window_keys "^Gene Probability Analysis" Return
    sleep 1
    answer_boxes mating-gene-probability-message Return
    if appears "^Gene Probability Analysis" 30; then
        sleep 1
        shot mating-gene-probability-report
        close_text_window "^Gene Probability Analysis"
    fi
fi
