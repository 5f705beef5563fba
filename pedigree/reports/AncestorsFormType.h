#pragma once
// The "Ancestors" document form type of the animal, mating and trial-mating types: each layout is an
// ancestors report (a kind in a sort order), made for 2 to 32 generations, its text the report's
// heading for the record and the report field.

#include "forms/model/GenerationsDocFormType.h"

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

// Files the form type in the schema, which owns it from then on; `recordTitle` as above.
void RegisterAncestorsFormTypes(CRecordSchema& schema, LPCTSTR recordTitle);
