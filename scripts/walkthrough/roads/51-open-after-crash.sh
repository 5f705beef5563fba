# The herd opened after a crash in the middle of a save that was moving its previous versions up
# (Herd.vd1 already moved to Herd.vd2, the oldest waiting in the save's hidden file): as the herd
# opens, both versions are back in their places, with nothing to tell. Then, the program started again
# on a herd whose hidden file of an interrupted save fits no state (its versions since removed by
# hand): the warning that names the file and tells the breeder to keep it, and the file still there.
cp "$herd" "$road_home/Herd.vdb"
printf 'version 1\n' >"$road_home/Herd.vd2"
printf 'version 2\n' >"$road_home/.Herd.vdb.rotation1.11"
# The files of the herd's name, hidden ones too, but the open herd's lock file, on one line.
herd_files() {
    LC_ALL=C ls -A "$road_home" | grep '^\.\?Herd' | grep -v '\.lock$' | tr '\n' ' '
}

start_program "$road_home/Herd.vdb"
settle
shot herd-opened-after-crash
if [ "$(herd_files)" != "Herd.vd1 Herd.vd2 Herd.vdb " ] ||
    [ "$(cat "$road_home/Herd.vd1")" != "version 1" ] || [ "$(cat "$road_home/Herd.vd2")" != "version 2" ]; then
    echo "The versions were not put back as the herd opened: $(herd_files)" >&2
    exit 1
fi
exit_program

rm "$road_home/Herd.vd1" "$road_home/Herd.vd2"
printf 'the oldest version\n' >"$road_home/.Herd.vdb.rotation1.11"
build/release/main/pellidor "$road_home/Herd.vdb" >>"$shots/program.log" 2>&1 &
program_pid=$!
if appears '^Pellidor Cavy$' 30; then
    sleep 0.5
    shot unresolved-file-warning
    window_keys '^Pellidor Cavy$' Return
fi
wait_for "^Pellidor Cavy - "
close_tip "" Escape
size_main_window 1280 780
settle
shot herd-opened-with-the-file-kept
if [ "$(herd_files)" != ".Herd.vdb.rotation1.11 Herd.vdb " ]; then
    echo "The unresolved file did not stay: $(herd_files)" >&2
    exit 1
fi
