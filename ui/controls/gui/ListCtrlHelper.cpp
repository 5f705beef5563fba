/*
 * Gives list boxes and combo boxes one interface. The basic operations pass each call to the
 * control whose pointer is set, the list box first, and the methods for selection, search, filling
 * and sizing are built on them. Multiple selection exists only on the list box side, so those
 * methods ask IsMultiSel before they touch m_pListBox directly. Fill and FillWithPointers bring
 * their row data to one width and share FillRows.
 */
#include "ui/controls/gui/ListCtrlHelper.h"

#include "platform/gui/DialogUnits.h"
#include "platform/gui/Font.h"
#include "platform/gui/PaintDC.h"
#include "text/Split.h"
#include "ui/controls/gui/MyComboBox.h"
#include "ui/controls/gui/MyListBox.h"

#include <algorithm>

namespace {

// Room for the picture that rows of the own store show before their texts.
constexpr int kPictureMargin = 20;

} // namespace

// One of the two pointers must be set: the operations test only the list box and otherwise use the
// combo box without a check. The helper does not delete the control.
CListCtrlHelper::CListCtrlHelper(CMyListBox* pListBox, CMyComboBox* pCombo)
    : m_pListBox(pListBox), m_pCombo(pCombo)
{
}

// --- The control's own operations ---

CWnd* CListCtrlHelper::GetControl() const
{
    // The two classes have no common pointer type for the conditional operator, so one side is
    // cast to CWnd* and the other converts to it.
    return m_pListBox ? static_cast<CWnd*>(m_pListBox) : m_pCombo;
}

int CListCtrlHelper::GetCount() const
{
    return m_pListBox ? m_pListBox->GetCount() : m_pCombo->GetCount();
}

int CListCtrlHelper::GetCurSel() const
{
    return m_pListBox ? m_pListBox->GetCurSel() : m_pCombo->GetCurSel();
}

int CListCtrlHelper::SetCurSel(int nRow)
{
    return m_pListBox ? m_pListBox->SetCurSel(nRow) : m_pCombo->SetCurSel(nRow);
}

int CListCtrlHelper::DeleteString(int nRow)
{
    return m_pListBox ? m_pListBox->DeleteString(UINT(nRow)) : m_pCombo->DeleteString(UINT(nRow));
}

int CListCtrlHelper::AddString(LPCTSTR lpszText, int nImage)
{
    return m_pListBox ? m_pListBox->AddString(lpszText, nImage) : m_pCombo->AddString(lpszText, nImage);
}

int CListCtrlHelper::InsertString(int nRow, LPCTSTR lpszText, int nImage)
{
    return m_pListBox ? m_pListBox->InsertString(nRow, lpszText, nImage)
                      : m_pCombo->InsertString(nRow, lpszText, nImage);
}

DWORD_PTR CListCtrlHelper::GetItemData(int nRow) const
{
    return m_pListBox ? m_pListBox->GetItemData(nRow) : m_pCombo->GetItemData(nRow);
}

int CListCtrlHelper::SetItemData(int nRow, DWORD_PTR dwData)
{
    return m_pListBox ? m_pListBox->SetItemData(nRow, dwData) : m_pCombo->SetItemData(nRow, dwData);
}

CString CListCtrlHelper::GetText(int nRow) const
{
    CString text;
    if (m_pListBox)
        m_pListBox->GetItemText(nRow, text);
    else
        m_pCombo->GetItemText(nRow, text);
    return text;
}

int CListCtrlHelper::GetTextLen(int nRow) const
{
    return m_pListBox ? m_pListBox->GetTextLen(nRow) : m_pCombo->GetTextLen(nRow);
}

int CListCtrlHelper::GetItemImage(int nRow) const
{
    return m_pListBox ? m_pListBox->GetItemImage(nRow) : m_pCombo->GetItemImage(nRow);
}

void CListCtrlHelper::ResetContent()
{
    if (m_pListBox)
        m_pListBox->ResetContent();
    else
        m_pCombo->ResetContent();
}

int CListCtrlHelper::GetTopIndex() const
{
    return m_pListBox ? m_pListBox->GetTopIndex() : m_pCombo->GetTopIndex();
}

int CListCtrlHelper::SetTopIndex(int nRow)
{
    return m_pListBox ? m_pListBox->SetTopIndex(nRow) : m_pCombo->SetTopIndex(nRow);
}

int CListCtrlHelper::GetItemHeight(int nRow) const
{
    return m_pListBox ? m_pListBox->GetItemHeight(nRow) : m_pCombo->GetItemHeight(nRow);
}

void CListCtrlHelper::SetHorizontalExtent(int cxExtent)
{
    // Own-store rows show a picture before the text, so a text extent of 100 becomes 120 there.
    // Callers pass the width of the text alone.
    const int extent = cxExtent + (IsOwnStore() ? kPictureMargin : 0);
    // The combo box takes an unsigned extent, so a negative value is raised to 0 before the cast;
    // otherwise it would turn into a huge width.
    if (m_pListBox)
        m_pListBox->SetHorizontalExtent(extent);
    else
        m_pCombo->SetHorizontalExtent(UINT(std::max(extent, 0)));
}

// --- Queries ---

BOOL CListCtrlHelper::IsMultiSel() const
{
    // TRUE implies that m_pListBox is set, which the multiple-selection branches below rely on.
    return m_pListBox && (m_pListBox->GetStyle() & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
}

BOOL CListCtrlHelper::IsOwnerDraw() const
{
    // The same bits in list boxes and combo boxes.
    return (GetControl()->GetStyle() & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0;
}

BOOL CListCtrlHelper::HasStrings() const
{
    const DWORD hasStrings = m_pListBox ? LBS_HASSTRINGS : CBS_HASSTRINGS;
    // Only an owner-drawn control without the strings style and without the own store has rows
    // whose text cannot be read. MoveRow asks this before it fetches a text.
    return IsOwnStore() || !IsOwnerDraw() || (GetControl()->GetStyle() & hasStrings) != 0;
}

BOOL CListCtrlHelper::IsOwnStore() const
{
    return m_pListBox ? m_pListBox->m_bOwnStore : m_pCombo->m_bOwnStore;
}

// --- Selection ---

void CListCtrlHelper::Select(int nRow)
{
    // In a multiple-selection list box, row -1 stands for all rows, so Select(-1) selects
    // everything there; with single selection it changes nothing.
    if (IsMultiSel())
        m_pListBox->SetSel(nRow, TRUE);
    else if (nRow != -1)
        SetCurSel(nRow);
}

void CListCtrlHelper::Deselect(int nRow)
{
    // Row -1 clears the selection in both kinds of control. With single selection, any other row
    // is deselected only if it is the current one, so a selection elsewhere survives.
    if (IsMultiSel())
        m_pListBox->SetSel(nRow, FALSE);
    else if (nRow < 0 || nRow == GetCurSel())
        SetCurSel(-1);
}

int CListCtrlHelper::GetSelCount() const
{
    // The list box reports an error as a negative number, which is turned into 0 so that callers
    // can use the result as a size.
    if (IsMultiSel()) return std::max(m_pListBox->GetSelCount(), 0);
    return GetCurSel() >= 0 ? 1 : 0;
}

int CListCtrlHelper::GetSelItems(int nMaxItems, int* rgIndex) const
{
    if (IsMultiSel()) return std::max(m_pListBox->GetSelItems(nMaxItems, rgIndex), 0);
    const int selected = GetCurSel();
    if (nMaxItems <= 0 || selected < 0) return 0;
    rgIndex[0] = selected;
    return 1;
}

int CListCtrlHelper::GetSelectedRows(std::vector<int>* pRows) const
{
    const int count = GetSelCount();
    if (!pRows) return count;
    // The vector is first made large enough for the expected count, then cut to the number of rows
    // actually written. With a null pRows only the count is returned.
    pRows->resize(size_t(count));
    pRows->resize(size_t(GetSelItems(count, pRows->data())));
    return int(pRows->size());
}

void CListCtrlHelper::GetSelectionBounds(BOOL& bFirstIsTop, BOOL& bLastIsBottom) const
{
    std::vector<int> rows;
    GetSelectedRows(&rows);
    // This relies on the rows coming in ascending order. With rows 0 and 2 selected out of 3, both
    // results are TRUE, although row 1 between them is not selected; with no selection both are
    // FALSE.
    bFirstIsTop = !rows.empty() && rows.front() == 0;
    bLastIsBottom = !rows.empty() && rows.back() == GetCount() - 1;
}

DWORD_PTR CListCtrlHelper::GetSelData(DWORD_PTR dwDefault) const
{
    const int selected = GetCurSel();
    return selected >= 0 ? GetItemData(selected) : dwDefault;
}

int CListCtrlHelper::FindByData(int nStartAfter, DWORD_PTR dwData) const
{
    const int count = GetCount();
    // With 4 rows and nStartAfter 1 the order is 2, 3, 0, 1: the search wraps round and tries the
    // starting row last. An empty control never enters the loop, so the remainder by count is not
    // taken with 0.
    const int first = nStartAfter < 0 || nStartAfter >= count - 1 ? 0 : nStartAfter + 1;
    for (int k = 0; k < count; ++k) {
        const int row = (first + k) % count;
        if (GetItemData(row) == dwData) return row;
    }
    return -1;
}

int CListCtrlHelper::SelectByData(int nStartAfter, DWORD_PTR dwData)
{
    const int row = FindByData(nStartAfter, dwData);
    // Without a match the current selection stays as it was.
    if (row >= 0) SetCurSel(row);
    return row;
}

// --- Editing ---

int CListCtrlHelper::AddWithData(LPCTSTR lpszText, int nImage, DWORD_PTR dwData)
{
    return GiveData(AddString(lpszText, nImage), dwData);
}

int CListCtrlHelper::InsertWithData(int nRow, LPCTSTR lpszText, int nImage, DWORD_PTR dwData)
{
    return GiveData(InsertString(nRow, lpszText, nImage), dwData);
}

int CListCtrlHelper::GiveData(int nRow, DWORD_PTR dwData)
{
    if (nRow < 0) return -1;
    // The row is taken out again if its data cannot be set, so a caller gets either a row with its
    // data or -1 and no new row.
    if (SetItemData(nRow, dwData) < 0) {
        DeleteString(nRow);
        return -1;
    }
    return nRow;
}

int CListCtrlHelper::MoveRow(int nRow, int nOffset, BOOL bSelect)
{
    // The target is the row's final position and needs no correction for the deletion. Moving B by
    // 2 in A, B, C, D gives target 3; after the deletion A, C, D remain, and inserting at 3 gives
    // A, C, D, B.
    const int target = nRow + nOffset;
    if (nRow < 0 || target < 0 || target >= GetCount()) return -1;
    // Text, image and data must all be read before DeleteString, since afterwards nRow names a
    // different row or none.
    const CString text = HasStrings() ? GetText(nRow) : CString();
    const int image = IsOwnStore() ? GetItemImage(nRow) : -1;
    const DWORD_PTR data = GetItemData(nRow);
    if (DeleteString(nRow) < 0) return -1;
    const int row = InsertWithData(target, text, image, data);
    if (bSelect && row >= 0) Select(row);
    return row;
}

void CListCtrlHelper::EnsureVisible(int nRow)
{
    if (nRow < 0) return;
    // The height of row 0 is taken for every row. The lower limit of 1 keeps an error value or a
    // height of 0 out of the division below.
    const int rowHeight = std::max(GetItemHeight(0), 1);
    CRect client;
    GetControl()->GetClientRect(&client);
    // Only complete rows count: a height of 100 with rows of 16 gives 6. With the top at 0, row 10
    // then sets the top to 10 + 1 - 6 = 5, so that it becomes the last complete row. A row already
    // in view causes no scrolling.
    const int visibleRows = std::max(client.Height() / rowHeight, 1);
    const int top = GetTopIndex();
    if (nRow < top)
        SetTopIndex(nRow);
    else if (nRow >= top + visibleRows)
        SetTopIndex(nRow + 1 - visibleRows);
}

int CListCtrlHelper::Fill(const CStringArray* pStrings, const CDWordArray* pImages,
                          const CMap<CString, LPCTSTR, CString, LPCTSTR>* pNames,
                          const CMap<CString, LPCTSTR, int, int>* pImageMap, const CDWordArray* pData,
                          const CDWordArray* pData2, CFont* pFont)
{
    std::vector<DWORD_PTR> data;
    if (pData) data.assign(pData->GetData(), pData->GetData() + pData->GetSize());
    // A null pointer is passed on for absent data, so that FillRows falls back to the row numbers.
    return FillRows(pStrings, pImages, pNames, pImageMap, pData ? &data : nullptr, pData2, pFont);
}

int CListCtrlHelper::FillWithPointers(const CStringArray* pStrings, const CDWordArray* pImages,
                                      const CMap<CString, LPCTSTR, CString, LPCTSTR>* pNames,
                                      const CMap<CString, LPCTSTR, int, int>* pImageMap,
                                      const CPtrArray* pPointers, const CDWordArray* pData2, CFont* pFont)
{
    // Item data are as wide as pointers, so no pointer loses its upper half here.
    std::vector<DWORD_PTR> data;
    if (pPointers) {
        for (INT_PTR i = 0; i < pPointers->GetSize(); ++i)
            data.push_back(reinterpret_cast<DWORD_PTR>(pPointers->GetAt(i)));
    }
    return FillRows(pStrings, pImages, pNames, pImageMap, pPointers ? &data : nullptr, pData2, pFont);
}

int CListCtrlHelper::FillRows(const CStringArray* pStrings, const CDWordArray* pImages,
                              const CMap<CString, LPCTSTR, CString, LPCTSTR>* pNames,
                              const CMap<CString, LPCTSTR, int, int>* pImageMap,
                              const std::vector<DWORD_PTR>* pData, const CDWordArray* pData2, CFont* pFont)
{
    CWnd* control = GetControl();
    // The selection has to be remembered before ResetContent, which drops it along with the rows.
    const int selected = GetCurSel();
    ResetContent();
    control->SetRedraw(FALSE);
    int widest = 0;
    bool failed = false;
    {
        // The device context lives only in this block, and the previous font is selected back
        // before it goes, so pFont is no longer in use by it afterwards.
        CClientDC dc(control);
        CFont* previousFont = pFont ? dc.SelectObject(pFont) : nullptr;
        auto addRow = [&](const CString& text, int image) {
            widest = std::max(widest, int(dc.GetTextExtent(text).cx));
            return AddString(text, image);
        };
        // The texts take precedence: pNames is looked at only when pStrings is null, and with
        // neither the control just ends up empty.
        if (pStrings) {
            for (INT_PTR i = 0; i < pStrings->GetSize() && !failed; ++i) {
                // Arrays shorter than the texts leave the rows past their ends the defaults.
                const int image = pImages && i < pImages->GetSize() ? int(pImages->GetAt(i)) : -1;
                const int row = addRow(pStrings->GetAt(i), image);
                failed = row < 0;
                if (failed) break;
                // The data come from pData2 first, then pData, then the position in pStrings.
                // Three texts with pData2 {7} and pData {10, 20} get 7, 20 and 2.
                DWORD_PTR data = DWORD_PTR(i);
                if (pData2 && i < pData2->GetSize())
                    data = pData2->GetAt(i);
                else if (pData && size_t(i) < pData->size())
                    data = (*pData)[size_t(i)];
                // The row returned by the control is used instead of i, because a sorted control
                // may have placed the text elsewhere.
                SetItemData(row, data);
            }
        } else if (pNames) {
            CString key;
            CString value;
            // The keys become the row texts, in the map's own order, which is not sorted. These
            // rows are given no data here.
            for (POSITION pos = pNames->GetStartPosition(); pos && !failed;) {
                pNames->GetNextAssoc(pos, key, value);
                int image = -1;
                if (!pImageMap || !pImageMap->Lookup(key, image)) image = -1;
                failed = addRow(key, image) < 0;
            }
        }
        if (previousFont) dc.SelectObject(previousFont);
    }
    // A failed row empties the control again, so it never shows a partial list; redrawing must be
    // switched back on along this path too.
    if (failed) {
        ResetContent();
        control->SetRedraw(TRUE);
        return 0;
    }
    SetHorizontalExtent(widest + 4);
    control->Invalidate();
    // With row 5 selected before and 3 rows now, row 2 is selected. An empty control gives -1,
    // which means no selection.
    if (selected >= 0) SetCurSel(std::min(selected, GetCount() - 1));
    control->SetRedraw(TRUE);
    return 1;
}

void CListCtrlHelper::AutoSizeColumns()
{
    CWnd* control = GetControl();
    // The low word is the width of the horizontal base unit in pixels; at least 1 is used because
    // the widths are divided by it below.
    const int baseX = std::max(int(LOWORD(GetDialogTextExtent(control))), 1);
    std::vector<int> widths;
    {
        CClientDC dc(control);
        CFont* font = control->GetFont();
        CFont* previousFont = font ? dc.SelectObject(font) : nullptr;
        for (int row = 0, count = GetCount(); row < count; ++row) {
            CStringArray columns;
            SplitStringAt(GetText(row), columns, '\t', SplitTrim);
            // Rows may have different numbers of columns, so the list of widths grows to the
            // longest row and a missing column has no effect on its width.
            if (size_t(columns.GetSize()) > widths.size()) widths.resize(size_t(columns.GetSize()), 0);
            for (INT_PTR i = 0; i < columns.GetSize(); ++i)
                widths[size_t(i)] = std::max(widths[size_t(i)], int(dc.GetTextExtent(columns[i]).cx));
        }
        if (previousFont) dc.SelectObject(previousFont);
    }
    // Each stop, in dialog units, lies past the widest text of its column and of all before it.
    std::vector<int> stops;
    int stop = 0;
    for (const int width : widths) {
        // Four horizontal dialog units make one base unit. With baseX 8 and widths of 80 and 40
        // pixels, the stops are 80 * 4 / 8 + 4 = 44 and 44 + 20 + 4 = 68.
        stop += width * 4 / baseX + 4;
        stops.push_back(stop);
    }
    // Tab stops are set only in a list box without the own store; the other controls just get the
    // new horizontal extent.
    if (m_pListBox && !stops.empty() && !IsOwnStore())
        m_pListBox->SetTabStops(int(stops.size()), stops.data());
    // The last stop is turned back into pixels: 68 units at baseX 8 give 8 * 68 / 4 + 2 = 138.
    // Without rows the extent is 2, plus the picture margin in an own-store control.
    SetHorizontalExtent(baseX * (stops.empty() ? 0 : stops.back()) / 4 + 2);
}

int AddListBoxItemWithData(CMyListBox* pListBox, LPCTSTR lpszText, int nImage, DWORD_PTR dwData)
{
    // The helper holds only the pointer, so a temporary one is enough for a single call.
    return CListCtrlHelper(pListBox, nullptr).AddWithData(lpszText, nImage, dwData);
}
