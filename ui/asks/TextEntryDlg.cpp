/*
 * Asks for a line of text and keeps unacceptable input from getting through. CheckText is the one
 * judge: OnChangeText uses it to enable OK, and DoDataExchange uses it again when the dialog is
 * saved. As it is virtual, a derived rule takes effect in both places. Callers set the members
 * between construction and DoModal.
 */
#include "ui/asks/TextEntryDlg.h"

#include "resources/asks.h"
#include "ui/dialogs/MessageHelpers.h"

#include <cstring>

BEGIN_MESSAGE_MAP(CTextEntryDlg, CMyDialog)
ON_EN_CHANGE(IDC_TE_EDIT, &CTextEntryDlg::OnChangeText)
END_MESSAGE_MAP()

namespace {

CString CharacterRefused(char ch)
{
    CString message;
    message.Format("You may not use the %c character here", ch);
    return message;
}

} // namespace

CTextEntryDlg::CTextEntryDlg(UINT nIDTemplate, CWnd* pParentWnd) : CMyDialog(nIDTemplate, pParentWnd)
{
    InitDefaults();
}

void CTextEntryDlg::InitDefaults()
{
    m_strInitial.Empty();
    m_strValue.Empty();
    m_strPrompt.Empty();
    m_bAllowEmpty = TRUE;
    m_strOkText.Empty();
    m_strCancelText.Empty();
    // Matters just when m_bAllowEmpty is turned off, as empty text is accepted by default.
    m_nEmptyErrorId = IDS_EMPTY_TEXT_REFUSED;
    m_strAllowedChars.Empty();
    m_strForbiddenChars.Empty();
    m_nHelpId = 0;
    m_bNoHelp = TRUE;
}

CString CTextEntryDlg::CheckText(const CString& text)
{
    if (text.IsEmpty() && !m_bAllowEmpty) {
        CString message;
        message.LoadString(m_nEmptyErrorId);
        return message;
    }
    // A list of allowed characters takes precedence, and the forbidden list is then not looked at.
    // With "0123456789" allowed, "12a" is refused at the a. With both lists empty, any character
    // passes.
    if (!m_strAllowedChars.IsEmpty()) {
        for (int i = 0; i < text.GetLength(); ++i) {
            if (m_strAllowedChars.Find(text[i]) < 0) return CharacterRefused(text[i]);
        }
    } else if (!m_strForbiddenChars.IsEmpty()) {
        for (int i = 0; i < text.GetLength(); ++i) {
            if (m_strForbiddenChars.Find(text[i]) >= 0) return CharacterRefused(text[i]);
        }
    }
    return CString();
}

void CTextEntryDlg::DoDataExchange(CDataExchange* pDX)
{
    CMyDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TE_EDIT, m_edit);
    DDX_Text(pDX, IDC_TE_EDIT, m_strValue);
    DDV_MaxChars(pDX, m_strValue, kMaxLength);
    if (pDX->m_bSaveAndValidate) {
        const CString message = CheckText(m_strValue);
        if (!message.IsEmpty()) FailWithWarning(pDX, "%s", LPCTSTR(message));
    }
}

BOOL CTextEntryDlg::OnInitDialog()
{
    // Must precede the base call, whose data exchange copies m_strValue into the edit box. A value
    // put in m_strValue by the caller is overwritten here.
    m_strValue = m_strInitial;
    CMyDialog::OnInitDialog();
    if (!m_strOkText.IsEmpty()) SetDlgItemText(IDOK, m_strOkText);
    if (!m_strCancelText.IsEmpty()) SetDlgItemText(IDCANCEL, m_strCancelText);
    if (GetDlgItem(IDC_TE_PROMPT)) SetDlgItemText(IDC_TE_PROMPT, m_strPrompt);
    // Sets the OK button for the initial text, before anything is typed.
    OnChangeText();
    m_edit.SetSel(0, -1);
    m_edit.SetFocus();
    return FALSE;
}

void CTextEntryDlg::OnChangeText()
{
    // A change notice can arrive while the dialog is being set up, before the edit control is
    // attached.
    if (!m_edit.m_hWnd) return;
    CString text;
    m_edit.GetWindowText(text);
    // Trimming affects this copy, not the box. With m_bAllowEmpty off, a text of blanks thus keeps
    // OK disabled.
    text.Trim();
    if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(CheckText(text).IsEmpty());
}
