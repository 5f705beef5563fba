# The letter hint in a new cavy's window: a name pasted with a character the program cannot keep (an
# emoji) is refused, and its hint stands where it covers no control the breeder needs next (not over the
# Sex buttons below the name); a good paste then takes it down at once. A name pasted in Cyrillic takes
# its Latin spelling with a hint, which a good key typed after it takes down. Then a new contact's boxes
# above the Breeder?/Judge?/Vet? row: their hints leave that row free; a hint of a letter refused as it
# is typed stays while the breeder types on, and a good paste takes it down. Both are left unsaved.
start_on_herd
widen_list
new_record
printf 'Bella \xf0\x9f\x90\xb9' | xclip -selection clipboard
xdotool key ctrl+v
sleep 0.5
shot cavy-name-refused-hint-clear-of-sex
printf 'Bella' | xclip -selection clipboard
xdotool key ctrl+v
sleep 0.5
shot cavy-name-good-paste-hint-gone
printf ' \xd0\x98\xd0\xb2\xd0\xb0\xd0\xbd' | xclip -selection clipboard
xdotool key ctrl+v
sleep 0.5
shot cavy-name-latin-spelling-hint
xdotool type --delay 5 "a"
sleep 0.5
shot cavy-name-good-key-hint-gone
escape_windows "^New "
answer_boxes cavy-left-unsaved n

show_contacts
new_record a "^New Contact"
# The forenames box follows the title's; Breeder? and Judge? are the row below it.
xdotool key Tab
printf 'Ann \xf0\x9f\x90\xad' | xclip -selection clipboard
xdotool key ctrl+v
sleep 0.5
shot forenames-refused-hint-clear-of-roles
printf 'Ann' | xclip -selection clipboard
xdotool key ctrl+v
sleep 0.5
shot forenames-good-paste-hint-gone
# The surname's box, above Vet?: a letter typed that the program cannot keep is refused, and its hint
# stays while the breeder types on; a good paste takes it down.
xdotool key Tab
xdotool key --delay 20 shift+Lstroke
xdotool type --delay 5 "ucja"
sleep 0.3
shot surname-typed-letter-hint-stays
printf ' Wisniewska' | xclip -selection clipboard
xdotool key ctrl+v
sleep 0.5
shot surname-good-paste-hint-gone
escape_windows "^New Contact"
answer_boxes contact-left-unsaved n
