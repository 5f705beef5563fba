#pragma once
// CGridRow: one row of an editable grid as a dialog keeps it, one text per column. Rows are the same
// row, and sort, by their first text alone: the first column names the row.

#include "platform/base/Array.h"
#include "platform/base/Object.h"
#include "platform/base/String.h"

class CGridRow : public CObject
{
public:
    CGridRow() = default;
    CGridRow(const CGridRow& other);
    CGridRow& operator=(const CGridRow& other);

    // The new text's column.
    INT_PTR AddCell(LPCTSTR text);
    int GetCellCount() const { return int(m_cells.GetSize()); }
    // An empty text for a column the row does not have.
    CString GetCell(int column) const;

    // TRUE when the first texts are equal, whatever the other columns hold.
    BOOL operator==(const CGridRow& other) const;
    // The first texts compared by character code, case-sensitive: negative, 0 or positive.
    int Compare(const CGridRow& other) const;

    CStringArray m_cells;
};
