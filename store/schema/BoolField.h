#pragma once
// The flag family: a field that holds one of two choices (No or Yes, Female or Male ...) or no value.
// The schema's choice table and choice-name table of the field decide every text the family shows
// or reads.

#include "store/schema/FieldType.h"

class CStringArray;

class CBoolFieldType : public CFieldType
{
    DECLARE_DYNAMIC(CBoolFieldType)
public:
    // 0 the first choice, 1 the second; every setter stores 0 or 1, tests treat nonzero as the second.
    int m_nValue = 0;

    // Sets the value to 0 or 1 and marks it set.
    void SetFlag(BOOL value);

    CConfigObject* Clone() const override;
    BOOL IsEqual(const CConfigObject* other) const override;
    void Assign(const CFieldType& other) override;
    int Compare(const CFieldType& other, const CRecordSchema& schema, const CFieldItem& item,
                int valueSet) const override;
    BOOL Matches(const CRecordSchema& schema, const CFieldCondition& condition, int valueSet) const override;
    CFieldItem* CreateItem(int fieldId) const override;
    CFieldCondition* CreateCondition(int fieldId) const override;
    void AppendEqualCondition(CObjectOwnerArray& conditions) const override;
    BOOL ApplyReplace(const CFieldReplace& rule) override;
    CFieldReplace* CreateReplace(int fieldId) const override;
    void GetText(CString& text, const CRecordSchema& schema) const override;
    // The field's image for the value when the record type gives one (the animal's sex), else its text.
    void Draw(const CRecordSchema& schema, CWnd* list, CDC* dc, const RECT& cell, BOOL selected,
              COLORREF backColour, COLORREF textColour) const override;
    void GetDefaultFormat(CString& format, const CRecordSchema& schema) const override;
    void DescribeFormat(CString& text, LPCTSTR format, const CRecordSchema& schema) const override;
    void GetEntryText(CString& text, const CRecordSchema& schema) const override;
    int ParseText(const CRecordSchema& schema, LPCTSTR text, LPCTSTR format,
                  CObjectOwnerArray& values) const override;
    BOOL EditInDialog(const CRecordSchema& schema, CWnd* parent) override;
    void GetOutputText(CString& text, const CRecordSchema& schema, int recordNumber,
                       const CStringArray& options, int mode) const override;
    void GetCanonicalText(CString& text) const override;
    void GetInterchangeType(CString& type, CString& extra) const override;
    void GetInterchangeValue(CString& text, int unused, CString& extra) const override;
};

class CBoolFieldItem : public CFieldItem
{
    DECLARE_DYNCREATE(CBoolFieldItem)
public:
    CConfigObject* Clone() const override;
    BOOL IsSame(const CFieldItem& other) const override { return IsSameFieldAndOrder(other); }
    CSortKeyBuffer* AllocKeys(int count) const override;
    void LoadKey(CSortKeyBuffer& keys, int position, CFieldValueSource& record, int valueSet) const override;
    int CompareKeys(const CSortKeyBuffer& keys, int i, int j) const override;
    void Serialize(CArchive& ar) override;
};

class CBoolFieldCondition : public CFieldCondition
{
    DECLARE_DYNCREATE(CBoolFieldCondition)
public:
    // 0 or 1.
    int m_nValue = 0;

    CConfigObject* Clone() const override;
    BOOL IsEqual(const CConfigObject* other) const override;
    void InitFromValue(const CFieldType& value) override;
    BOOL GetIndexRange(CFieldItem*& item, CFieldType*& low, CFieldType*& high) const override;
    void Describe(CString& text, const CRecordSchema& schema) const override;
    void Serialize(CArchive& ar) override;
};

class CBoolFieldReplace : public CFieldReplace
{
    DECLARE_DYNAMIC(CBoolFieldReplace)
public:
    // What Apply asks of the value: nothing, make it set, make it not set.
    enum Change
    {
        kNoChange = -1,
        kMakeSet = 0,
        kMakeEmpty = 1,
    };

    int m_nMatchValue = 0;
    int m_nReplacementValue = 0;

    CConfigObject* Clone() const override;
    BOOL IsEqual(const CConfigObject* other) const override;
    void InitFromValue(const CFieldType& value) override;
    CFieldReplaceEditor* CreateReplaceEditor(const CRecordSchema& schema, int fieldId) const override;
    // Whether the rule applies to a value with this empty flag and value, and what it changes: TRUE
    // when it puts its replacement into `value`; `change` tells the caller what to do with the flag.
    BOOL Apply(int empty, int& value, int& change) const;
};

// Splits an import format into the patterns of the first choice, the second and the not-set state.
void SplitChoicePatterns(LPCTSTR format, CString& first, CString& second, CString& third);
// The reverse: first ":" second, then ":" third when the third is not empty.
void JoinChoicePatterns(CString& format, LPCTSTR first, LPCTSTR second, LPCTSTR third);
