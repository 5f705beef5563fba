#pragma once
// The user's choice of a combo box entry by its item data, with the notification the page hears.

#include "platform/gui/ComboBox.h"
#include "platform/gui/Messages.h"

inline void ChooseByData(CWnd* page, int id, int data)
{
    auto* combo = static_cast<CComboBox*>(page->GetDlgItem(id));
    for (int i = 0; i < combo->GetCount(); ++i)
        if (int(combo->GetItemData(i)) == data) combo->SetCurSel(i);
    page->SendMessage(WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), LPARAM(combo->GetSafeHwnd()));
}
