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
form_watermark "$road_home/watermark.jpg" herd-vet-form || true
save_form_as "$road_home/vet-form.png" herd-vet || true
draw_dialogs 468 664
