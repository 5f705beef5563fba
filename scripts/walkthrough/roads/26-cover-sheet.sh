# A pedigree cover sheet of the cavies: Form > New Form, named and made as a Pedigree Cover Sheet (the
# kind after Pedigree); the cover sheet wizard's Layout page with its preview, Next to its Details page,
# Finish; the new sheet in the forms area; then Form > Design Mode, a double click on the sheet's
# details box for its Box Properties, which open on the Details page, closed by Escape, and Design Mode
# left unkept. The cover sheet dialogs (457, 836, 837) as their templates draw them.
start_on_herd
widen_list
if new_form_by_wizard "Cover" "p p" "^Pedigree Cover Sheet.*Wizard" herd-cover-sheet; then
    toggle_design_mode
    sleep 1.5
    if box_properties 900 450; then
        sleep 0.5
        shot herd-cover-sheet-details-box-properties
        focus_on "$box_window"
        xdotool key Escape
        sleep 0.5
    fi
    toggle_design_mode
    sleep 1
    if shows_up "^Pellidor Cavy$" 1; then
        focus_on "^Pellidor Cavy$"
        xdotool key alt+n
        sleep 1.5
    fi
    shot herd-cover-sheet-design-mode-left
fi
escape_windows "$box_window" "^Pedigree Cover Sheet.*Wizard" "^New Form"
draw_dialogs 457 836 837
