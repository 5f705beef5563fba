#pragma once
// CImportRangeDlg: "Import Record Range", the first and last record numbers Add Range imports (a last
// of 0 for every record from the first on).

#include "ui/dialogs/MyDialog.h"

class CImportRangeDlg : public CMyDialog
{
public:
    static constexpr int kHighestRecord = 1048576;

    explicit CImportRangeDlg(CWnd* parent);

    int m_nStartRecord = 1;
    int m_nEndRecord = 0;

protected:
    // A last record before the first is refused with a warning that keeps the dialog open.
    void DoDataExchange(CDataExchange* pDX) override;
};
