/*
 * Fills a dialog's list through a temporary CListCtrlHelper, then fits its columns.
 */
#include "ui/listdialogs/ListDialogFilling.h"

#include "ui/controls/gui/ListCtrlHelper.h"
#include "ui/controls/gui/MyListBox.h"

void FillSelectionList(CMyListBox& list, const CStringArray& items, const CDWordArray& values,
                       BOOL bTextsOnly)
{
    CListCtrlHelper helper(&list, nullptr);
    if (bTextsOnly) {
        helper.Fill(&items, nullptr, nullptr, nullptr, nullptr, nullptr);
    } else {
        // Set before Fill, so that the list already keeps its own store when the values arrive.
        list.m_bOwnStore = TRUE;
        helper.Fill(&items, nullptr, nullptr, nullptr, &values, nullptr);
    }
    helper.AutoSizeColumns();
}
