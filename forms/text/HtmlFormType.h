#pragma once
// The form type of HTML forms, the base of the HTML pedigree types: one template "Fixed", an empty HTML
// form, and a Configure Form dialog that chooses the template and style a new form starts from.

#include "store/schema/FormType.h"

// What an HTML form type reads from its Configure Form dialog: the template and style chosen.
class CHtmlFormTypeWizard : public CFormTypeWizard
{
};

class CHtmlFormType : public CFormType
{
    DECLARE_DYNAMIC(CHtmlFormType)
public:
    // The "Configure Form" dialog of HTML forms.
    static constexpr UINT kWizardDialog = 526;
    static constexpr LPCTSTR kFixedEntryName = "Fixed";

    // `number` is the number of the type's entries and of the forms made from them.
    explicit CHtmlFormType(int number);

    CFormTypeWizard* CreateWizard(CRegister* reg, LPCTSTR layoutName, int styleId, CWnd* parent,
                                  BOOL isForm) override;
    CConfigItem* CreateForm() const override;
    int GetKind() const override { return kFormKindHtml; }
    // From an HTML form dialog its choice of template and style; any other wizard leaves the form as it
    // was made; without one the default choice. Bit 0 of the flags keeps the template's text out.
    void BuildForm(int flags, CRegister* reg, CConfigItem& form, const CFormTypeWizard* wizard,
                   LPARAM extra) override;

    UINT m_nWizardDialogId = kWizardDialog;
};

// The Configure Form dialog of HTML form types, installed by the HTML form windows; without one an HTML
// form type has no wizard and makes its forms from its default choice.
using HtmlFormWizardFactory = CHtmlFormTypeWizard* (*)(CHtmlFormType& type, CRegister* reg,
                                                       LPCTSTR layoutName, int styleId, CWnd* parent,
                                                       BOOL isForm);
HtmlFormWizardFactory SetHtmlFormWizardFactory(HtmlFormWizardFactory factory);
