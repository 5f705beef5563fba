# Database > Save As (its window is "Save"), by the Database menu's keys (Save As is its fourth entry), of the herd into a name
# that ends in a year, "Show.2025", beside the databases of two other years (Show.2021 and Show.2022): the
# note that such a name keeps no previous versions, with a name that would keep them; then Database >
# Save, which tells nothing more. The other years' files are as they were, and no other file is there.
start_on_herd
printf 'the 2021 show\n' >"$road_home/Show.2021"
printf 'the 2022 show\n' >"$road_home/Show.2022"
years_before=$(cat "$road_home/Show.2021" "$road_home/Show.2022")

database_entry 4 database-menu-save-as
wait_for "^Save$"
sleep 0.5
focus_on "^Save$"
xdotool key ctrl+a
xdotool type --delay 5 "$road_home/Show.2025"
shot save-as-show-2025
xdotool key Return
answer_box no-versions-note
settle
shot herd-saved-as-show-2025

main_keys ctrl+w
settle
sleep 1
if shows_up '^Pellidor Cavy$' 3; then
    shot told-again
    echo "The note came again at the second save." >&2
    exit 1
fi
shot saved-again
ls -la "$road_home" >"$shots/folder.txt"
if [ "$(cat "$road_home/Show.2021" "$road_home/Show.2022")" != "$years_before" ]; then
    echo "A save changed another year's database." >&2
    exit 1
fi
# The files of the name, hidden ones too, but the open database's lock file.
shows=$(ls -A "$road_home" | grep '^\.\?Show' | grep -v '\.lock$' | tr '\n' ' ')
if [ "$shows" != "Show.2021 Show.2022 Show.2025 " ]; then
    echo "Beside the three years' databases: $shows" >&2
    exit 1
fi
