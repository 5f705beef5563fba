#pragma once
// The form type of text forms, the base of every text form type: a fixed entry "Fixed" that carries
// the printed title and line length of forms whose text is made by the program, the Configure Form
// dialog of text forms and the step that gives a new form the dialog's title and line length.

#include "forms/text/TextFormOptions.h"
#include "store/schema/FormType.h"

// What a text form type reads from its Configure Form dialog beyond the style.
class CTextFormTypeWizard : public CFormTypeWizard
{
public:
    virtual CTextFormOptions GetOptions() const = 0;
};

class CTextFormType : public CFormType
{
    DECLARE_DYNAMIC(CTextFormType)
public:
    // The "Configure Form" dialog of text forms.
    static constexpr UINT kDefaultWizardDialog = 638;
    static constexpr LPCTSTR kFixedEntryName = "Fixed";

    // `number` is the number of the type's entries and of the forms made from them; `title` the
    // printed title of the entry "Fixed", its only entry.
    CTextFormType(int number, LPCTSTR title);

    CFormTypeWizard* CreateWizard(CRegister* reg, LPCTSTR layoutName, int styleId, CWnd* parent,
                                  BOOL isForm) override;
    CConfigItem* CreateForm() const override;
    int GetKind() const override { return kFormKindText; }
    // From a text form dialog: the style's number and, unless bit 0 of the flags is set, the style's
    // text and then the dialog's options. Any other wizard leaves the form as it was made; without one
    // the default choice.
    void BuildForm(int flags, CRegister* reg, CConfigItem& form, const CFormTypeWizard* wizard,
                   LPARAM extra) override;

    // The options stored with the entry (after a failed read, what was read before the fault); the
    // defaults for a name that is no entry.
    CTextFormOptions GetEntryOptions(LPCTSTR name);

    UINT m_nWizardDialogId = kDefaultWizardDialog;
};

// The Configure Form dialogs of text form types, installed by the text form windows; without one a
// text form type has no wizard and makes its forms from its default choice.
using TextFormWizardFactory = CTextFormTypeWizard* (*)(CTextFormType& type, CRegister* reg,
                                                       LPCTSTR layoutName, int styleId, CWnd* parent,
                                                       BOOL isForm);
TextFormWizardFactory SetTextFormWizardFactory(TextFormWizardFactory factory);
