#pragma once
// The text family's value: one text.
// Only the payload and its setter are here so far; the family's sort items, conditions and replace
// rules come with the family, and until then the value makes none of them.

#include "store/schema/FieldType.h"
#include "platform/base/String.h"

class CTextFieldType : public CFieldType
{
    DECLARE_DYNAMIC(CTextFieldType)
public:
    CString m_strText;

    // The text; marks the value set, even for an empty text.
    void SetText(const CString& text);

    CConfigObject* Clone() const override;
    BOOL IsEqual(const CConfigObject* other) const override;
    void Assign(const CFieldType& other) override;
    CFieldCondition* CreateCondition(int fieldId) const override { return nullptr; }
    void AppendEqualCondition(CObjectOwnerArray& conditions) const override {}
    BOOL ApplyReplace(const CFieldReplace& rule) override { return FALSE; }
    CFieldReplace* CreateReplace(int fieldId) const override { return nullptr; }
    void GetCanonicalText(CString& text) const override;
};
