#pragma once
// The Value dialog: one whole number typed into an edit box with an up-down, refused outside the
// dialog's limits.

#include "ui/dialogs/MyDialog.h"

class CValueDlg : public CMyDialog
{
    DECLARE_DYNAMIC(CValueDlg)
public:
    CValueDlg(CWnd* pParent, int minimum, int maximum);

    // Set by the caller before the dialog runs; after OK, what the user typed.
    int m_nNumber = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    int m_nMinimum;
    int m_nMaximum;
};
