#pragma once
// The bases of the windows that edit a document form's or a form template's settings one at a time
// (a dialog) or all together (a sheet of pages). Each knows whether it edits a form or a template,
// which its caption says.

#include "ui/config/gui/NamedItemWindows.h"

class CFormPropertyDlg : public CConfigItemDlg
{
    DECLARE_DYNAMIC(CFormPropertyDlg)
public:
    // Captioned "Form Properties" or "Template Properties"; the caller may caption it otherwise.
    CFormPropertyDlg(CConfigItem* pItem, UINT nIDTemplate, CWnd* pParent, BOOL isForm);

    const BOOL m_bForm;
};

class CFormPropertyPage : public CItemPropertiesPage
{
    DECLARE_DYNAMIC(CFormPropertyPage)
public:
    CFormPropertyPage(CConfigItem* pItem, UINT nIDTemplate, BOOL isForm)
        : CItemPropertiesPage(pItem, nIDTemplate), m_bForm(isForm)
    {
    }

    const BOOL m_bForm;
};

class CFormPropertySheet : public CItemPropertiesSheet
{
    DECLARE_DYNAMIC(CFormPropertySheet)
public:
    CFormPropertySheet(CConfigItem* pItem, LPCTSTR caption, CWnd* pParent, BOOL isForm, UINT iSelectPage = 0)
        : CItemPropertiesSheet(pItem, caption, pParent, iSelectPage), m_bForm(isForm)
    {
    }

    const BOOL m_bForm;

protected:
    // Whatever caption it was made with, the sheet names what it edits.
    BOOL OnInitDialog() override;
};

// "Form Properties" for a form, "Template Properties" for a template.
LPCTSTR FormPropertiesCaption(BOOL isForm);
