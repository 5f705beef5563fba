#include "forms/designer/gui/GenerationsWizardDlg.h"

#include "platform/gui/Messages.h"
#include "resources/generations_forms.h"

CGenerationsWizardDlg::CGenerationsWizardDlg(CGenerationsDocFormType& type, CRegister* reg,
                                             LPCTSTR layoutName, int styleId, CWnd* pParent, BOOL isForm)
    : CDocFormWizardDlg(type, reg, layoutName, styleId, pParent, isForm),
      m_generations(type.m_nMinGenerations, type.m_nMaxGenerations), m_count(type.m_generations)
{
}

BOOL CGenerationsWizardDlg::OnInitDialog()
{
    m_generations.OnInit(this);
    const BOOL result = CDocFormWizardDlg::OnInitDialog();
    m_generations.m_bInitialising = FALSE;
    return result;
}

void CGenerationsWizardDlg::DoDataExchange(CDataExchange* pDX)
{
    CDocFormWizardDlg::DoDataExchange(pDX);
    m_generations.Exchange(pDX, IDC_GENERATIONS_COUNT, IDC_GENERATIONS_SPIN, m_count.m_nCount);
}

BOOL CGenerationsWizardDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == IDC_GENERATIONS_COUNT && HIWORD(wParam) == EN_CHANGE)
        m_generations.OnCountChanged(IDC_GENERATIONS_COUNT);
    return CDocFormWizardDlg::OnCommand(wParam, lParam);
}
