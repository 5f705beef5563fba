# The generated herd's animal list, widened, and the Tools, Record and Tag menus with their submenus,
# each opened by the menu's keys (a menu opened by a click takes Up to its last entry, Down to its
# first, past the entries that are off; a keyed submenu opens on its first entry).
start_on_herd
widen_list
shot herd-by-name
# The menu on the menu bar at $1, the keys $2... given, the picture named $3.
menu_keys() {
    open_menu "$1"
    xdotool key $2
    sleep 1
    shot "$3"
}
open_menu 427
shot herd-tools-menu
menu_keys 427 "Up Right" herd-tools-advanced
open_menu 127
shot herd-record-menu
menu_keys 127 "Down Down Down Down Down Right" herd-record-more-data-entry
# Its Sire submenu, fourth from its foot.
xdotool key Up Up Up Up Right
sleep 1
shot herd-record-sire
menu_keys 127 "Up Up Up Up Right" herd-record-search-associated
menu_keys 127 "Up Up Up Right" herd-record-add-associated
menu_keys 127 "Up Up Right" herd-record-linked-records
open_menu 182
shot herd-tag-menu
menu_keys 182 "Up Up Right" herd-tag-associated
menu_keys 182 "Up Right" herd-tag-advanced
xdotool key Escape Escape Escape
