# Design mode on a contact's Record Details form: the contacts, their Display menu's Record Details
# submenu (one up from New Form) and its first entry (the document kind's Admin), Form > Design Mode, a
# double click on the form (on paper away from a box it opens the selected box's properties), the General
# page (Alt+Shift+G) with the Width group's amount typed larger and OK; a layout question that follows is
# pictured and kept; then Design Mode again, its question answered No.
start_on_herd
widen_list
show_contacts
display_form 528 bottom 1 design-contact-record-details submenu || true
toggle_design_mode
sleep 1.5
shot design-mode-selected-box
if box_properties 1000 600; then
    sleep 0.5
    shot design-box-properties
    focus_on "$box_window"
    xdotool key alt+shift+g
    sleep 0.5
    xdotool key alt+w Tab ctrl+a
    xdotool type --delay 20 "95"
    sleep 0.3
    shot design-box-properties-general-width
    xdotool key Return
    sleep 1.5
    if xdotool search --onlyvisible --name "$box_window" >/dev/null 2>&1; then
        shot design-box-properties-refused
        focus_on "$box_window"
        xdotool key Escape
        sleep 0.5
    fi
    # The layout check's question, when the wider box leaves problems: kept.
    if shows_up "^Pellidor Cavy$" 2; then
        shot design-layout-problems-question
        focus_on "^Pellidor Cavy$"
        xdotool key alt+y
        sleep 1
    fi
    shot design-box-width-changed
fi
toggle_design_mode
sleep 1
if shows_up "^Pellidor Cavy$" 1; then
    shot design-mode-keep-question
    focus_on "^Pellidor Cavy$"
    xdotool key alt+n
    sleep 1.5
fi
shot design-mode-left
escape_windows "$box_window" "^Pellidor Cavy$"
