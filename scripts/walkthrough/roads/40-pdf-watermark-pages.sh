# A PDF watermark whose pages go to the form's pages by the list "1,2-": a Document Form "Ancestors 12 G"
# of the "Ancestors" type (the first kind under "a" after "Agreement"), given 12 generations in its
# Configure Form window, which makes a report of many pages; Form > Form Properties on its Watermark
# page with a PDF of three numbered pages (green 1, blue 2, red 3) as the fixed file and "1,2-" as its
# page list; then Form > Save As to PNG pages beside the database, each page kept: page 1 draws the
# PDF's page 1, page 2 its page 2, page 3 its page 3, and the pages after none.
start_on_herd
scripts/walkthrough/numbered-pages-pdf.py "$road_home/numbered.pdf"
if new_form_of_kind "Ancestors 12 G" a herd-new-ancestors-form-kind &&
    appears "^Configure Form|Wizard$"; then
    sleep 0.5
    focus_on "^Configure Form|Wizard$"
    xdotool key alt+g ctrl+a
    xdotool type --delay 20 "12"
    xdotool key Return
fi
answer_boxes herd-ancestors-form-prompt Return
sleep 2
shot herd-ancestors-12g
form_watermark "$road_home/numbered.pdf" herd-ancestors "1,2-" || true
save_form_as "$road_home/ancestors.png" herd-ancestors || true
