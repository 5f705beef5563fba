#include "ui/lists/gui/GridRow.h"

CGridRow::CGridRow(const CGridRow& other) : CObject()
{
    m_cells.Copy(other.m_cells);
}

CGridRow& CGridRow::operator=(const CGridRow& other)
{
    if (this != &other) m_cells.Copy(other.m_cells);
    return *this;
}

INT_PTR CGridRow::AddCell(LPCTSTR text)
{
    return m_cells.Add(text ? text : "");
}

CString CGridRow::GetCell(int column) const
{
    return column >= 0 && column < GetCellCount() ? m_cells[column] : CString();
}

BOOL CGridRow::operator==(const CGridRow& other) const
{
    return Compare(other) == 0;
}

int CGridRow::Compare(const CGridRow& other) const
{
    return GetCell(0).Compare(other.GetCell(0));
}
