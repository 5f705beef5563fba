#pragma once
// Test helper: the rows of one of the program's list boxes as one text, "|" between them.

#include "platform/base/String.h"
#include "ui/controls/gui/MyListBox.h"

inline CString ListBoxRows(const CMyListBox& list)
{
    CString rows;
    for (int i = 0; i < list.GetCount(); ++i) {
        CString row;
        list.GetItemText(i, row);
        rows += (i ? "|" : "") + row;
    }
    return rows;
}
