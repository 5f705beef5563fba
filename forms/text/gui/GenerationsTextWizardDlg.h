#pragma once
// CGenerationsTextWizardDlg: the Configure Form dialog (845) of the text forms of the reports made for
// a number of generations: the report as the overall style, the printed title and the number of
// generations, which starts at the type's (4) and is held between the report's limits.

#include "forms/designer/gui/GenerationsControl.h"
#include "forms/text/GenerationsTextFormType.h"
#include "forms/text/gui/TextFormWizardDlg.h"

class CGenerationsTextWizardDlg : public CTextFormWizardDlg, public CGenerationsWizard
{
public:
    CGenerationsTextWizardDlg(CGenerationsTextFormType& type, LPCTSTR styleName, int styleId, CWnd* pParent,
                              BOOL isForm);

    const CGenerationCount& GetGenerationCount() const override { return m_count; }

    CGenerationsControl m_generations;
    CGenerationCount m_count;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
};
