#pragma once
// The Configure Form dialog of text forms (dialog 638): the style a new form or template starts from,
// its printed title and its line length. The title and length are those of the style first shown;
// choosing another style does not change them.

#include "forms/text/TextFormType.h"
#include "ui/dialogs/MyDialog.h"

class CRegister;

class CTextFormWizardDlg : public CMyDialog, public CTextFormTypeWizard
{
public:
    // `isForm` tells a form from a template, which the caption names.
    CTextFormWizardDlg(CTextFormType& type, UINT nIDTemplate, LPCTSTR styleName, int styleId, CWnd* pParent,
                       BOOL isForm);

    CFormChoice GetFormChoice() const override { return {m_strStyle, m_nStyleId}; }
    CTextFormOptions GetOptions() const override { return m_options; }

    CTextFormType& m_type;
    CString m_strStyle;
    int m_nStyleId;
    CTextFormOptions m_options;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};

// The dialog on the type's own template, not yet shown.
CTextFormTypeWizard* MakeTextFormWizard(CTextFormType& type, CRegister* reg, LPCTSTR layoutName, int styleId,
                                        CWnd* parent, BOOL isForm);
// Makes it the Configure Form dialog of text form types.
void InstallTextFormWizard();
