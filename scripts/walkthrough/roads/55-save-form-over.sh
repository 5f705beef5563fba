# Form > Save As typed over files a breeder keeps: a vet record's form saved as "certificate.pdf" beside
# the database, kept aside; then Save As again with the same name typed, and with the name of a cavy's
# photo, "pip.png"; then two vet records tagged (Ctrl+T on each row, by its place) and saved as
# "visit.png", whose files "visit_1.png" and "visit_2.png" are already there. Each time the question
# names the files, starts on No, and Return (as a hurried breeder presses it) keeps the dialog open
# and every file byte for byte as it was; no page file is written beside them.
start_on_herd
widen_list
convert -size 160x120 xc:'#d7ccc8' -fill '#6d4c41' -draw 'circle 80,60 80,20' "$road_home/pip.png"
cp "$road_home/pip.png" "$road_home/pip-before.png"
main_keys Escape alt+g
sleep 0.5
xdotool key v
sleep 2
shot herd-vet-form
save_form_as "$road_home/certificate.pdf" herd-certificate || true
[ -f "$road_home/certificate.pdf" ] || {
    echo "Save Form As wrote no certificate.pdf to save over." >&2
    exit 1
}
cp "$road_home/certificate.pdf" "$road_home/certificate-before.pdf"

# Form > Save As with the file $1 typed and Save pressed by Return, pictured as $2-typed; the question,
# pictured as $2-question, answered by Return; the dialog, still open, pictured as $2-still-open and
# closed by Escape. A save that asks nothing, or closes the dialog, fails the road.
save_over() {
    main_keys alt+o
    sleep 0.5
    xdotool key s
    wait_for "^Save Form As"
    sleep 0.5
    focus_on "^Save Form As"
    xdotool key ctrl+a
    xdotool type --delay 5 "$1"
    sleep 0.3
    shot "$2-typed"
    xdotool key Return
    if ! shows_up '^Pellidor Cavy$' 10; then
        shot "$2-not-asked"
        echo "Save Form As over $1 asked nothing." >&2
        exit 1
    fi
    sleep 0.5
    shot "$2-question"
    window_keys '^Pellidor Cavy$' Return
    sleep 1
    settle
    if ! shows_up "^Save Form As" 3; then
        shot "$2-closed"
        echo "Return on the question closed Save Form As." >&2
        exit 1
    fi
    shot "$2-still-open"
    escape_windows "^Save Form As"
    settle
}

save_over "$road_home/certificate.pdf" certificate
save_over "$road_home/pip.png" photo
for row in 190 207; do
    click_at '^Pellidor Cavy - ' 100 "$row"
    main_keys ctrl+t
done
settle
shot two-visits-tagged
for record in 1 2; do cp "$road_home/pip.png" "$road_home/visit_$record.png"; done
save_over "$road_home/visit.png" visits
ls -l "$road_home" >"$shots/files.txt"
for record in 1 2; do
    if ! cmp -s "$road_home/visit_$record.png" "$road_home/pip-before.png"; then
        echo "Return on the question replaced visit_$record.png." >&2
        exit 1
    fi
done
if ! cmp -s "$road_home/certificate.pdf" "$road_home/certificate-before.pdf"; then
    echo "Return on the question replaced certificate.pdf." >&2
    exit 1
fi
if ! cmp -s "$road_home/pip.png" "$road_home/pip-before.png"; then
    echo "Return on the question replaced pip.png." >&2
    exit 1
fi
if compgen -G "$road_home/pip_*.png" >/dev/null || compgen -G "$road_home/visit_*_*.png" >/dev/null; then
    echo "Page files were written beside the photo after No." >&2
    exit 1
fi
