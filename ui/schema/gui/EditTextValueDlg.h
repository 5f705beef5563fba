#pragma once
// The Edit Field dialog of a text: one edit box of up to 32,767 characters, many lines high for a
// multi-line field.

#include "ui/dialogs/MyDialog.h"

class CEditTextValueDlg : public CMyDialog
{
    DECLARE_DYNAMIC(CEditTextValueDlg)
public:
    CEditTextValueDlg(CWnd* pParent, BOOL multiLine);

    // Set by the caller before the dialog runs; after OK, what the user left in the box.
    CString m_strText;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
