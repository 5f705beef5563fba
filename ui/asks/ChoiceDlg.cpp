/*
 * Runs a dialog with one group of radio buttons. Before the base class starts the dialog, the
 * controls from the first radio button on are walked once: disabled options are greyed, a choice
 * resting on one is moved on, and "%s" in the texts is filled. DoDataExchange then carries
 * m_nChoice to and from the buttons.
 */
#include "ui/asks/ChoiceDlg.h"

#include "platform/gui/DialogStyles.h"
#include "platform/gui/WindowStyles.h"
#include "resources/asks.h"

CString FillOptionText(const CString& text, const CString& arg1, const CString& arg2)
{
    CString result;
    // Values already put in are not scanned again: "%s of %s" with "5%s" and "9" gives "5%s of 9".
    int filled = 0;
    for (int i = 0; i < text.GetLength(); ++i) {
        if (filled < 2 && text[i] == '%' && i + 1 < text.GetLength() && text[i + 1] == 's') {
            result += filled++ == 0 ? arg1 : arg2;
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

CChoiceDlg::CChoiceDlg(UINT nIDTemplate, CWnd* pParentWnd) : CMyDialog(nIDTemplate, pParentWnd)
{
    m_nHelpId = 0;
    m_bNoHelp = TRUE;
}

void CChoiceDlg::DoDataExchange(CDataExchange* pDX)
{
    CMyDialog::DoDataExchange(pDX);
    DDX_Radio(pDX, IDC_CHOICE_RADIO_FIRST, m_nChoice);
}

BOOL CChoiceDlg::OnInitDialog()
{
    ModifyStyle(0, DS_NOIDLEMSG);
    // The options come first among the controls from the first radio button on; the controls after
    // them are walked too, their texts filled with empty values.
    int firstEnabled = -1;
    int count = 0;
    for (CWnd* control = GetDlgItem(IDC_CHOICE_RADIO_FIRST); control;
         control = control->GetWindow(GW_HWNDNEXT), ++count) {
        // The bound on count keeps the shift below the 32 bits of a DWORD.
        const bool disabled = count < kMaxOptions && (m_dwDisabled & (DWORD(1) << count));
        if (disabled) {
            control->EnableWindow(FALSE);
            // Successive disabled options carry the choice along: choice 1 with bits 1 and 2 set
            // becomes 2, then 3.
            if (m_nChoice == count) ++m_nChoice;
        } else if (firstEnabled < 0) {
            firstEnabled = count;
        }
        // Terms in the resource text are substituted later, by the dialog's start.
        CString text;
        control->GetWindowText(text);
        if (count < kMaxOptions && text.Find("%s") >= 0)
            control->SetWindowText(FillOptionText(text, m_strArg1[count], m_strArg2[count]));
    }
    if (m_nChoice >= count && firstEnabled >= 0) m_nChoice = firstEnabled;

    // The choice must be settled by now, as MFC's dialog start transfers it to the buttons.
    CMyDialog::OnInitDialog();
    if (!m_strPrompt.IsEmpty()) SetDlgItemText(IDC_CHOICE_RADIO_PROMPT, m_strPrompt);
    CWnd* chosen = GetDlgItem(IDC_CHOICE_RADIO_FIRST);
    for (int i = 0; chosen && i < m_nChoice; ++i)
        chosen = chosen->GetWindow(GW_HWNDNEXT);
    if (chosen) chosen->SetFocus();
    return FALSE;
}
