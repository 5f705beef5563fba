/*
 * Turns rows into template entries, each pointing at the text loaded for it.
 */
#include "forms/builtin/StockFormText.h"
#include "forms/builtin/StockForms.h"
#include "store/schema/FormType.h"

CStockFormTable::CStockFormTable(LPCTSTR folder, const std::vector<CStockFormRow>& rows)
{
    m_entries.reserve(rows.size());
    for (const CStockFormRow& row : rows) {
        // The size is read before the push, so rows get numbers 1, 2, 3 in order.
        m_texts.push_back(LoadStockFormText(folder, int(m_texts.size()) + 1));
        m_entries.push_back({row.m_templateName, m_texts.back(), nullptr, kFormKindDocument,
                             row.m_formName ? row.m_formName : row.m_templateName, row.m_availability,
                             row.m_icon});
    }
}
