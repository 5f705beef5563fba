#pragma once
// The "Descendants" document form type of the animal, mating and trial-mating types: each layout is a
// descendants report (a style in a sort order), made for 1 to 30 generations, its text the report's
// heading for the record and the report field.

#include "forms/model/GenerationsDocFormType.h"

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
