#pragma once
// The Configure Form dialog of HTML forms (dialog 526): the template a new HTML form or template starts
// from, among the form type's templates.

#include "forms/text/HtmlFormType.h"
#include "ui/dialogs/MyDialog.h"

class CRegister;

class CHtmlFormConfigDlg : public CMyDialog, public CHtmlFormTypeWizard
{
public:
    // `isForm` tells a form from a template, which the caption names; an empty template name is the
    // type's default template. A type with a dialog of its own names its template; 0 is the type's.
    CHtmlFormConfigDlg(CHtmlFormType& type, LPCTSTR templateName, int styleId, CWnd* pParent, BOOL isForm,
                       UINT nIDTemplate = 0);

    CFormChoice GetFormChoice() const override { return {m_strTemplate, m_nStyleId}; }

    CHtmlFormType& m_type;
    CString m_strTemplate;
    int m_nStyleId;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};

// Makes it the Configure Form dialog of HTML form types.
void InstallHtmlFormWizard();
