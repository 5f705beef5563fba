// The column list of an index's records: columns from the index, the current record, and the cells
// drawn from the register.

#include "ui/lists/gui/RecordColumnListWnd.h"

#include "persist/PreferenceValues.h"
#include "platform/gui/DC.h"
#include "platform/gui/PaintDC.h"
#include "platform/gui/SysColors.h"
#include "resources/controls.h"
#include "store/indexes/RecordIndex.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterHook.h"
#include "store/schema/FieldTable.h"
#include "store/schema/FieldType.h"
#include "text/AnsiChars.h"
#include "ui/lists/gui/RecordListWnd.h"

#include <QPixmap>
#include <QWidget>

#include <algorithm>

// Shows the entries of a record index as rows and columns, reading each cell from the register
// while it is painted. SetIndex builds the columns and picks the first current record.
// SetCurrentRecord and EnsureCurrent then move this class's own pair of row and record, and
// SyncSelection carries the pair over to the base list; a move made in the list comes back through
// OnSelChanged. While the register's hook reports an update, OnPaint shows a stored picture
// instead of reading records, so that picture has to be taken beforehand, through a posted
// message.
IMPLEMENT_DYNAMIC(CRecordColumnListWnd, CColumnListWnd)

namespace {

// Posted by a paint outside an update to the list itself.
constexpr UINT kTakePictureMessage = WM_APP + 0x2A1;
constexpr const char* kRecordColumnKeySeparator = "_";
constexpr const char* kRecordRowHeightSuffix = "cy";

// A column without a field is remembered under its heading's letters alone.
CString RecordColumnLetters(const CString& heading)
{
    CString letters;
    // The BYTE cast keeps character codes above 127 from turning negative where char is signed. A
    // heading "Amt. 2" gives "Amt".
    for (int i = 0; i < heading.GetLength(); ++i)
        if (IsAnsiLetter(BYTE(heading[i]))) letters += heading[i];
    return letters;
}

} // namespace

BEGIN_MESSAGE_MAP(CRecordColumnListWnd, CColumnListWnd)
ON_MESSAGE(kTakePictureMessage, &CRecordColumnListWnd::OnTakePicture)
END_MESSAGE_MAP()

// --- Binding ---

void CRecordColumnListWnd::SetIndex(CRecordIndex* pIndex, LPCTSTR lpszKeyPrefix)
{
    ResetColumns();
    m_pIndex = pIndex;
    m_nCurrentRecord = kNoRecord;
    m_nCurrentRow = -1;
    if (!m_pIndex) return;
    CRegister& reg = *m_pIndex->GetRegister();
    const CString prefix = lpszKeyPrefix ? lpszKeyPrefix : "";
    const BOOL keyed = !prefix.IsEmpty();
    // With prefix "P", type "T" and index "I" the keys start "P_T_I_", followed by the field's
    // name or the balance column's key.
    const CString keyStart = prefix + kRecordColumnKeySeparator + reg.m_strTypeName +
                             kRecordColumnKeySeparator + m_pIndex->GetName() + kRecordColumnKeySeparator;

    for (INT_PTR c = 0; c < m_pIndex->m_columns.GetSize(); ++c) {
        const CCustomColumn& column = *m_pIndex->m_columns.GetColumn(c);
        const CString heading = column.GetHeading(reg);
        const BOOL hasField = !column.IsCustom();
        CString key;
        if (keyed)
            key = hasField ? keyStart + GetFieldNameById(column.m_nFieldId) : RecordColumnLetters(heading);
        // The position c comes back as nData in DrawCell, which uses it to find the column in the
        // index again.
        AddColumn(heading, hasField ? reg.GetFieldWidth(column.m_nFieldId) : 0, 0,
                  keyed ? LPCTSTR(key) : nullptr, int(c));
    }
    const CRecord* pType = reg.GetPrototype();
    const int balanceKind = m_pIndex->GetBalanceColumn();
    if (pType && balanceKind >= 0 && m_pIndex->GetBalanceSize() > 0) {
        const CString key = keyStart + pType->GetBalanceColumnKey(balanceKind);
        AddColumn(pType->GetBalanceColumnHeading(balanceKind), pType->GetBalanceColumnWidth(balanceKind), 0,
                  keyed ? LPCTSTR(key) : nullptr, kBalanceColumnData);
    }
    // The row height key holds neither the prefix nor the index name, so keyed lists of the same
    // record type share it.
    m_strRowHeightKey = keyed ? reg.m_strTypeName + kRecordRowHeightSuffix : CString();
    LayoutColumns();

    if (m_bLinkedToIndex) {
        const int remembered = m_pIndex->GetRememberedPosition();
        const int row = reg.HasRecord(remembered) ? RowOfRecord(remembered) : -1;
        if (row >= 0) {
            m_nCurrentRecord = remembered;
            m_nCurrentRow = row;
        }
    }
    // Reached when the list is not linked or the remembered record is gone or unlisted. In a
    // linked list MakeCurrent also overwrites the index's remembered position.
    if (m_nCurrentRecord == kNoRecord && m_pIndex->GetCount() > 0) MakeCurrent(0);
}

BOOL CRecordColumnListWnd::SetCurrentRecord(int r)
{
    if (!m_pIndex) return FALSE;
    const int count = m_pIndex->GetCount();
    if (r == kNoRecord) {
        if (count == 0) {
            m_nCurrentRecord = kNoRecord;
            m_nCurrentRow = -1;
        } else {
            // Clamping picks a neighbour when entries have gone: old row 7 with 5 entries left
            // becomes row 4, and -1 becomes row 0.
            MakeCurrent(std::clamp(m_nCurrentRow, 0, count - 1));
        }
        return TRUE;
    }
    const int row = m_pIndex->GetRegister()->HasRecord(r) ? RowOfRecord(r) : -1;
    if (row < 0) return FALSE;
    MakeCurrent(row);
    return TRUE;
}

void CRecordColumnListWnd::EnsureCurrent()
{
    const int count = m_pIndex ? m_pIndex->GetCount() : 0;
    if (count == 0) {
        // An empty list clears only its own pair; the index's remembered position stays as it was.
        m_nCurrentRecord = kNoRecord;
        m_nCurrentRow = -1;
        return;
    }
    int row = m_nCurrentRow;
    if (m_bLinkedToIndex) {
        const int remembered = m_pIndex->GetRememberedPosition();
        if (m_pIndex->GetRegister()->HasRecord(remembered)) {
            const int found = RowOfRecord(remembered);
            if (found >= 0) row = found;
        }
    }
    // Unlike SetCurrentRecord, a row past the end goes to the first row, not the last: row 7 of 5
    // entries becomes row 0.
    MakeCurrent(row >= 0 && row < count ? row : 0);
}

void CRecordColumnListWnd::SyncSelection(BOOL bCentre)
{
    const int count = m_pIndex ? m_pIndex->GetCount() : 0;
    if (GetRowCount() != count) SetRowCount(count);
    const int row = m_nCurrentRecord != kNoRecord && count > 0 ? RowOfRecord(m_nCurrentRecord) : -1;
    if (row >= 0) {
        SetCurSel(row);
        EnsureVisible(bCentre);
    } else {
        SetCurSel(count == 0 ? -1 : 0);
    }
    Invalidate(TRUE);
}

// Expects a row within the index. It leaves the base list's current row alone, so SyncSelection
// must follow for the move to show.
void CRecordColumnListWnd::MakeCurrent(int nRow)
{
    m_nCurrentRow = nRow;
    m_nCurrentRecord = RecordAtRow(nRow);
    if (m_bLinkedToIndex && m_pIndex) m_pIndex->UpdatePosition(m_nCurrentRecord);
}

int CRecordColumnListWnd::RecordAtRow(int nRow) const
{
    if (!m_pIndex || nRow < 0 || nRow >= m_pIndex->GetCount()) return kNoRecord;
    const int r = m_pIndex->GetAt(nRow);
    return m_pIndex->GetRegister()->HasRecord(r) ? r : kNoRecord;
}

// Needs a bound index, so callers test m_pIndex or a non-zero count first. A negative result means
// the index does not list the record.
int CRecordColumnListWnd::RowOfRecord(int r) const
{
    return m_pIndex->FindRecordPosition(r, CFieldType::kCurrentValues);
}

BOOL CRecordColumnListWnd::IsDatabaseUpdating() const
{
    const CRegisterHook* pHook = m_pIndex ? m_pIndex->GetRegister()->GetHook() : nullptr;
    return pHook && pHook->IsInUpdate();
}

// --- Painting ---

void CRecordColumnListWnd::OnPaint()
{
    if (!IsDatabaseUpdating()) {
        // Grabbing the widget paints it again, so without the m_bTakingPicture test each picture
        // would ask for the next without end.
        CColumnListWnd::OnPaint();
        // Taken once the paints settle, so that an update beginning later finds the rows as shown.
        if (!m_bTakingPicture && !m_bPicturePending) {
            m_bPicturePending = TRUE;
            PostMessage(kTakePictureMessage);
        }
        return;
    }
    CPaintDC dc(this);
    // The fill covers what the picture does not reach, as when the window has grown or no picture
    // has been taken yet.
    dc.FillSolidRect(&dc.m_ps.rcPaint, GetSysColor(COLOR_WINDOW));
    dc.DrawQImage(0, 0, m_lastRows);
}

LRESULT CRecordColumnListWnd::OnTakePicture(WPARAM, LPARAM)
{
    // Cleared before the early return, so that a later paint can ask again. If an update began
    // after the message was posted, the older picture is kept.
    m_bPicturePending = FALSE;
    if (IsDatabaseUpdating() || !IsWindowVisible()) return 0;
    m_bTakingPicture = TRUE;
    const QPixmap grabbed = GetQWidget()->grab();
    // In the window's own units, whatever the screen's pixel ratio.
    m_lastRows = grabbed.toImage().scaled(grabbed.deviceIndependentSize().toSize(), Qt::IgnoreAspectRatio,
                                          Qt::SmoothTransformation);
    m_bTakingPicture = FALSE;
    return 0;
}

// --- What the list window asks ---

void CRecordColumnListWnd::OnSelChanged()
{
    // The pair is brought up to date before the base class runs, so a handler it calls already
    // gets the new record from GetCurrentRecord.
    m_nCurrentRow = m_nCurRow;
    m_nCurrentRecord = RecordAtRow(m_nCurRow);
    if (m_bLinkedToIndex && m_pIndex) m_pIndex->UpdatePosition(m_nCurrentRecord);
    CColumnListWnd::OnSelChanged();
}

BOOL CRecordColumnListWnd::CanLeaveRow(CString& strReason)
{
    if (!m_bDrivesForms || !IsFormBeingDesigned()) return TRUE;
    strReason.LoadString(IDS_FINISH_DESIGNING_FORM);
    return FALSE;
}

void CRecordColumnListWnd::OnContextCell(int, int nRow, int nColumn, int x, int y)
{
    if (!m_pIndex || IsDatabaseUpdating()) return;
    // The record lives on the stack and is valid only during the call; a parent that needs its
    // values later must copy them.
    NMRECORDCELL notify{{}, nRow, nColumn, int(LWN_CONTEXTMENU), x, y, RecordAtRow(nRow)};
    NotifyParent(notify.hdr, LWN_RECORDCELL);
}

void CRecordColumnListWnd::DrawCell(CDC* pDC, const CRect& rect, BOOL bSelected, COLORREF crText,
                                    COLORREF crBack, int nRow, int, int nData)
{
    if (!m_pIndex || IsDatabaseUpdating() || nRow < 0 || nRow >= m_pIndex->GetCount()) return;
    const int r = m_pIndex->GetAt(nRow);
    if (r == kNoRecord) return;
    CRegister& reg = *m_pIndex->GetRegister();
    const CRecord* pType = reg.GetPrototype();
    COLORREF text = crText;
    COLORREF back = crBack;
    if (pType) pType->GetEntryColours(reg, r, bSelected, text, back);
    // Tagging is tested after the entry colours, so it overrides their text colour but keeps their
    // background.
    if (reg.m_tagged.Contains(r)) text = TaggedEntColour;
    if (back != crBack) pDC->FillSolidRect(&rect, back);

    // This test must precede the range check below, which would reject the balance column's -1.
    if (nData == kBalanceColumnData) {
        if (!pType) return;
        // Balances are brought up to date as far as this row before its own is read.
        m_pIndex->UpdateBalances(nRow);
        pType->DrawBalance(m_pIndex->GetBalanceColumn(), m_pIndex->GetBalanceAt(nRow), reg, this, pDC, rect,
                           bSelected, text, back);
        return;
    }
    if (!reg.HasRecord(r) || nData < 0 || nData >= m_pIndex->m_columns.GetSize()) return;
    // The column's DrawCell takes the background before the text colour, the reverse of
    // DrawBalance; both are COLORREF, so the compiler would not notice a swap.
    m_pIndex->m_columns.GetColumn(nData)->DrawCell(reg, r, this, pDC, rect, bSelected, back, text);
}
