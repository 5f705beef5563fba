# A new cavy's name pasted as "Иван Грозный" from another program (the clipboard holds it in UTF-8, as
# every program on Linux puts it there): the name box takes its Latin spelling, "Ivan Groznyy", with the
# hint beside the box that says the letters were written in plain Latin letters. Then a Cyrillic letter
# typed at the end of the name is refused as it is typed, with its hint. The cavy is left unsaved.
start_on_herd
widen_list
new_record
printf '\xd0\x98\xd0\xb2\xd0\xb0\xd0\xbd \xd0\x93\xd1\x80\xd0\xbe\xd0\xb7\xd0\xbd\xd1\x8b\xd0\xb9' |
    xclip -selection clipboard
xdotool key ctrl+v
sleep 0.5
shot name-pasted-latin-spelling
xdotool key --delay 20 End Cyrillic_I
sleep 0.5
shot cyrillic-letter-refused
escape_windows "^New "
