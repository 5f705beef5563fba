# A set found by a search deleted from a breed club's herd of 100,000 cavies (tools/dbgen): Tag > Search
# And Tag on the names that end in "Willow" (about one in forty), the status line's count of the tagged
# and the tagged rows in their colour; Record > Advanced > Delete Records, by the mouse, starting on the
# tagged cavies, the question with their count, the deletion, and the list's count after. The program is
# stopped without saving.
big="$road_home/Club.vdb"
build/release/tools/dbgen/pellidor_dbgen --animals 100000 "$big" >/dev/null
start_program "$big"
widen_list
shot club-herd
# Tag > Search And Tag..., by its place in the Tag menu.
settle
open_menu 182
shot tag-menu
xdotool mousemove 240 173 click 1
if appears "^Search And Tag" 20; then
    sleep 1
    # The Name field, first in the Available list, then Add.
    focus_on "^Search And Tag"
    xdotool key Home
    sleep 0.3
    shot search-and-tag-field
    xdotool key alt+a
    if appears "^Field Match" 10; then
        focus_on "^Field Match"
        xdotool key alt+m
        xdotool type --delay 10 "Willow"
        xdotool key alt+r
        sleep 0.3
        shot search-and-tag-pattern
        xdotool key Return
        sleep 1
    fi
    shot search-and-tag-criteria
    # OK by its place: after Add the focus is on Add, which Return would press again.
    click_ok "^Search And Tag"
    # Above 2,000 cavies to look through the search asks first.
    if shows_up '^Pellidor Cavy$' 10; then
        sleep 0.5
        shot lengthy-search-question
        window_keys '^Pellidor Cavy$' alt+y
    fi
fi
settle
shot tagged-rows-and-count
# Record > Advanced > Delete Records..., the first entry of the Record menu's last popup.
settle
open_menu 127
xdotool mousemove 155 311 click 1
sleep 1
shot record-advanced-menu
xdotool mousemove 470 311 click 1
if appears "^Delete Records" 20; then
    sleep 1
    shot delete-records-offers-tagged
    window_keys "^Delete Records" Return
    if appears '^Pellidor Cavy$' 10; then
        sleep 0.5
        shot delete-question-with-count
        window_keys '^Pellidor Cavy$' alt+y
        sleep 1
        shot deleting-progress
    fi
fi
settle
shot after-deletion-count
