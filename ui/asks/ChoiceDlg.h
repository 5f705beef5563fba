#pragma once
// CChoiceDlg: one choice among the radio buttons of a dialog resource (the group that starts at
// IDC_CHOICE_RADIO_FIRST). The caller may disable options, put a prompt above them and fill up to two
// values into each option's text where it holds "%s".

#include "ui/dialogs/MyDialog.h"

class CChoiceDlg : public CMyDialog
{
public:
    static constexpr int kMaxOptions = 32;

    CChoiceDlg(UINT nIDTemplate, CWnd* pParentWnd = nullptr);

    int m_nChoice = 0;
    DWORD m_dwDisabled = 0;
    CString m_strPrompt;
    CString m_strArg1[kMaxOptions];
    CString m_strArg2[kMaxOptions];

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
};

// The text with its first "%s" replaced by the first value and its second by the second; nothing else
// in it is read as a format, so a "%" of its own stays as it is.
CString FillOptionText(const CString& text, const CString& arg1, const CString& arg2);
