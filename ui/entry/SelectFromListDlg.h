#pragma once
// CSelectFromListDlg: the records of an index in a column list from which the user picks one row, as
// the mail and web site commands pick a contact (dialogs 608 and 652). A double click or Enter on a row
// is OK. With no index, or an index without records, the dialog ends at once with result 3.

#include "platform/base/String.h"
#include "store/records/RecordSet.h"
#include "ui/dialogs/MyDialog.h"
#include "ui/lists/gui/RecordColumnListWnd.h"

class CRecordIndex;

class CSelectFromListDlg : public CMyDialog
{
    DECLARE_DYNAMIC(CSelectFromListDlg)
public:
    static constexpr int kNoRecord = CRecordSet::kNoRecord;
    // The result of a dialog with nothing to pick.
    static constexpr int kNothingToPick = 3;

    CSelectFromListDlg(UINT nIDTemplate, CWnd* pParentWnd);

    BOOL OnInitDialog() override;

    // The list's current row while it holds rows, else the chosen row.
    int GetCurrentRow();
    // Chooses a row; shown at once when the list is open.
    void SelectRow(int nRow);
    // The record of the chosen row, kNoRecord when none is chosen.
    int GetSelectedRecord() const;

    CRecordIndex* m_pIndex = nullptr;
    // The row chosen; -1 for none.
    int m_nRow = -1;
    // The column widths are remembered under this key.
    CString m_strListKey;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    CRecordColumnListWnd m_list;

private:
    void ShowRow(int nRow);
};
