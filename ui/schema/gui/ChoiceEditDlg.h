#pragma once
// The flag dialog "Edit Field": the value of a field with two or three named values, chosen by radio
// buttons captioned with the names.

#include "platform/base/Array.h"
#include "ui/dialogs/MyDialog.h"

class CChoiceEditDlg : public CMyDialog
{
    DECLARE_DYNAMIC(CChoiceEditDlg)
public:
    // The first two names and, when the list holds three or more, the third.
    CChoiceEditDlg(CWnd* pParent, const CStringArray& names);

    BOOL OnInitDialog() override;

    // 0, 1 or 2: the radio button chosen.
    int m_nSelection = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CString m_names[3];
};
