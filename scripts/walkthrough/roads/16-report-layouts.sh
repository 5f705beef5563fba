# Tools > Print Report of the animal list. Configure > Report Layouts of the cavies: "Main Details" found
# by typing in the list and opened with Update..., the Report Layout dialog (598) pictured, its first
# output column's Edit... (674) pictured, OK on both and on the list; then Tools > Print Report with its
# layouts dropped down. The Report Layout dialog and its column and grouping dialogs as their templates
# draw them.
start_on_herd
widen_list
open_menu 427
xdotool key Down Return
wait_for "^Print Report"
sleep 0.5
shot herd-print-report
focus_on '^Print Report'
xdotool key Escape
sleep 0.5
main_keys Escape ctrl+a
sleep 1
# Report Layouts, the Configure menu's fourth entry.
main_keys alt+c
sleep 0.5
xdotool key Down Down Down Return
if appears "Report Layouts"; then
    sleep 0.5
    focus_on "Report Layouts"
    # The list's first name under M.
    xdotool key Home M
    sleep 0.3
    shot herd-report-layouts
    xdotool key alt+u
    if appears "Main Details"; then
        sleep 0.5
        shot herd-report-layout-main-details
        focus_on "Main Details"
        xdotool key alt+f Home alt+e
        if appears "Report Column"; then
            sleep 0.5
            shot herd-report-column
            focus_on "Report Column"
            xdotool key Return
            sleep 0.5
        fi
        focus_on "Main Details"
        xdotool key Return
        sleep 0.5
    fi
    if xdotool search --onlyvisible --name "Report Layouts" >/dev/null 2>&1; then
        focus_on "Report Layouts"
        xdotool key Return
        sleep 0.5
    fi
    # Whatever a failed step left open is closed, innermost first.
    escape_windows "Report Column" "Main Details" "Report Layouts"
fi
open_menu 427
xdotool key Down Return
if appears "^Print Report"; then
    sleep 0.5
    focus_on "^Print Report"
    xdotool key alt+l alt+Down
    sleep 0.5
    shot herd-print-report-layouts
    xdotool key Escape
    sleep 0.3
    focus_on "^Print Report"
    xdotool key Escape
fi
draw_dialogs 598 673 674
