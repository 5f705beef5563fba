/*
 * Finds the hint control for a data exchange by trying its window as a dialog, then a property
 * page, then a property sheet, and asking the first that fits for its hints.
 */
#include "ui/files/ExchangeHintCtrl.h"

#include "platform/gui/DataExchange.h"
#include "ui/controls/gui/HintCtrl.h"
#include "ui/dialogs/MyDialog.h"
#include "ui/dialogs/MyPropertyPage.h"
#include "ui/dialogs/MyPropertySheet.h"

CHintCtrl* GetExchangeHintCtrl(CDataExchange* pDX)
{
    CWnd* window = pDX ? pDX->m_pDlgWnd : nullptr;
    CDialogHints* hints = nullptr;
    if (auto* dialog = dynamic_cast<CMyDialog*>(window))
        hints = dialog->GetHints();
    else if (auto* page = dynamic_cast<CMyPropertyPage*>(window))
        hints = page->GetHints();
    else if (auto* sheet = dynamic_cast<CMyPropertySheet*>(window))
        hints = sheet->GetHints();
    // The cast of a null pointer gives null, so a window that fitted nothing needs no separate
    // test.
    return dynamic_cast<CHintCtrl*>(hints);
}
