#pragma once
// CGenerationsWizardDlg: the Configure Form dialog (844) of the document forms of the reports made for a
// number of generations: the report as the layout, the style, the printer/paper and the number of
// generations, which starts at the type's (4) and is held between the report's limits.

#include "forms/designer/gui/DocFormWizardDlg.h"
#include "forms/designer/gui/GenerationsControl.h"
#include "forms/model/GenerationsDocFormType.h"

class CGenerationsWizardDlg : public CDocFormWizardDlg, public CGenerationsWizard
{
public:
    CGenerationsWizardDlg(CGenerationsDocFormType& type, CRegister* reg, LPCTSTR layoutName, int styleId,
                          CWnd* pParent, BOOL isForm);

    const CGenerationCount& GetGenerationCount() const override { return m_count; }

    CGenerationsControl m_generations;
    CGenerationCount m_count;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
};
