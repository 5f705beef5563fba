# A breed club's herd of 100,000 cavies opened cold as the program starts on it: the first window as it
# comes (on a busy machine the opening window's bar over the main window while the file is read; on a
# quiet one the herd's list already), then the list of the herd once the tip is closed.
club="$road_home/Club.vdb"
build/release/tools/dbgen/pellidor_dbgen --animals 100000 "$club" >/dev/null
# Cold: the file's pages dropped from the page cache, as after a restart.
dd if="$club" iflag=nocache count=0 status=none
build/release/main/pellidor "$club" >>"$shots/program.log" 2>&1 &
program_pid=$!
answer_first_use_options "Pellidor Cavy - "
wait_for "^Pellidor Cavy - "
sleep 0.3
shot club-herd-first-window
if appears "^Pellidor Cavy - Club" 60; then
    close_tip "" Escape
    settle
    shot club-herd-list
fi
