#pragma once
// The form type of pedigree cover sheets of one record type (animals, matings or trial matings):
// document forms headed by a details box of the record type's layout code, offered in every stock
// layout of cover sheets.

#include "forms/model/DocFormType.h"
#include "values/StyleValue.h"

class CDocForm;

// What a cover sheet form type reads from its wizard beyond a document form's choice: the details
// chosen for the "Details" box.
class CCoverSheetFormTypeWizard : public CDocFormTypeWizard
{
public:
    virtual CStyleValue GetDetailsOptions() const = 0;
};

class CCoverSheetFormType : public CDocFormType
{
    DECLARE_DYNAMIC(CCoverSheetFormType)
public:
    static constexpr int kEntryNumber = 42;
    static constexpr LPCTSTR kDetailsBoxName = "Details";

    // The layout code is 5, 9 or 13: what the details box shows of the record.
    CCoverSheetFormType(LPCTSTR name, int layout);

    int GetLayoutCode() const { return m_layoutCode; }

    // The cover sheet wizard installed by the program's windows; without it the document form wizard.
    CFormTypeWizard* CreateWizard(CRegister* reg, LPCTSTR layoutName, int styleId, CWnd* parent,
                                  BOOL isForm) override;
    // A cover sheet wizard's choice, and unless bit 0 of the flags is set its details in the form's
    // "Details" box; any other wizard leaves the form as a document form type makes it.
    void BuildForm(int flags, CRegister* reg, CConfigItem& form, const CFormTypeWizard* wizard,
                   LPARAM extra) override;
    // As if the wizard were accepted untouched: the overall style's default details.
    void BuildFormFromChoice(int flags, CRegister* reg, CConfigItem& form, const CFormChoice& choice,
                             LPARAM extra) override;

protected:
    // A form type made the same way with layouts of its own (hutch cards): no stock cover sheets, and its
    // forms are not marked as cover sheets.
    CCoverSheetFormType(LPCTSTR name, int layout, int entryNumber, LPCTSTR wizardCaption);

private:
    // Generated from these options, not custom texts; a form without the box stays as it is.
    static void SetDetails(CDocForm& form, const CStyleValue& options);

    int m_layoutCode;
};

// The cover sheet wizard of the program's windows.
using CoverSheetWizardFactory = CCoverSheetFormTypeWizard* (*)(CCoverSheetFormType& type, CRegister* reg,
                                                               LPCTSTR layoutName, int styleId, CWnd* parent,
                                                               BOOL isForm);
CoverSheetWizardFactory SetCoverSheetWizardFactory(CoverSheetWizardFactory factory);
