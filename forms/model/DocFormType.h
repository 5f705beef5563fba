#pragma once
// The form types of document forms: their catalogue entries are whole document form templates, their
// wizard chooses a layout, a style and the printer/paper configuration, and a form made for labels or
// envelopes carries the advice on setting up the printer for them.

#include "forms/model/PrintSettings.h"
#include "store/schema/FormType.h"

class CDocForm;

// What a document form type reads from its wizard beyond the layout and style.
class CDocFormTypeWizard : public CFormTypeWizard
{
public:
    virtual CPrintSettings GetPageSettings() const = 0;
};

class CDocFormType : public CFormType
{
    DECLARE_DYNAMIC(CDocFormType)
public:
    // The "Configure Form" dialog, the wizard document form types use unless they set their own.
    static constexpr UINT kDefaultWizardDialog = 462;
    static constexpr LPCTSTR kLabelsPrinterPaper = "Default-Labels";
    static constexpr LPCTSTR kEnvelopePrinterPaper = "Default-Envelope";
    static constexpr LPCTSTR kLabelsPromptName = "DisplayFormDesignedForLabels";
    static constexpr LPCTSTR kEnvelopesPromptName = "DisplayFormDesignedForEnvelopes";

    CDocFormType();

    // The wizard dialog 462, the default wizard caption and the new-form flag 0.
    void InitWizard();

    CFormTypeWizard* CreateWizard(CRegister* reg, LPCTSTR layoutName, int styleId, CWnd* parent,
                                  BOOL isForm) override;
    CConfigItem* CreateForm() const override;
    int GetKind() const override { return kFormKindDocument; }
    // From a document form wizard, the choice and its page settings; without a wizard, the default
    // choice; any other wizard leaves the form as it was made.
    void BuildForm(int flags, CRegister* reg, CConfigItem& form, const CFormTypeWizard* wizard,
                   LPARAM extra) override;
    // As if a wizard were accepted untouched: the layout's own page settings stay.
    void BuildFormFromChoice(int flags, CRegister* reg, CConfigItem& form, const CFormChoice& choice,
                             LPARAM extra) override;

    // The layout's image index; unless bit 0 of the flags is set, then the layout's template, the
    // wizard's page settings with the advice for labels or envelopes, and the type's new-form flag.
    void OnNewForm(int flags, CRegister* reg, CDocForm& form, const CFormChoice& choice,
                   const CPrintSettings& pageSettings, LPARAM extra);
    // An entry of one "Text" contents box spanning pages and stretched to its text, in the style and
    // on the printer/paper configuration given (the default one when empty); name and text have their
    // terms substituted.
    void AddFixedForm(LPCTSTR name, LPCTSTR text, LPCTSTR style, int imageIndex, LPCTSTR printerPaper);

private:
    // The settings, with the advice for their printer/paper configuration, and the new-form flag.
    void FinishNewForm(CDocForm& form, CPrintSettings settings) const;

public:
    UINT m_nWizardDialogId = kDefaultWizardDialog;
    // Every new form's reserved flag.
    int m_nNewFormFlag = 0;
};

// The wizard dialogs of document form types, installed by the form designer's windows; without one a
// document form type has no wizard and makes its forms from its default choice.
using DocFormWizardFactory = CDocFormTypeWizard* (*)(CDocFormType& type, CRegister* reg, LPCTSTR layoutName,
                                                     int styleId, CWnd* parent, BOOL isForm);
DocFormWizardFactory SetDocFormWizardFactory(DocFormWizardFactory factory);

// The advice shown with a form made for the printer/paper configuration; empty for other ones.
CString NewFormAdviceMessage(LPCTSTR printerPaper);
CString NewFormAdvicePromptName(LPCTSTR printerPaper);
