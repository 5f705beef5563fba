#include "ui/lists/gui/RecordListWnd.h"

#include "persist/TextCompare.h"
#include "platform/gui/CursorPos.h"
#include "platform/gui/DC.h"
#include "platform/gui/Keys.h"
#include "platform/gui/PaintDC.h"
#include "resources/controls.h"
#include "store/indexes/RecordIndex.h"
#include "store/registers/FieldReferences.h"
#include "store/registers/Register.h"
#include "store/schema/FieldType.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/TextField.h"
#include "ui/drawing/WindowUtilities.h"
#include "ui/controls/gui/CellText.h"
#include "ui/dialogs/MessageHelpers.h"
#include "ui/lists/gui/ListFonts.h"

#include <algorithm>
#include <memory>
#include <vector>

IMPLEMENT_DYNAMIC(CRecordListWnd, CListWnd)

namespace {

constexpr COLORREF kNoTitleColour = 0xFF000000;
// The record types' fields that change how a row reads: a title (15) that follows a prefix field (82
// or 83) is joined to it by one space; the title highlight style (84) colours the row of a title.
constexpr int kTitleField = 15;
constexpr int kTitlePrefixFields[] = {82, 83};
constexpr int kTitleHighlightField = 84;
constexpr const char* kFieldSeparator = ", ";
constexpr const char* kTitleSeparator = " ";
// The one tool of the row tip: the whole client area.
constexpr UINT_PTR kRowTipTool = 1;

COLORREF NoTitleHighlight(const CString&)
{
    return kNoTitleColour;
}

BOOL NotDesigning()
{
    return FALSE;
}

TitleHighlightLookup g_titleHighlightLookup = NoTitleHighlight;
FormDesignModeQuery g_formDesignModeQuery = NotDesigning;

bool IsTitlePrefixField(int fieldId)
{
    for (int id : kTitlePrefixFields)
        if (id == fieldId) return true;
    return false;
}

// One field the row line shows: a field of a sort key (through a column of its own) or a displayed
// column of the index.
struct CShownField
{
    const CCustomColumn* column;
    int fieldId;
    bool displayed; // a column of the index, not one made for a sort key
};

std::vector<CShownField> ShownFields(const CRecordIndex& index, BOOL firstColumnOnly,
                                     std::vector<std::unique_ptr<CCustomColumn>>& keyColumns)
{
    const INT_PTR columnCount =
        firstColumnOnly ? std::min<INT_PTR>(1, index.m_columns.GetSize()) : index.m_columns.GetSize();
    std::vector<CShownField> shown;
    for (INT_PTR k = 0; k < index.m_sortKeys.GetSize(); ++k) {
        const int fieldId = index.m_sortKeys.GetItem(k)->m_nFieldId;
        // A key field that a shown column shows already appears once, as that column.
        const int column = FindColumnByFieldId(index.m_columns, fieldId);
        if (column >= 0 && column < columnCount) continue;
        keyColumns.push_back(std::make_unique<CCustomColumn>(fieldId));
        shown.push_back({keyColumns.back().get(), fieldId, false});
    }
    for (INT_PTR c = 0; c < columnCount; ++c) {
        const CCustomColumn* column = index.m_columns.GetColumn(c);
        shown.push_back({column, column->m_nFieldId, true});
    }
    return shown;
}

} // namespace

void SetTitleHighlightLookup(TitleHighlightLookup lookup)
{
    g_titleHighlightLookup = lookup ? lookup : NoTitleHighlight;
}

COLORREF LookUpTitleHighlight(const CString& style)
{
    return g_titleHighlightLookup(style);
}

void SetFormDesignModeQuery(FormDesignModeQuery query)
{
    g_formDesignModeQuery = query ? query : NotDesigning;
}

BOOL IsFormBeingDesigned()
{
    return g_formDesignModeQuery();
}

BOOL CRecordListWnd::SetIndex(CRecordIndex* pIndex, int nRecord, const CRecordSet* pExcluded)
{
    m_pIndex = pIndex;
    if (pExcluded) m_excluded.CopyFrom(*pExcluded);
    m_nCurRecord = kNoRecord;
    if (!m_pIndex) return FALSE;
    if (nRecord != kNoRecord && !IsExcludedRecord(nRecord) &&
        m_pIndex->FindRecordPosition(nRecord, CFieldType::kCurrentValues) >= 0) {
        m_nCurRecord = nRecord;
        return TRUE;
    }
    for (int position = 0, count = m_pIndex->GetCount(); position < count; ++position) {
        const int r = m_pIndex->GetAt(position);
        if (!IsExcludedRecord(r)) {
            m_nCurRecord = r;
            return TRUE;
        }
    }
    return FALSE;
}

void CRecordListWnd::Relayout()
{
    CRect client;
    GetClientRect(&client);
    SetExtent(client.Width(), GetListFontMetrics().tmHeight);
    if (!m_rowTip.m_hWnd && m_rowTip.Create(this))
        m_rowTip.AddTool(this, LPSTR_TEXTCALLBACK, &client, kRowTipTool);
    if (m_rowTip.m_hWnd) m_rowTip.SetToolRect(this, kRowTipTool, &client);
    Refresh();
}

CString CRecordListWnd::GetCutRowText(int nRow)
{
    CRect row;
    if (!m_pIndex || !m_pIndex->GetRegister() || nRow < 0 || nRow >= m_pIndex->GetCount() ||
        !GetRowRect(row, nRow))
        return CString();
    CString line;
    int markStart, markLength;
    COLORREF titleColour;
    BuildRowLine(nRow, FALSE, line, markStart, markLength, titleColour);
    CClientDC dc(this);
    CFont* oldFont = dc.SelectObject(GetListFont());
    const int width = dc.GetTextExtent(line).cx;
    dc.SelectObject(oldFont);
    return width > row.Width() - kCellTextIndent ? line : CString();
}

BOOL CRecordListWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* notify = reinterpret_cast<NMHDR*>(lParam);
    if (!notify || notify->code != TTN_NEEDTEXTA || notify->idFrom != kRowTipTool)
        return CListWnd::OnNotify(wParam, lParam, pResult);
    CPoint point;
    GetCursorPos(&point);
    ScreenToClient(&point);
    *pResult = 0;
    m_rowTipText.Supply(GetCutRowText(RowAtHeight(point.y)), notify);
    return TRUE;
}

void CRecordListWnd::Refresh()
{
    SetRowCount(m_pIndex ? m_pIndex->GetCount() : 0);
    const int position = m_pIndex && m_nCurRecord != kNoRecord
                             ? m_pIndex->FindRecordPosition(m_nCurRecord, CFieldType::kCurrentValues)
                             : -1;
    SetCurSel(position);
    if (position >= 0) EnsureVisible(FALSE);
    Invalidate(TRUE);
}

void CRecordListWnd::OnSelChanged()
{
    m_nCurRecord = m_pIndex && IsValidRow(m_nCurRow) ? m_pIndex->GetAt(m_nCurRow) : kNoRecord;
    CListWnd::OnSelChanged();
}

BOOL CRecordListWnd::IsRowSelectable(int nRow)
{
    return !m_pIndex || nRow < 0 || nRow >= m_pIndex->GetCount() || !IsExcludedRecord(m_pIndex->GetAt(nRow));
}

BOOL CRecordListWnd::CanLeaveRow(CString& strReason)
{
    if (!m_bDesignGuard || !g_formDesignModeQuery()) return TRUE;
    strReason.LoadString(IDS_FINISH_DESIGNING_FORM);
    return FALSE;
}

void CRecordListWnd::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if ((nChar == VK_BACK || nChar == VK_DELETE) && !m_strTypeAhead.IsEmpty()) {
        m_strTypeAhead.Delete(m_strTypeAhead.GetLength() - 1);
        Invalidate(TRUE);
    }
    CListWnd::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CRecordListWnd::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // Differs from Windows: texts are single-byte Windows-1252, so every code from the space up, other
    // than DEL, is printable.
    if (nChar >= 0x20 && nChar <= 0xFF && nChar != 0x7F) TypeAhead(char(nChar));
    CListWnd::OnChar(nChar, nRepCnt, nFlags);
}

void CRecordListWnd::TypeAhead(char ch)
{
    if (!m_pIndex || m_pIndex->m_sortKeys.GetSize() == 0) return;
    CRegister* reg = m_pIndex->GetRegister();
    if (!reg || !reg->GetSchema()) return;
    const int fieldId = m_pIndex->m_sortKeys.GetItem(0)->m_nFieldId;
    if (reg->GetSchema()->m_textFields.IndexOf(fieldId) < 0) return;
    const CString candidate = m_strTypeAhead + ch;

    CIndexConditionList criteria(FALSE);
    auto* condition = new CTextFieldCondition;
    criteria.m_conditions.Add(condition);
    condition->m_nFieldId = fieldId;
    condition->m_nMode = CFieldCondition::kSpecific;
    condition->m_strPattern = candidate;
    condition->m_nOptions = kTextMatchLeft | kTextMatchIgnoreCase;
    int found = -1;
    for (int start = 0;;) {
        found = m_pIndex->Search(criteria, start, kNoRecord, 0, CFieldType::kCurrentValues);
        if (found < 0 || IsRowSelectable(found)) break;
        start = found + 1;
    }
    if (found < 0) {
        ErrorBeep();
        return;
    }
    // Typing moves the current row as the other keys do, so the design guard refuses it the same way.
    CString reason;
    if (found != m_nCurRow && !CanLeaveRow(reason)) {
        if (!reason.IsEmpty()) ShowInfoMsg(nullptr, 0, "%s", (LPCTSTR)reason);
        return;
    }
    m_strTypeAhead = candidate;
    SetCurSel(found);
    EnsureVisible(FALSE);
    Invalidate(TRUE);
    OnSelChanged();
}

void CRecordListWnd::BuildRowLine(int nRow, BOOL bCurrent, CString& line, int& markStart, int& markLength,
                                  COLORREF& titleColour, std::vector<CRowCell>* cells)
{
    line.Empty();
    if (cells) cells->clear();
    markStart = markLength = 0;
    titleColour = kNoTitleColour;
    CRegister& reg = *m_pIndex->GetRegister();
    const int r = m_pIndex->GetAt(nRow);
    const int typeAheadField =
        m_pIndex->m_sortKeys.GetSize() > 0 ? m_pIndex->m_sortKeys.GetItem(0)->m_nFieldId : -1;
    std::vector<std::unique_ptr<CCustomColumn>> keyColumns;
    int previousField = 0; // the field of the text appended last
    for (const CShownField& shown : ShownFields(*m_pIndex, m_bFirstColumnOnly, keyColumns)) {
        // Each text is read from the register by record number: no record is held between fields.
        const CString text = shown.column->GetCellText(reg, r);
        if (shown.fieldId == kTitleField) {
            const CString style = CCustomColumn(kTitleHighlightField).GetCellText(reg, r);
            if (!style.IsEmpty() && ShowsHighlightedTitle(reg, r, kTitleHighlightField)) {
                const COLORREF colour = g_titleHighlightLookup(style);
                if (colour != kNoTitleColour) titleColour = colour;
            }
        }
        const int thisField = shown.fieldId;
        if (text.IsEmpty()) continue;
        // The title is joined by a space only to a prefix that is there.
        if (!line.IsEmpty())
            line += thisField == kTitleField && IsTitlePrefixField(previousField) ? kTitleSeparator
                                                                                  : kFieldSeparator;
        const int textStart = line.GetLength();
        line += text;
        if (cells && shown.displayed) cells->push_back({shown.column, textStart, text.GetLength()});
        if (bCurrent && thisField == typeAheadField && !m_strTypeAhead.IsEmpty() &&
            text.GetLength() >= m_strTypeAhead.GetLength() &&
            MatchTextEx(text, m_strTypeAhead, MATCH_PREFIX | MATCH_NOCASE)) {
            markStart = textStart;
            markLength = m_strTypeAhead.GetLength();
        }
        previousField = thisField;
    }
}

void CRecordListWnd::DrawRow(CDC* pDC, int left, int top, int right, int bottom, int nRow, BOOL bCurrent)
{
    if (!m_pIndex || !m_pIndex->GetRegister() || nRow >= m_pIndex->GetCount()) return;
    COLORREF text, back;
    GetRowColours(text, back, bCurrent, nRow);
    CString line;
    int markStart, markLength;
    COLORREF titleColour;
    std::vector<CRowCell> cells;
    BuildRowLine(nRow, bCurrent, line, markStart, markLength, titleColour, &cells);
    if (titleColour != kNoTitleColour) text = titleColour;

    CFont* oldFont = pDC->SelectObject(GetListFont());
    const COLORREF oldText = pDC->GetTextColor();
    const COLORREF oldBack = pDC->GetBkColor();
    const CRect row(left, top, right, bottom);
    // A line longer than the row ends in an ellipsis, never in half a letter; the mark and the cells
    // keep to what is shown.
    const int ellipsisWidth = pDC->GetTextExtent(kCellEllipsis).cx;
    const CCellTextFit fit =
        FitCellText(line.GetLength(), right - left - kCellTextIndent, ellipsisWidth,
                    [&](int count) { return count ? int(pDC->GetTextExtent(line.Left(count)).cx) : 0; });
    if (fit.bEllipsis) {
        line = line.Left(fit.nShown) + kCellEllipsis;
        markLength = std::max(0, std::min(markLength, fit.nShown - markStart));
        std::erase_if(cells, [&](const CRowCell& cell) { return cell.start >= fit.nShown; });
        for (CRowCell& cell : cells)
            cell.length = std::min(cell.length, fit.nShown - cell.start);
    }
    const int textLeft = left + kCellTextIndent;
    pDC->FillSolidRect(left, top, textLeft - left, bottom - top, back);
    auto drawPiece = [&](int x, int end, const CString& piece, COLORREF fore, COLORREF fill) {
        const CRect box(x, top, end, bottom);
        CRect clip;
        clip.IntersectRect(box, row);
        pDC->SetTextColor(fore);
        pDC->SetBkColor(fill);
        pDC->ExtTextOut(x, top, ETO_CLIPPED | ETO_OPAQUE, &clip, piece, nullptr);
    };
    if (markLength == 0) {
        drawPiece(textLeft, right, line, text, back);
    } else {
        const CString before = line.Left(markStart);
        const CString mark = line.Mid(markStart, markLength);
        const CString after = line.Mid(markStart + markLength);
        const int markLeft = textLeft + pDC->GetTextExtent(before).cx;
        const int afterLeft = markLeft + pDC->GetTextExtent(mark).cx;
        drawPiece(textLeft, markLeft, before, text, back);
        drawPiece(markLeft, afterLeft, mark, back, text);
        drawPiece(afterLeft, right, after, text, back);
    }
    // The line above keeps the separators, the key fields and the typed mark; each displayed column then
    // draws its own cell over its text, so that a value that draws otherwise (an image, a colour) shows so.
    CRegister& reg = *m_pIndex->GetRegister();
    const int r = m_pIndex->GetAt(nRow);
    for (const CRowCell& cell : cells) {
        if (markLength > 0 && cell.start < markStart + markLength && markStart < cell.start + cell.length)
            continue;
        // The cell pads its text as the row does, so its box starts that padding before the text: a box
        // only as wide as the text would cut the text's end off. Measured inside the line, a text can come
        // out a pixel narrower than on its own (kerning, rounding), so the box takes the wider of the two.
        const int textStart = textLeft + pDC->GetTextExtent(line.Left(cell.start)).cx;
        const int ownWidth = pDC->GetTextExtent(line.Mid(cell.start, cell.length)).cx;
        CRect box(textStart - kCellTextIndent, top,
                  std::max(textLeft + int(pDC->GetTextExtent(line.Left(cell.start + cell.length)).cx),
                           textStart + ownWidth),
                  bottom);
        box.IntersectRect(box, row);
        if (!box.IsRectEmpty()) cell.column->DrawCell(reg, r, this, pDC, box, bCurrent, back, text);
    }
    pDC->SetBkColor(oldBack);
    pDC->SetTextColor(oldText);
    pDC->SelectObject(oldFont);
}
