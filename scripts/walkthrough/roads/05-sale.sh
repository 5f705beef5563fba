# A sale. Configure > Preferences (Ctrl+E), Misc, Your Names: the owner of the first cavy, Mary Parker,
# becomes one of the user's own names, so Tools > Record Sale is offered for it; the buyer picked from
# the contacts' list (every name whole), a price, the accounting record it offers, and the invoice it
# offers printed through Print Form to a PDF, whose page is pictured; the receipt declined.
start_on_herd
widen_list
sale_window() { # waits up to $2 seconds for a window named like $1 and focuses it
    appears "$1" "${2:-5}" && focus_on "$1"
}
invoice_pdf="$road_home/Invoice.pdf"
xdotool mousemove 100 190 click 1
sleep 0.5
main_keys ctrl+e
# Preferences is built page by page: on a busy machine it takes its time.
if sale_window "^Preferences" 20; then
    xdotool mousemove 720 179 click 1
    sleep 1
    xdotool key alt+n
    if sale_window "^Your Names"; then
        xdotool key alt+a
        if sale_window "^New Name"; then
            xdotool type --delay 10 "Mary, Parker"
            xdotool key Return
            sleep 1
        fi
        shot herd-your-names
        sale_window "^Your Names" && xdotool key Return
        sleep 0.5
    fi
    sale_window "^Preferences" && xdotool key Return
    sleep 1
fi
open_menu 427
shot herd-tools-record-sale
xdotool mousemove 520 77 click 1
if sale_window "Sale$" 10; then
    sleep 0.5
    # The buyer's button drops the contacts' list.
    xdotool mousemove 697 410 click 1
    sleep 1
    shot herd-sale-buyers
    xdotool mousemove 640 524 click 1
    sleep 0.5
    sale_window "Sale$"
    xdotool mousemove 640 434 click 1
    xdotool key ctrl+a
    xdotool type --delay 10 "45.00"
    shot herd-sale
    xdotool key Return
    # Add an accounting record? Yes. Paid? Yes.
    for _ in 1 2; do
        sale_window "^Pellidor Cavy$" && xdotool key Return
        sleep 1
    done
    if sale_window "^New Accounting Record"; then
        sleep 0.5
        shot herd-sale-accounting-record
        xdotool key Return
    fi
    # Print an invoice? Yes: Print Form with the invoice chosen, then the PDF's name.
    sale_window "^Pellidor Cavy$" && xdotool key Return
    if sale_window "^Print Form" 10; then
        sleep 0.5
        shot herd-sale-print-invoice
        xdotool key Return
        if sale_window "^Print To PDF File" 10; then
            xdotool type --delay 10 "$invoice_pdf"
            sleep 0.5
            xdotool key Return
        fi
    fi
    for _ in $(seq 1 100); do
        [ -s "$invoice_pdf" ] && ! xdotool search --onlyvisible --name "^Printing" >/dev/null 2>&1 && break
        sleep 0.2
    done
    # Print a receipt? No.
    sale_window "^Pellidor Cavy$" 10 && xdotool key alt+n
    sleep 1
fi
if [ -s "$invoice_pdf" ]; then
    pdftoppm -f 1 -l 1 -r 60 -png "$invoice_pdf" "$shots/herd-sale-invoice-page"
    echo "     herd-sale-invoice-page (the invoice's page)"
else
    echo "     (no invoice PDF was written)"
    echo "the invoice PDF was not written" >>"$shots/missed.txt"
fi
