#pragma once
// The currency family's value: an amount with its set flag; the value is empty exactly when the
// amount is not set. Its sort item, condition and replace rule.

#include "store/schema/FieldType.h"
#include "values/CurrencyAmount.h"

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
    // Empty amounts come after set amounts in both directions.
    int Compare(const CFieldType& other, const CRecordSchema& schema, const CFieldItem& item,
                int valueSet) const override;
    BOOL Matches(const CRecordSchema& schema, const CFieldCondition& condition, int valueSet) const override;
    CFieldItem* CreateItem(int fieldId) const override;
    CFieldCondition* CreateCondition(int fieldId) const override;
    void AppendEqualCondition(CObjectOwnerArray& conditions) const override;
    BOOL ApplyReplace(const CFieldReplace& rule) override;
    // Matches empty values; a set value is matched by its own amount. Both amounts start as a set 0.
    CFieldReplace* CreateReplace(int fieldId) const override;
    // The list formats; empty for an empty value.
    void GetText(CString& text, const CRecordSchema& schema) const override;
    void GetEntryText(CString& text, const CRecordSchema& schema) const override;
    // One value parsed with the text-import formats, or none (result 0) for a text that is no amount.
    int ParseText(const CRecordSchema& schema, LPCTSTR text, LPCTSTR format,
                  CObjectOwnerArray& values) const override;
    // The Amount dialog.
    BOOL EditInDialog(const CRecordSchema& schema, CWnd* parent) override;
    // The list text in the colour its list format names, else in the colour given.
    void Draw(const CRecordSchema& schema, CWnd* list, CDC* dc, const RECT& cell, BOOL selected,
              COLORREF backColour, COLORREF textColour) const override;
    // Mode 1 the export formats; otherwise the output formats, changed by the options "posfmt=" and
    // "negfmt=" (any case, the later winning).
    void GetOutputText(CString& text, const CRecordSchema& schema, int recordNumber,
                       const CStringArray& options, int mode) const override;
    void GetCanonicalText(CString& text) const override;
    void GetInterchangeType(CString& type, CString& extra) const override;
    void GetInterchangeValue(CString& text, int unused, CString& extra) const override;
    // The colour of the list format that applies to the amount's sign.
    COLORREF GetListColour() const;
};

// The comparisons of an amount condition or replace rule, by code.
enum CurrencyOperator
{
    kAmountOpEqual = 0,
    kAmountOpNotEqual = 1,
    kAmountOpLess = 2,
    kAmountOpLessOrEqual = 3,
    kAmountOpGreater = 4,
    kAmountOpGreaterOrEqual = 5,
};

class CCurrencyFieldItem : public CFieldItem
{
    DECLARE_DYNCREATE(CCurrencyFieldItem)
public:
    CConfigObject* Clone() const override;
    BOOL IsSame(const CFieldItem& other) const override { return IsSameFieldAndOrder(other); }
    CSortKeyBuffer* AllocKeys(int count) const override;
    void LoadKey(CSortKeyBuffer& keys, int position, CFieldValueSource& record, int valueSet) const override;
    // Empty amounts after set ones in both directions, as Compare orders the values.
    int CompareKeys(const CSortKeyBuffer& keys, int i, int j) const override;
    void Serialize(CArchive& ar) override;
};

class CCurrencyFieldCondition : public CFieldCondition
{
    DECLARE_DYNCREATE(CCurrencyFieldCondition)
public:
    int m_nOperator = kAmountOpEqual;
    CCurrencyAmount m_comparand;

    CConfigObject* Clone() const override;
    BOOL IsEqual(const CConfigObject* other) const override;
    void InitFromValue(const CFieldType& value) override;
    BOOL GetIndexRange(CFieldItem*& item, CFieldType*& low, CFieldType*& high) const override;
    // The operator, a space and the comparand in the data-entry formats.
    void Describe(CString& text, const CRecordSchema& schema) const override;
    // Reads the older form with a bare amount word as well; its set flag is left as it was.
    void Serialize(CArchive& ar) override;
};

class CCurrencyFieldReplace : public CFieldReplace
{
    DECLARE_DYNAMIC(CCurrencyFieldReplace)
public:
    CCurrencyFieldReplace();

    int m_nOperator = kAmountOpEqual;
    CCurrencyAmount m_matchAmount;
    CCurrencyAmount m_replacementAmount;

    CConfigObject* Clone() const override;
    BOOL IsEqual(const CConfigObject* other) const override;
    void InitFromValue(const CFieldType& value) override;
    // TRUE when it puts its replacement into `amount`; `makeEmpty` becomes 1 to empty the value, 0 to
    // mark it set, and stays as it is when the rule leaves the flag alone. A replacement that is not set
    // empties the value unless the amounts already compare equal.
    BOOL Apply(int empty, CCurrencyAmount& amount, int& makeEmpty) const;
};
