#pragma once
// The date family's value: a date whose day, or day and month, may be unknown.
// Only the payload and its setter are here so far; the family's sort items, conditions and replace
// rules come with the family, and until then the value makes none of them.

#include "store/schema/FieldType.h"
#include "ui/values/PartialDate.h"

class CDateFieldType : public CFieldType
{
    DECLARE_DYNAMIC(CDateFieldType)
public:
    CPartialDate m_date;

    // The three words of the date; the value is empty when the year is 0.
    void SetTriple(const CPartialDate& date);

    CConfigObject* Clone() const override;
    BOOL IsEqual(const CConfigObject* other) const override;
    void Assign(const CFieldType& other) override;
    CFieldCondition* CreateCondition(int fieldId) const override { return nullptr; }
    void AppendEqualCondition(CObjectOwnerArray& conditions) const override {}
    BOOL ApplyReplace(const CFieldReplace& rule) override { return FALSE; }
    CFieldReplace* CreateReplace(int fieldId) const override { return nullptr; }
    void GetCanonicalText(CString& text) const override;
};
