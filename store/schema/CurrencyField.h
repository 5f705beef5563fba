#pragma once
// The currency family's value: an amount with its set flag; the value is empty exactly when the
// amount is not set.
// Only the payload and its setter are here so far; the family's sort items, conditions and replace
// rules come with the family, and until then the value makes none of them.

#include "store/schema/FieldType.h"
#include "ui/values/CurrencyAmount.h"

class CCurrencyFieldType : public CFieldType
{
    DECLARE_DYNAMIC(CCurrencyFieldType)
public:
    CCurrencyAmount m_amount;

    // Both words of the amount; the value is empty when its set flag is 0.
    void SetPair(const CCurrencyAmount& amount);

    CConfigObject* Clone() const override;
    BOOL IsEqual(const CConfigObject* other) const override;
    void Assign(const CFieldType& other) override;
    CFieldCondition* CreateCondition(int fieldId) const override { return nullptr; }
    void AppendEqualCondition(CObjectOwnerArray& conditions) const override {}
    BOOL ApplyReplace(const CFieldReplace& rule) override { return FALSE; }
    CFieldReplace* CreateReplace(int fieldId) const override { return nullptr; }
    void GetCanonicalText(CString& text) const override;
};
