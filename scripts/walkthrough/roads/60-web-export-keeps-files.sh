# Database > Export > Web Database of the herd after a cavy's window was given a picture, "Rex.jpg", into
# a folder where the breeder already keeps another picture under the copy's name
# ("herd_pictures/Rex.jpg"): the breeder's file stays byte for byte, the export's copy is numbered apart
# ("Rex_2.jpg") and the pages name that copy. The same export again writes no new copy.
start_on_herd
widen_list
picture="$road_home/Rex.jpg"
convert -size 96x96 xc:orange "$picture"
open_cavy
# The Picture box, by its place in the window.
xdotool mousemove 750 447 click 1
xdotool key ctrl+a
xdotool type --delay 5 "$picture"
xdotool key Tab
sleep 1
shot cavy-picture-named
# OK, by its place.
xdotool mousemove 789 606 click 1
sleep 1.5
web_folder="$road_home/site"
mkdir -p "$web_folder/herd_pictures"
convert -size 96x96 xc:navy "$web_folder/herd_pictures/Rex.jpg"
own=$(sha256sum <"$web_folder/herd_pictures/Rex.jpg")
# The export, the folder's files and what the pages name, $1 the pictures' names.
export_web() {
    main_keys Escape ctrl+a
    sleep 1
    database_export 0
    appears "^Export Web Database" || return 0
    sleep 0.5
    focus_on "^Export Web Database"
    xdotool key Tab ctrl+a
    xdotool type --delay 10 "$web_folder/herd.dbw"
    xdotool key Return
    for _ in $(seq 100); do
        [ -e "$web_folder/herd.kxw" ] && break
        sleep 0.2
    done
    sleep 1
    shot "$1"
    escape_windows "^Export Web Database"
    echo "     herd_pictures: $(cd "$web_folder/herd_pictures" && ls | tr '\n' ' ')"
    echo "     named in the pages: $(cat "$web_folder"/herd.* | grep -o 'herd_pictures/[A-Za-z0-9_.-]*' | sort -u | tr '\n' ' ')"
    if [ "$(sha256sum <"$web_folder/herd_pictures/Rex.jpg")" = "$own" ]; then
        echo "     the breeder's Rex.jpg: unchanged"
    else
        echo "     the breeder's Rex.jpg: CHANGED" | tee -a "$shots/missed.txt"
    fi
    rm -f "$web_folder"/herd.*
}
export_web web-exported
export_web web-exported-again
