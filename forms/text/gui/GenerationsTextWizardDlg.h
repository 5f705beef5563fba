#pragma once
// CGenerationsTextWizardDlg: the Configure Form dialog (845) of the text forms of the reports made for
// a number of generations: the report as the overall style, the printed title and the number of
// generations, which starts at the type's (4) and is held between the report's limits.

#include "forms/designer/gui/GenerationsDialog.h"
#include "forms/text/GenerationsTextFormType.h"
#include "forms/text/gui/TextFormWizardDlg.h"

class CGenerationsTextWizardDlg : public CGenerationsDialog<CTextFormWizardDlg>
{
public:
    CGenerationsTextWizardDlg(CGenerationsTextFormType& type, LPCTSTR styleName, int styleId, CWnd* pParent,
                              BOOL isForm)
        : CGenerationsDialog(type.m_nMinGenerations, type.m_nMaxGenerations, type.m_generations, type,
                             type.m_nWizardDialogId, styleName, styleId, pParent, isForm)
    {
    }
};
