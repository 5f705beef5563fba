#include "ui/asks/PrintableTextDlg.h"

CPrintableTextDlg::CPrintableTextDlg(CObject* pDocument, UINT nIDTemplate, CWnd* pParentWnd)
    : CMyDialog(nIDTemplate, pParentWnd), m_pDocument(pDocument)
{
}

BOOL CPrintableTextDlg::OnInitDialog()
{
    // Printing needs the print engine, which the program does not have yet: the dialog opens as it
    // does without a document, with no Print button.
    if (CWnd* print = GetDlgItem(int(m_nPrintButtonId))) print->DestroyWindow();
    m_bInitialising = TRUE;
    const BOOL result = CMyDialog::OnInitDialog();
    m_bInitialising = FALSE;
    return result;
}
