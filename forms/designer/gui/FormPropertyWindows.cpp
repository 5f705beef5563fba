#include "forms/designer/gui/FormPropertyWindows.h"

IMPLEMENT_DYNAMIC(CFormPropertyDlg, CNamedItemDlg)
IMPLEMENT_DYNAMIC(CFormPropertyPage, CItemPropertiesPage)
IMPLEMENT_DYNAMIC(CFormPropertySheet, CItemPropertiesSheet)

LPCTSTR FormPropertiesCaption(BOOL isForm)
{
    return isForm ? "Form Properties" : "Template Properties";
}

CFormPropertyDlg::CFormPropertyDlg(CConfigItem* pItem, UINT nIDTemplate, CWnd* pParent, BOOL isForm)
    : CConfigItemDlg(pItem, nIDTemplate, pParent), m_bForm(isForm)
{
    SetCaptionF("%s", FormPropertiesCaption(isForm));
}

BOOL CFormPropertySheet::OnInitDialog()
{
    const BOOL result = CItemPropertiesSheet::OnInitDialog();
    SetCaptionF("%s", FormPropertiesCaption(m_bForm));
    return result;
}
