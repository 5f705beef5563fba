#pragma once
// The link family's value: the number of the linked record in the register of the field's target
// type. Only the payload and its setter are here so far, which is what the record store packs; the
// family's sort items, conditions, replace rules and texts come with the family.

#include "store/schema/FieldType.h"

// Record numbers of a register are below 2^20; this one names no record.
constexpr int kNoLinkedRecord = 1048576;

class CReferenceFieldType : public CFieldType
{
    DECLARE_DYNAMIC(CReferenceFieldType)
public:
    int m_nRecord = kNoLinkedRecord;

    // The record number; outside 0 to 1,048,575 the value is empty and names no record.
    void SetRecordNumber(int record);

    CConfigObject* Clone() const override;
    BOOL IsEqual(const CConfigObject* other) const override;
    void Assign(const CFieldType& other) override;
    CFieldCondition* CreateCondition(int fieldId) const override { return nullptr; }
    void AppendEqualCondition(CObjectOwnerArray& conditions) const override {}
    BOOL ApplyReplace(const CFieldReplace& rule) override { return FALSE; }
    CFieldReplace* CreateReplace(int fieldId) const override { return nullptr; }
    // A link has no text of its own; it is shown by the linked record's name.
    void GetCanonicalText(CString& text) const override { text.Empty(); }
};
