#include "ui/listdialogs/SingleSelectListDlg.h"

#include "resources/text_dialogs.h"
#include "ui/listdialogs/ListDialogFilling.h"
#include "ui/listdialogs/PromptRoom.h"

BEGIN_MESSAGE_MAP(CSingleSelectListDlg, CMyDialog)
ON_LBN_DBLCLK(IDC_SINGLE_LIST, &CSingleSelectListDlg::OnListDoubleClick)
END_MESSAGE_MAP()

CSingleSelectListDlg::CSingleSelectListDlg(UINT nIDTemplate, CWnd* pParent) : CMyDialog(nIDTemplate, pParent)
{
}

void CSingleSelectListDlg::DoDataExchange(CDataExchange* pDX)
{
    CMyDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SINGLE_LIST, m_list);
    if (!pDX->m_bSaveAndValidate) SelectInitialEntry();
}

BOOL CSingleSelectListDlg::OnInitDialog()
{
    CMyDialog::OnInitDialog();
    // The first exchange ran before the list had rows, so the initial entry is selected once they are
    // there.
    FillSelectionList(m_list, m_items, m_itemValues, m_bTextsOnly);
    SelectInitialEntry();
    GotoDlgCtrl(&m_list);
    if (CWnd* prompt = GetDlgItem(IDC_SINGLE_PROMPT)) {
        if (m_strPrompt.IsEmpty())
            GivePromptRoomToList(prompt, &m_list);
        else
            SetDlgItemText(IDC_SINGLE_PROMPT, m_strPrompt);
    }
    return FALSE;
}

void CSingleSelectListDlg::SelectInitialEntry()
{
    // Equal byte for byte: entries such as genotypes differ in nothing but case.
    int row = 0;
    for (int i = 0; !m_strInitial.IsEmpty() && i < m_list.GetCount(); ++i) {
        CString text;
        m_list.GetItemText(i, text);
        if (text == m_strInitial) {
            row = i;
            break;
        }
    }
    if (m_list.GetCount() > 0) m_list.SetCurSel(row);
}

void CSingleSelectListDlg::OnOK()
{
    m_strChosen = m_list.GetSelText();
    CMyDialog::OnOK();
}

void CSingleSelectListDlg::OnListDoubleClick()
{
    OnOK();
}
