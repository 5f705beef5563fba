#pragma once
// The time-of-day family's value: minutes since midnight, -1 whenever the value is empty.
// Only the payload and its setter are here so far; the family's sort items, conditions and replace
// rules come with the family, and until then the value makes none of them.

#include "store/schema/FieldType.h"
#include "ui/values/TimeOfDay.h"

class CTimeFieldType : public CFieldType
{
    DECLARE_DYNAMIC(CTimeFieldType)
public:
    int m_nMinutes = NO_TIME;

    // The minutes; outside 0 to 1439 the value is empty and holds no time.
    void SetMinutes(int minutes);

    CConfigObject* Clone() const override;
    BOOL IsEqual(const CConfigObject* other) const override;
    void Assign(const CFieldType& other) override;
    CFieldCondition* CreateCondition(int fieldId) const override { return nullptr; }
    void AppendEqualCondition(CObjectOwnerArray& conditions) const override {}
    BOOL ApplyReplace(const CFieldReplace& rule) override { return FALSE; }
    CFieldReplace* CreateReplace(int fieldId) const override { return nullptr; }
    void GetCanonicalText(CString& text) const override;
};
