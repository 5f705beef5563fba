#pragma once
// CLabelStartDlg: "Starting Row and Column": the label of a label sheet that printing starts on, for a
// sheet that has been printed on in part.

#include "ui/dialogs/MyDialog.h"

class CLabelStartDlg : public CMyDialog
{
public:
    CLabelStartDlg(CWnd* parent, int rows, int columns);

    // 0-based.
    int m_nStartRow = 0;
    int m_nStartColumn = 0;
    int m_nRows;
    int m_nColumns;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};
