#pragma once
// CTextEntryDlg: asks for one line of text under a prompt. The text is checked while it is typed (OK
// is enabled only while it is acceptable) and again at OK, where a warning says what is wrong and the
// dialog stays open. Derived dialogs add their own check.

#include "ui/controls/gui/MyEdit.h"
#include "ui/dialogs/MyDialog.h"

class CTextEntryDlg : public CMyDialog
{
public:
    // The most characters the text may have.
    static constexpr int kMaxLength = 32767;

    CTextEntryDlg(UINT nIDTemplate, CWnd* pParentWnd = nullptr);

    // The message for a text that is refused; empty when the text is acceptable.
    virtual CString CheckText(const CString& text);

    CMyEdit m_edit;
    CString m_strInitial;
    CString m_strValue;
    CString m_strPrompt;
    BOOL m_bAllowEmpty;
    CString m_strOkText;
    CString m_strCancelText;
    UINT m_nEmptyErrorId;
    CString m_strAllowedChars;
    CString m_strForbiddenChars;

protected:
    // The initial values of the members; derived constructors call it too.
    void InitDefaults();
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnChangeText();

    DECLARE_MESSAGE_MAP()
};
