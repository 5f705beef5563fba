#pragma once
// The form types of the Record Details forms every record type offers, as document forms and as text
// forms: a labelled list of the record's fields, whose layout the record type writes for the chosen
// style when the form is made (CRecord::GetDetailsFormSpec).

#include "forms/model/DocFormType.h"
#include "forms/text/TextFormType.h"

inline constexpr int kRecordDetailsFormNumber = 43;

class CRecordDetailsDocFormType : public CDocFormType
{
    DECLARE_DYNAMIC(CRecordDetailsDocFormType)
public:
    // The dialog with only the style and printer/paper choices.
    static constexpr UINT kWizardDialog = 464;

    CRecordDetailsDocFormType();
    // The record type's layout of the style goes into the form's "Text" box, whose layout then drops
    // the line breaks at its ends.
    void AdjustForm(CRegister* reg, CConfigItem& form, int styleId, LPARAM extra) override;
};

class CRecordDetailsTextFormType : public CTextFormType
{
    DECLARE_DYNAMIC(CRecordDetailsTextFormType)
public:
    // `titleTemplate` titles a record, "<FullName>" for contacts.
    explicit CRecordDetailsTextFormType(LPCTSTR titleTemplate);
    // The record type's layout of the style, terms substituted, becomes the form's text.
    void AdjustForm(CRegister* reg, CConfigItem& form, int styleId, LPARAM extra) override;
};
