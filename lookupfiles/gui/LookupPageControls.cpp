/*
 * Ties the rows of a lookup database's field table that a mask selects to the controls and combo
 * boxes of an entry page. ForSelectedRows does the walk for all the operations, which treat a row
 * as a value list, a text or else a whole number. Declaring, labelling and exchanging must test
 * these kinds in the same order, or a field would be declared as one kind and exchanged as
 * another. The combo array runs parallel to the whole table, not just to the selected rows.
 */
#include "lookupfiles/gui/LookupPageControls.h"

#include "lookupfiles/LookupDatabase.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/Wnd.h"
#include "store/schema/RecordSchema.h"
#include "ui/controls/gui/MyComboBox.h"
#include "ui/entry/RecordEntryBinder.h"

#include <climits>

namespace {

// The range a lookup field's whole number may take on a page.
constexpr int kLowestNumber = 0;
constexpr int kHighestNumber = INT_MAX;

bool IsValueListRow(const LookupFieldInfo& row)
{
    return (row.m_nFlags & kLookupValueList) != 0;
}

bool IsTextRow(const CLookupDatabase& db, const LookupFieldInfo& row)
{
    // Find returns a position, so 0 is a hit as well.
    return db.GetLookupRegister().GetSchema()->m_textFields.Find(row.m_nFieldId) >= 0;
}

// Calls `action` with each selected row and its position in the table; with a page, only the rows
// whose control the page has.
template <class Action>
void ForSelectedRows(const CLookupDatabase& db, DWORD mask, const CWnd* page, Action action)
{
    // Counts the skipped rows too: if only the third row is selected, the action gets 2 and uses
    // combos[2].
    int b = 0;
    for (const LookupFieldInfo* row = db.GetFieldTable(); row && row->m_nFieldId != 0; ++row, ++b)
        if ((row->m_nFlags & mask) && (!page || page->GetDlgItem(int(row->m_nControlId)))) action(*row, b);
}

} // namespace

void DeclareLookupPageControls(const CLookupDatabase& db, DWORD mask, CFieldBinder& binder, CWnd* page)
{
    ForSelectedRows(db, mask, page, [&](const LookupFieldInfo& row, int) {
        // The value-list test comes first, so that a text field with a value list is bound as a
        // choice and not as plain text.
        if (IsValueListRow(row))
            binder.DeclareChoice(page, row.m_nControlId, row.m_nFieldId, nullptr, nullptr);
        else if (IsTextRow(db, row))
            binder.DeclareText(page, row.m_nControlId, row.m_nFieldId, nullptr, nullptr);
        else
            binder.DeclareNumber(page, row.m_nControlId, row.m_nFieldId, kLowestNumber, kHighestNumber);
    });
}

void SetUpLookupPageControls(const CLookupDatabase& db, DWORD mask, CFieldBinder& binder, CWnd* page)
{
    ForSelectedRows(db, mask, page, [&](const LookupFieldInfo& row, int) {
        if (IsValueListRow(row))
            binder.LabelChoice(page, row.m_nControlId, row.m_nFieldId, nullptr, nullptr);
        else if (IsTextRow(db, row))
            binder.LabelText(page, row.m_nControlId, row.m_nFieldId, nullptr, nullptr);
        else
            binder.LabelNumber(page, row.m_nControlId, row.m_nFieldId, kLowestNumber, kHighestNumber);
    });
}

void ExchangeLookupPageControls(const CLookupDatabase& db, DWORD mask, CFieldBinder& binder,
                                CDataExchange* pDX, CMyComboBox* combos)
{
    ForSelectedRows(db, mask, pDX->m_pDlgWnd, [&](const LookupFieldInfo& row, int b) {
        if (IsValueListRow(row)) {
            // The values are fetched again at each exchange, so the list offered follows changes
            // in the database.
            CStringArray values;
            db.GetValueList(row.m_nFieldId, values, TRUE);
            binder.ExchangeChoiceList(pDX, row.m_nControlId, row.m_nFieldId, combos[b], values, nullptr,
                                      nullptr);
        } else if (IsTextRow(db, row)) {
            binder.ExchangeText(pDX, row.m_nControlId, row.m_nFieldId, nullptr, nullptr);
        } else {
            binder.ExchangeNumber(pDX, row.m_nControlId, row.m_nFieldId, kLowestNumber, kHighestNumber);
        }
    });
}

void ResetLookupValueListCombos(const CLookupDatabase& db, DWORD mask, CMyComboBox* combos)
{
    // No page is passed, so rows are not filtered by their controls; the combo box's window handle
    // tells instead whether the box exists.
    ForSelectedRows(db, mask, nullptr, [&](const LookupFieldInfo& row, int b) {
        if (IsValueListRow(row) && combos[b].m_hWnd) combos[b].ResetContent();
    });
}

void FillLookupValueListCombos(const CLookupDatabase& db, DWORD mask, CFieldBinder& binder,
                               CMyComboBox* combos)
{
    ForSelectedRows(db, mask, nullptr, [&](const LookupFieldInfo& row, int b) {
        // A box without a window cannot be refilled yet; it gets its values when the page
        // exchanges its data.
        if (!IsValueListRow(row) || !combos[b].m_hWnd) return;
        CStringArray values;
        db.GetValueList(row.m_nFieldId, values, TRUE);
        binder.RefillChoiceList(row.m_nFieldId, combos[b], values, nullptr);
    });
}
