#pragma once
// Recording the purchase or the sale of an animal: one dialog asks for the date, the price and the
// buying contact; then the animal's owner, dates, price and import or export country change, the other
// party's contact is marked, and on request an accounting record is entered, followed after a sale by
// the offer to print an invoice or receipt. It all runs in one document update under one update lock:
// a cancelled dialog leaves every record as it was, and an error raised anywhere inside rolls the
// whole update back.

#include "platform/base/Types.h"
#include "values/CurrencyAmount.h"
#include "values/PartialDate.h"

class CRegister;
class CWnd;

struct CAnimalTransfer
{
    static constexpr int kNoRecord = 1048576;

    BOOL sale = FALSE;
    CPartialDate date;
    CCurrencyAmount price;
    // The buying contact; for a purchase preset to the first of the user's own contacts.
    int buyer = kNoRecord;
};

// Runs the purchase or sale dialog for animal r of `animals`, filling `transfer` on OK; the modal
// result (1 OK, 2 Cancel, 3 when it refused to open).
using CAnimalTransferDialog = int (*)(CRegister& animals, int r, CAnimalTransfer& transfer, CWnd* pParent);

// The whole purchase (`sale` FALSE) or sale of animal r through `dialog`.
void RecordAnimalTransfer(CRegister& animals, int r, BOOL sale, CAnimalTransferDialog dialog, CWnd* pParent);

// The entry flags of the accounting record a transfer offers: animal, other party, side and category
// fixed.
constexpr int kTransferAccountingEntryFlags = 0xB;
