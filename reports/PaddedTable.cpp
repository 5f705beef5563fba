#include "reports/PaddedTable.h"

#include <algorithm>

CString FormatPaddedTable(const std::vector<std::vector<CString>>& rows)
{
    std::vector<int> widths;
    for (const auto& row : rows) {
        widths.resize(std::max(widths.size(), row.size()), 0);
        for (size_t c = 0; c < row.size(); ++c)
            widths[c] = std::max(widths[c], row[c].GetLength() + 2);
    }
    CString text;
    for (const auto& row : rows) {
        for (size_t c = 0; c < row.size(); ++c)
            text += row[c] + CString(' ', widths[c] - row[c].GetLength());
        text += "\n";
    }
    return text;
}
