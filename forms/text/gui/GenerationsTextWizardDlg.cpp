#include "forms/text/gui/GenerationsTextWizardDlg.h"

#include "platform/gui/Messages.h"
#include "resources/generations_forms.h"

CGenerationsTextWizardDlg::CGenerationsTextWizardDlg(CGenerationsTextFormType& type, LPCTSTR styleName,
                                                     int styleId, CWnd* pParent, BOOL isForm)
    : CTextFormWizardDlg(type, type.m_nWizardDialogId, styleName, styleId, pParent, isForm),
      m_generations(type.m_nMinGenerations, type.m_nMaxGenerations), m_count(type.m_generations)
{
}

BOOL CGenerationsTextWizardDlg::OnInitDialog()
{
    m_generations.OnInit(this);
    const BOOL result = CTextFormWizardDlg::OnInitDialog();
    m_generations.m_bInitialising = FALSE;
    return result;
}

void CGenerationsTextWizardDlg::DoDataExchange(CDataExchange* pDX)
{
    CTextFormWizardDlg::DoDataExchange(pDX);
    m_generations.Exchange(pDX, IDC_GENERATIONS_COUNT, IDC_GENERATIONS_SPIN, m_count.m_nCount);
}

BOOL CGenerationsTextWizardDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == IDC_GENERATIONS_COUNT && HIWORD(wParam) == EN_CHANGE)
        m_generations.OnCountChanged(IDC_GENERATIONS_COUNT);
    return CTextFormWizardDlg::OnCommand(wParam, lParam);
}
