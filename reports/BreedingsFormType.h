#pragma once
// The "Breedings" document and text form types of the animal, mating and trial-mating types: each
// layout (for text forms, each style) is one of the six sort orders of the breedings report, and the
// new form's text is the report's heading for the record and its field. Their Configure Form dialogs
// are the plain ones of their kinds.

#include "forms/model/DocFormType.h"
#include "forms/text/TextFormType.h"

class CRecordSchema;

class CBreedingsDocFormType : public CDocFormType
{
    DECLARE_DYNAMIC(CBreedingsDocFormType)
public:
    static constexpr int kFormTypeId = 122;

    // `recordTitle` names the record in the heading ("<FullTitledName>" for an animal).
    explicit CBreedingsDocFormType(LPCTSTR recordTitle);

    // The form as any document form is made, then, unless bit 0 of the flags asks for the layout alone,
    // the chosen sort order's report in the "Text" box.
    void BuildForm(int flags, CRegister* reg, CConfigItem& form, const CFormTypeWizard* wizard,
                   LPARAM extra) override;
    // A ready-made form: the report of the row's sort order (its number) in the "Text" box.
    void FillBuiltInForm(CRegister* reg, CConfigItem& form, const CBuiltInForm& row) override;

    CString m_strRecordTitle;
};

class CBreedingsTextFormType : public CTextFormType
{
    DECLARE_DYNAMIC(CBreedingsTextFormType)
public:
    explicit CBreedingsTextFormType(LPCTSTR recordTitle);

    // The form as any text form is made, then, unless bit 0 of the flags asks for the style alone, word
    // wrapping off and the chosen sort order's report as its text.
    void BuildForm(int flags, CRegister* reg, CConfigItem& form, const CFormTypeWizard* wizard,
                   LPARAM extra) override;
    // A ready-made form: word wrapping off and the report of the row's sort order (its number).
    void FillBuiltInForm(CRegister* reg, CConfigItem& form, const CBuiltInForm& row) override;

    CString m_strRecordTitle;
};

// Files both form types in the schema, which owns them from then on, with their ready-made forms
// (titled for an animal's breedings when `forAnimals`); `recordTitle` as above.
void RegisterBreedingsFormTypes(CRecordSchema& schema, LPCTSTR recordTitle, BOOL forAnimals);
