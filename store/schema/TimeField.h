#pragma once
// The time-of-day family: the value (minutes since midnight, -1 whenever the value is empty), its sort
// item, its condition with six comparisons and its replace rule.

#include "store/schema/FieldType.h"
#include "values/TimeOfDay.h"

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
    // Empty times come after set times in both directions.
    int Compare(const CFieldType& other, const CRecordSchema& schema, const CFieldItem& item,
                int valueSet) const override;
    BOOL Matches(const CRecordSchema& schema, const CFieldCondition& condition, int valueSet) const override;
    CFieldItem* CreateItem(int fieldId) const override;
    // "equal to" the time of day now.
    CFieldCondition* CreateCondition(int fieldId) const override;
    void AppendEqualCondition(CObjectOwnerArray& conditions) const override;
    BOOL ApplyReplace(const CFieldReplace& rule) override;
    // Matches empty values; a set value is matched by its own time. Both times start as now.
    CFieldReplace* CreateReplace(int fieldId) const override;
    void GetText(CString& text, const CRecordSchema& schema) const override;
    void GetEntryText(CString& text, const CRecordSchema& schema) const override;
    // An empty text gives one empty value; else one value read as a typed time, or none (result 0) when
    // the text is not a time.
    int ParseText(const CRecordSchema& schema, LPCTSTR text, LPCTSTR format,
                  CObjectOwnerArray& values) const override;
    // The Edit Field dialog of a time; no time empties the value.
    BOOL EditInDialog(const CRecordSchema& schema, CWnd* parent) override;
    void Draw(const CRecordSchema& schema, CWnd* list, CDC* dc, const RECT& cell, BOOL selected,
              COLORREF backColour, COLORREF textColour) const override;
    // The time as shown, whatever the options.
    void GetOutputText(CString& text, const CRecordSchema& schema, int recordNumber,
                       const CStringArray& options, int mode) const override;
    void GetCanonicalText(CString& text) const override;
};

// The comparisons of a time condition or replace rule, by code.
enum TimeOperator
{
    kTimeOpEqual = 0,
    kTimeOpNotEqual = 1,
    kTimeOpEarlier = 2,
    kTimeOpEarlierOrEqual = 3,
    kTimeOpLater = 4,
    kTimeOpLaterOrEqual = 5,
};

// Whether `minutes` stands to `comparand` as the operator demands; an unknown operator never holds.
BOOL TimeOperatorHolds(int op, int minutes, int comparand);

class CTimeFieldItem : public CFieldItem
{
    DECLARE_DYNCREATE(CTimeFieldItem)
public:
    CConfigObject* Clone() const override;
    BOOL IsSame(const CFieldItem& other) const override { return IsSameFieldAndOrder(other); }
    CSortKeyBuffer* AllocKeys(int count) const override;
    void LoadKey(CSortKeyBuffer& keys, int position, CFieldValueSource& record, int valueSet) const override;
    int CompareKeys(const CSortKeyBuffer& keys, int i, int j) const override;
    void Serialize(CArchive& ar) override;
};

class CTimeFieldCondition : public CFieldCondition
{
    DECLARE_DYNCREATE(CTimeFieldCondition)
public:
    int m_nOperator = kTimeOpEqual;
    int m_nMinutes = NO_TIME;

    CConfigObject* Clone() const override;
    BOOL IsEqual(const CConfigObject* other) const override;
    void InitFromValue(const CFieldType& value) override;
    BOOL GetIndexRange(CFieldItem*& item, CFieldType*& low, CFieldType*& high) const override;
    // The operator and the time as shown; empty for a condition without a time.
    void Describe(CString& text, const CRecordSchema& schema) const override;
    // The time is stored as a word of minutes + 1, 0 for no time.
    void Serialize(CArchive& ar) override;
};

class CTimeFieldReplace : public CFieldReplace
{
    DECLARE_DYNAMIC(CTimeFieldReplace)
public:
    int m_nOperator = kTimeOpEqual;
    int m_nMatchMinutes = NO_TIME;
    int m_nReplacementMinutes = NO_TIME;

    CConfigObject* Clone() const override;
    BOOL IsEqual(const CConfigObject* other) const override;
    void InitFromValue(const CFieldType& value) override;
};
