/*
 * Shows up to three names as radio captions and exchanges the chosen button's index with
 * m_nSelection.
 */
#include "ui/schema/gui/ChoiceEditDlg.h"

#include "platform/gui/Wnd.h"
#include "resources/field_dialogs.h"

IMPLEMENT_DYNAMIC(CChoiceEditDlg, CMyDialog)

CChoiceEditDlg::CChoiceEditDlg(CWnd* pParent, const CStringArray& names) : CMyDialog(IDD_CHOICE_EDIT, pParent)
{
    for (int n = 0; n < 3 && n < names.GetSize(); ++n)
        m_names[n] = names[n];
}

BOOL CChoiceEditDlg::OnInitDialog()
{
    const BOOL result = CMyDialog::OnInitDialog();
    CWnd* radio = GetDlgItem(IDC_CHOICE_FIRST);
    // Walks the sibling windows in dialog order, so the template must place the three radios
    // directly after one another; a missing name gives an empty caption.
    for (int n = 0; n < 3 && radio; ++n) {
        radio->SetWindowText(m_names[n]);
        radio = radio->GetNextWindow();
    }
    return result;
}

void CChoiceEditDlg::DoDataExchange(CDataExchange* pDX)
{
    CMyDialog::DoDataExchange(pDX);
    DDX_Radio(pDX, IDC_CHOICE_FIRST, m_nSelection);
}
