# A first sale, before any name of the user's own is entered: Tools > Record Sale on the first cavy
# (owned by Mary Parker) says what it needs and, answered Yes, asks for the contact that holds the
# user's own name, which offers the owner, Mary Parker; OK makes hers one of the user's names, and the
# sale goes on: a buyer, a price, the accounting record it offers and the invoice it offers, printed
# through Print Form into a PDF whose page is pictured (the seller's name and address at its head, no
# reminder of an unset logo); the receipt declined.
start_on_herd
widen_list
xdotool mousemove 100 190 click 1
sleep 0.5
open_menu 427
shot herd-tools-record-sale
xdotool mousemove 520 77 click 1
answer_first_sale_names
if appears "Sale$" 10; then
    sleep 0.5
    # The buyer's button drops the contacts' list; a buyer, then the price.
    xdotool mousemove 697 410 click 1
    sleep 1
    xdotool mousemove 640 524 click 1
    sleep 0.5
    focus_on "Sale$"
    xdotool mousemove 640 434 click 1
    xdotool key ctrl+a
    xdotool type --delay 10 "45.00"
    shot herd-sale
    xdotool key Return
    # Add an accounting record? Yes. Paid? Yes.
    for _ in 1 2; do
        appears '^Pellidor Cavy$' && window_keys '^Pellidor Cavy$' Return
        sleep 1
    done
    if appears "^New Accounting Record"; then
        sleep 0.5
        shot herd-sale-accounting-record
        window_keys "^New Accounting Record" Return
    fi
    # Print an invoice? Yes.
    appears '^Pellidor Cavy$' && window_keys '^Pellidor Cavy$' Return
    print_window_to_pdf "$road_home/Invoice.pdf" herd-sale-invoice
    # Print a receipt? No (unless the printing's end answered it already).
    if shows_up '^Pellidor Cavy$' 10; then
        shot herd-sale-receipt-question
        window_keys '^Pellidor Cavy$' alt+n
    fi
    sleep 1
fi
