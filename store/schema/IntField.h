#pragma once
// The whole-number family: fields that hold a number from -999,999,999 to 999,999,999 or no value.

#include "store/schema/FieldType.h"

// The limits of a stored number; 1,000,000,000 stands for "no value" wherever a number travels
// without an empty flag (dialog exchanges, conditions, replace rules).
constexpr int kMinWholeNumber = -999999999;
constexpr int kMaxWholeNumber = 999999999;
constexpr int kNoWholeNumber = 1000000000;

inline bool IsWholeNumberInRange(int number)
{
    return number >= kMinWholeNumber && number <= kMaxWholeNumber;
}

class CIntFieldType : public CFieldType
{
    DECLARE_DYNAMIC(CIntFieldType)
public:
    int m_nNumber = kNoWholeNumber;

    // A number outside the limits makes the value empty; any other number sets it.
    void SetNumber(int number);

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
    void GetEntryText(CString& text, const CRecordSchema& schema) const override;
    int ParseText(const CRecordSchema& schema, LPCTSTR text, LPCTSTR format,
                  CObjectOwnerArray& values) const override;
    BOOL EditInDialog(const CRecordSchema& schema, CWnd* parent) override;
    void Draw(const CRecordSchema& schema, CWnd* list, CDC* dc, const RECT& cell, BOOL selected,
              COLORREF backColour, COLORREF textColour) const override;
    void GetOutputText(CString& text, const CRecordSchema& schema, int recordNumber,
                       const CStringArray& options, int mode) const override;
    void GetCanonicalText(CString& text) const override;
    void GetInterchangeType(CString& type, CString& extra) const override;
    void GetInterchangeValue(CString& text, int unused, CString& extra) const override;
};

class CIntFieldItem : public CFieldItem
{
    DECLARE_DYNCREATE(CIntFieldItem)
public:
    CConfigObject* Clone() const override;
    BOOL IsSame(const CFieldItem& other) const override { return IsSameFieldAndOrder(other); }
    CSortKeyBuffer* AllocKeys(int count) const override;
    void LoadKey(CSortKeyBuffer& keys, int position, CFieldValueSource& record, int valueSet) const override;
    int CompareKeys(const CSortKeyBuffer& keys, int i, int j) const override;
    void Serialize(CArchive& ar) override;
};

// The comparisons of a condition or a replace rule, by code.
enum WholeNumberOperator
{
    kOpEqual = 0,
    kOpNotEqual = 1,
    kOpLess = 2,
    kOpLessOrEqual = 3,
    kOpGreater = 4,
    kOpGreaterOrEqual = 5,
};

// Whether r (-1, 0 or +1: the value below, equal to or above the compared number) satisfies the
// operator; FALSE for an unknown code.
BOOL WholeNumberOperatorHolds(int op, int r);

class CIntFieldCondition : public CFieldCondition
{
    DECLARE_DYNCREATE(CIntFieldCondition)
public:
    int m_nOperator = kOpEqual;
    int m_nComparand = 0;

    CConfigObject* Clone() const override;
    BOOL IsEqual(const CConfigObject* other) const override;
    void InitFromValue(const CFieldType& value) override;
    BOOL GetIndexRange(CFieldItem*& item, CFieldType*& low, CFieldType*& high) const override;
    void Describe(CString& text, const CRecordSchema& schema) const override;
    void Serialize(CArchive& ar) override;
};

class CIntFieldReplace : public CFieldReplace
{
    DECLARE_DYNAMIC(CIntFieldReplace)
public:
    int m_nOperator = kOpEqual;
    int m_nMatchNumber = 0;
    int m_nReplacementNumber = 0;

    CConfigObject* Clone() const override;
    BOOL IsEqual(const CConfigObject* other) const override;
    void InitFromValue(const CFieldType& value) override;
    // TRUE when it puts its replacement into `number`; `makeEmpty` becomes 1 to empty the value, 0 to
    // mark it set, and stays as it is when the rule leaves the flag alone.
    BOOL Apply(int empty, int& number, int& makeEmpty) const;
};
