/*
 * Scrolls through a temporary CListCtrlHelper that is given no combo box.
 */
#include "ui/controls/gui/ListItemVisible.h"

#include "ui/controls/gui/ListCtrlHelper.h"

void EnsureListItemVisible(CMyListBox& list, int index)
{
    CListCtrlHelper(&list, nullptr).EnsureVisible(index);
}
