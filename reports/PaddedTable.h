#pragma once
// The fixed-width tables of the analysis reports: every cell, the last of a row included, padded with
// blanks to its column's widest cell and two more, each row ending in "\n", for a fixed-pitch font.

#include "platform/base/String.h"

#include <vector>

CString FormatPaddedTable(const std::vector<std::vector<CString>>& rows);

// The same table gathered cell by cell, the cells kept in one text with their lengths beside it, so
// that a report of many thousand rows holds no string for each cell.
class CPaddedTable
{
public:
    void AddCell(const CString& cell);
    void EndRow();
    CString Format() const;

private:
    CString m_cells;
    std::vector<int> m_cellLengths;
    std::vector<int> m_rowEnds;
    std::vector<int> m_widths;
    int m_nColumn = 0;
};
