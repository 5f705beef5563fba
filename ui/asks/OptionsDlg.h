#pragma once
// COptionsDlg: any number of options (at most 32) as check boxes below each other, made at run time
// from the template's first box; each option stands for the bits of its mask in m_dwChecked.

#include "platform/base/Array.h"
#include "ui/controls/gui/MyButton.h"
#include "ui/dialogs/MyDialog.h"

class COptionsDlg : public CMyDialog
{
public:
    static constexpr int kMaxOptions = 32;

    COptionsDlg(UINT nIDTemplate, CWnd* pParentWnd = nullptr);

    DWORD m_dwChecked = 0;
    DWORD m_dwDisabled = 0;
    CDWordArray m_masks;
    CStringArray m_texts;
    CMyButton m_buttons[kMaxOptions];
    CString m_strPrompt = "Select the option(s) you require:";

protected:
    int OptionCount() const;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
};
