#pragma once
// The form type of pedigree cover sheets of one record type (animals, matings or trial matings):
// document forms headed by a details box of the record type's layout code, offered in every stock
// layout of cover sheets.

#include "forms/model/DocFormType.h"

class CCoverSheetFormType : public CDocFormType
{
    DECLARE_DYNAMIC(CCoverSheetFormType)
public:
    static constexpr int kEntryNumber = 42;

    // The layout code is 5, 9 or 13: what the details box shows of the record.
    CCoverSheetFormType(LPCTSTR name, int layout);

    int GetLayoutCode() const { return m_layoutCode; }

private:
    int m_layoutCode;
};
