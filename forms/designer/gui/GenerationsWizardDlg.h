#pragma once
// CGenerationsWizardDlg: the Configure Form dialog (844) of the document forms of the reports made for a
// number of generations: the report as the layout, the style, the printer/paper and the number of
// generations, which starts at the type's (4) and is held between the report's limits.

#include "forms/designer/gui/DocFormWizardDlg.h"
#include "forms/designer/gui/GenerationsDialog.h"
#include "forms/model/GenerationsDocFormType.h"

class CGenerationsWizardDlg : public CGenerationsDialog<CDocFormWizardDlg>
{
public:
    CGenerationsWizardDlg(CGenerationsDocFormType& type, CRegister* reg, LPCTSTR layoutName, int styleId,
                          CWnd* pParent, BOOL isForm)
        : CGenerationsDialog(type.m_nMinGenerations, type.m_nMaxGenerations, type.m_generations, type, reg,
                             layoutName, styleId, pParent, isForm)
    {
    }
};
