# A vet record's form with a watermark, saved as PNG pages: Form > Form Properties on its Watermark page
# (the tab after Printer/Paper) with a picture typed into the fixed file name, OK; then Form > Save As
# to PNG pages beside the database. The Watermark page and dialog as their templates draw them.
start_on_herd
widen_list
convert -size 160x120 xc:'#e8f5e9' -fill '#81c784' -draw 'circle 80,60 80,15' "$road_home/watermark.jpg"
main_keys Escape alt+g
sleep 0.5
xdotool key v
sleep 2
shot herd-vet-form
# Form Properties has no letter of its own: up from Print, round past Advanced and Design Mode.
main_keys alt+o
sleep 0.5
xdotool key Up Up Up Return
if appears "^Form Properties" 10; then
    sleep 0.5
    focus_on "^Form Properties"
    # The Watermark tab, then its fixed file's name, whose picture the page shows as it is typed; each
    # by its place, as a tab bar takes no keys of its own.
    xdotool mousemove 527 209 click 1
    sleep 0.5
    xdotool mousemove 420 265 click 1 mousemove 690 265 click 1
    xdotool key ctrl+a
    xdotool type --delay 5 "$road_home/watermark.jpg"
    sleep 1
    shot herd-vet-form-watermark-page
    xdotool key Return
    sleep 1
    # A page too large for this computer's memory is asked about first; the settings are kept.
    if shows_up "PDF Memory Overhead" 2; then
        shot herd-vet-form-watermark-memory
        focus_on "PDF Memory Overhead"
        xdotool key alt+y
        sleep 1
    fi
    sleep 1
    shot herd-vet-form-watermarked
fi
main_keys alt+o
sleep 0.5
xdotool key s
if appears "^Save Form As" 10; then
    sleep 0.5
    focus_on "^Save Form As"
    xdotool key ctrl+a
    xdotool type --delay 5 "$road_home/vet-form.png"
    sleep 0.3
    shot herd-vet-save-form-as
    xdotool key Return
    for _ in $(seq 100); do
        ls "$road_home"/vet-form*.png >/dev/null 2>&1 && break
        sleep 0.1
    done
    sleep 2
    for page in "$road_home"/vet-form*.png; do
        [ -f "$page" ] || continue
        cp "$page" "$shots/herd-vet-saved-$(basename "$page")"
        echo "     herd-vet-saved-$(basename "$page")"
    done
fi
draw_dialogs 468 664
