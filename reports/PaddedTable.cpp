/*
 * Lays out a table in two passes. AddCell gathers the text and widens the columns as needed, and
 * Format pads once all widths are known. EndRow must close every row, the last too, since Format
 * stops at the last recorded row end.
 */
#include "reports/PaddedTable.h"

#include <algorithm>

CString FormatPaddedTable(const std::vector<std::vector<CString>>& rows)
{
    CPaddedTable table;
    for (const auto& row : rows) {
        for (const CString& cell : row)
            table.AddCell(cell);
        table.EndRow();
    }
    return table.Format();
}

void CPaddedTable::AddCell(const CString& cell)
{
    if (size_t(m_nColumn) >= m_widths.size()) m_widths.push_back(0);
    // Cells of 1 and 3 characters in one column give a width of 5, so they get 4 and 2 blanks.
    m_widths[size_t(m_nColumn)] = std::max(m_widths[size_t(m_nColumn)], cell.GetLength() + 2);
    ++m_nColumn;
    m_cells += cell;
    m_cellLengths.push_back(cell.GetLength());
}

void CPaddedTable::EndRow()
{
    m_rowEnds.push_back(int(m_cellLengths.size()));
    m_nColumn = 0;
}

CString CPaddedTable::Format() const
{
    // The exact length is summed first, with one for each row's line break, so the buffer is sized
    // once and filled through a bare pointer. Both loops must therefore count alike.
    int length = 0;
    for (size_t row = 0, cell = 0; row < m_rowEnds.size(); ++row, ++length)
        for (size_t c = 0; cell < size_t(m_rowEnds[row]); ++cell, ++c)
            length += m_widths[c];
    CString text;
    char* out = text.GetBufferSetLength(length);
    const char* from = m_cells.GetString();
    for (size_t row = 0, cell = 0; row < m_rowEnds.size(); ++row) {
        for (size_t c = 0; cell < size_t(m_rowEnds[row]); ++cell, ++c) {
            const int cellLength = m_cellLengths[cell];
            out = std::copy(from, from + cellLength, out);
            out = std::fill_n(out, m_widths[c] - cellLength, ' ');
            from += cellLength;
        }
        *out++ = '\n';
    }
    return text;
}
