#pragma once
// The "Ancestors" document and text form types of the animal, mating and trial-mating types: each layout
// (for text forms, each style) is an ancestors report (a kind in a sort order), made for 2 to 32
// generations, its text the report's heading for the record and the report field.

#include "forms/model/GenerationsDocFormType.h"
#include "forms/text/GenerationsTextFormType.h"

class CRecordSchema;

class CAncestorsDocFormType : public CGenerationsDocFormType
{
    DECLARE_DYNAMIC(CAncestorsDocFormType)
public:
    static constexpr int kFormTypeId = 82;

    // `recordTitle` names the record in the heading ("<FullTitledName>" for an animal).
    explicit CAncestorsDocFormType(LPCTSTR recordTitle);

    CString GetReportText(CRegister* reg, const CConfigItem& form, int variant,
                          const CGenerationCount& generations, LPCTSTR value) const override;

    CString m_strRecordTitle;
};

class CAncestorsTextFormType : public CGenerationsTextFormType
{
    DECLARE_DYNAMIC(CAncestorsTextFormType)
public:
    explicit CAncestorsTextFormType(LPCTSTR recordTitle);

    CString GetReportText(CRegister* reg, const CConfigItem& form, int variant,
                          const CGenerationCount& generations, LPCTSTR value) const override;

    CString m_strRecordTitle;
};

// Files both form types in the schema, which owns them from then on, with their ready-made forms;
// `recordTitle` as above.
void RegisterAncestorsFormTypes(CRecordSchema& schema, LPCTSTR recordTitle);
