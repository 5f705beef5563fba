#pragma once
// The "Descendants" document and text form types of the animal, mating and trial-mating types: each
// layout (for text forms, each style) is a descendants report (a style in a sort order), made for 1 to 30
// generations, its text the report's heading for the record and the report field.

#include "forms/model/GenerationsDocFormType.h"
#include "forms/text/GenerationsTextFormType.h"

class CRecordSchema;

class CDescendantsDocFormType : public CGenerationsDocFormType
{
    DECLARE_DYNAMIC(CDescendantsDocFormType)
public:
    static constexpr int kFormTypeId = 83;

    // `recordTitle` names the record in the heading ("<FullTitledName>" for an animal).
    explicit CDescendantsDocFormType(LPCTSTR recordTitle);

    CString GetReportText(CRegister* reg, const CConfigItem& form, int variant,
                          const CGenerationCount& generations, LPCTSTR value) const override;

    CString m_strRecordTitle;
};

class CDescendantsTextFormType : public CGenerationsTextFormType
{
    DECLARE_DYNAMIC(CDescendantsTextFormType)
public:
    explicit CDescendantsTextFormType(LPCTSTR recordTitle);

    CString GetReportText(CRegister* reg, const CConfigItem& form, int variant,
                          const CGenerationCount& generations, LPCTSTR value) const override;

    CString m_strRecordTitle;
};

// Files both form types in the schema, which owns them from then on, with their ready-made forms;
// `recordTitle` as above.
void RegisterDescendantsFormTypes(CRecordSchema& schema, LPCTSTR recordTitle);
