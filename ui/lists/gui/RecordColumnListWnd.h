#pragma once
// CRecordColumnListWnd: the records of one index in columns, one row per entry and one column per
// displayed column of the index (and one for the running balance of types that keep one), with a
// current row that stands for a current record. Cells are drawn from the register as they are painted:
// field values through the index's columns, in the record type's entry colours, tagged records in the
// tagged colour. It is the list of the record view and of the dialogs that list records to act on.
//
// Beside the column list's notifications the parent hears LWN_RECORDCELL for a cell event.
//
// While the database is inside an update (an entry window or its picker is open over the list) the
// rows may not be read: the list then shows the picture of its rows as last painted, so it never
// stands empty, and draws them afresh once the update ends.

#include "platform/base/String.h"
#include "store/records/RecordSet.h"
#include "ui/lists/gui/ColumnListWnd.h"

#include <QImage>

class CRecordIndex;
class CRegister;

inline constexpr UINT LWN_RECORDCELL = 6;

struct NMRECORDCELL
{
    NMHDR hdr;
    int nRow;
    int nColumn;
    // What happened in the cell, as a list notification code (LWN_CONTEXTMENU).
    int nEvent;
    int x;
    int y;
    // The row's record when it is allocated, else kNoRecord.
    int nRecord;
};

class CRecordColumnListWnd : public CColumnListWnd
{
    DECLARE_DYNAMIC(CRecordColumnListWnd)
public:
    static constexpr int kNoRecord = CRecordSet::kNoRecord;
    // The column data of the balance column; the index's columns carry their position.
    static constexpr int kBalanceColumnData = -1;

    // Binds the index (none allowed) and makes its columns; with a key prefix, column widths and the
    // row height are remembered under keys made from it. The current record is taken from the index
    // when linked to it, else row 0's.
    void SetIndex(CRecordIndex* pIndex, LPCTSTR lpszKeyPrefix);
    // kNoRecord keeps the row position (clamped) and takes its record. FALSE without an index or for a
    // record the index does not list; nothing changes then.
    BOOL SetCurrentRecord(int r);
    // After the index changed: the index's remembered record when linked and still there, else the
    // same row position, else row 0.
    void EnsureCurrent();
    // The row count from the index and the current record's row shown as the list's current row,
    // brought into view (centred with bCentre); the window repainted.
    void SyncSelection(BOOL bCentre);

    CRecordIndex* GetIndex() const { return m_pIndex; }
    int GetCurrentRecord() const { return m_nCurrentRecord; }
    int GetCurrentRow() const { return m_nCurrentRow; }

    // The current record is kept as the index's remembered record and taken from it.
    BOOL m_bLinkedToIndex = FALSE;
    // The record drives the forms: it may not change while a form is being designed.
    BOOL m_bDrivesForms = FALSE;

protected:
    void OnPaint() override;
    // Posted to itself after a paint outside an update: the picture of the rows is taken then.
    LRESULT OnTakePicture(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    void OnSelChanged() override;
    BOOL CanLeaveRow(CString& strReason) override;
    void OnContextCell(int nFlags, int nRow, int nColumn, int x, int y) override;
    void DrawCell(CDC* pDC, const CRect& rect, BOOL bSelected, COLORREF crText, COLORREF crBack, int nRow,
                  int nColumn, int nData) override;

private:
    // The record of a row when it is a valid, allocated record; kNoRecord otherwise.
    int RecordAtRow(int nRow) const;
    int RowOfRecord(int r) const;
    // Rows are neither drawn nor reported while the database is inside an update.
    BOOL IsDatabaseUpdating() const;
    void MakeCurrent(int nRow);

    CRecordIndex* m_pIndex = nullptr;
    int m_nCurrentRow = -1;
    int m_nCurrentRecord = kNoRecord;
    // The rows as last painted outside an update; a picture is asked for once per run of paints.
    QImage m_lastRows;
    BOOL m_bPicturePending = FALSE;
    BOOL m_bTakingPicture = FALSE;
};
