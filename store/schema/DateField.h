#pragma once
// The date family's value: a date whose day, or day and month, may be unknown; its sort item,
// condition and replace rule.

#include "store/schema/FieldType.h"
#include "values/PartialDate.h"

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
    // Empty dates come after set dates in both directions; an unknown month or day sorts before 1.
    int Compare(const CFieldType& other, const CRecordSchema& schema, const CFieldItem& item,
                int valueSet) const override;
    BOOL Matches(const CRecordSchema& schema, const CFieldCondition& condition, int valueSet) const override;
    CFieldItem* CreateItem(int fieldId) const override;
    CFieldCondition* CreateCondition(int fieldId) const override;
    void AppendEqualCondition(CObjectOwnerArray& conditions) const override;
    BOOL ApplyReplace(const CFieldReplace& rule) override;
    // Matches empty values; a set value is matched by its own date. Both dates start as today.
    CFieldReplace* CreateReplace(int fieldId) const override;
    void GetText(CString& text, const CRecordSchema& schema) const override;
    // "A:" and the text-import date format.
    void GetDefaultFormat(CString& format, const CRecordSchema& schema) const override;
    // The import date format's name and an example of today, or the format itself when it is not one of
    // the listed formats.
    void DescribeFormat(CString& text, LPCTSTR format, const CRecordSchema& schema) const override;
    // The date as "dd-mmm-yyyy", whether the value is empty or not.
    void GetEntryText(CString& text, const CRecordSchema& schema) const override;
    // An empty text gives one empty value; else one value parsed with the import format, or none
    // (result 0) when the text is not a full date in it.
    int ParseText(const CRecordSchema& schema, LPCTSTR text, LPCTSTR format,
                  CObjectOwnerArray& values) const override;
    // The Date dialog; a date without day or month only for fields that accept partial dates.
    BOOL EditInDialog(const CRecordSchema& schema, CWnd* parent) override;
    void Draw(const CRecordSchema& schema, CWnd* list, CDC* dc, const RECT& cell, BOOL selected,
              COLORREF backColour, COLORREF textColour) const override;
    // Mode 1 export format, mode 2 "yyyy/mm/dd"; otherwise the output format, changed by the options
    // "fmt=", "rel=" and "relfmt=" (any case, the later winning), which also give the base date of the
    // interval tokens.
    void GetOutputText(CString& text, const CRecordSchema& schema, int recordNumber,
                       const CStringArray& options, int mode) const override;
    void GetCanonicalText(CString& text) const override;
    void GetInterchangeType(CString& type, CString& extra) const override;
    // Year, month and day as "%04d%02d%02d", 00 for an unknown part.
    void GetInterchangeValue(CString& text, int unused, CString& extra) const override;
};

// The date format of an import format text: the text after a leading "A:", else the text-import
// preference.
CString GetImportDateFormat(LPCTSTR formatText);
CString MakeImportDateOptions(LPCTSTR dateFormat);

// The comparisons of a date condition or replace rule, by code.
enum DateOperator
{
    kDateOpEqual = 0,
    kDateOpNotEqual = 1,
    kDateOpEarlier = 2,
    kDateOpEarlierOrEqual = 3,
    kDateOpLater = 4,
    kDateOpLaterOrEqual = 5,
};

// -1, 0 or +1: `date` against `comparand`, where an unknown month or day on either side matches any, so
// that "equal to" 2004 (month unknown) holds for every date in 2004.
int CompareDatesWithWildcards(const CPartialDate& date, const CPartialDate& comparand);

class CDateFieldItem : public CFieldItem
{
    DECLARE_DYNCREATE(CDateFieldItem)
public:
    CConfigObject* Clone() const override;
    BOOL IsSame(const CFieldItem& other) const override { return IsSameFieldAndOrder(other); }
    CSortKeyBuffer* AllocKeys(int count) const override;
    void LoadKey(CSortKeyBuffer& keys, int position, CFieldValueSource& record, int valueSet) const override;
    int CompareKeys(const CSortKeyBuffer& keys, int i, int j) const override;
    void Serialize(CArchive& ar) override;
};

class CDateFieldCondition : public CFieldCondition
{
    DECLARE_DYNCREATE(CDateFieldCondition)
public:
    int m_nOperator = kDateOpEqual;
    CPartialDate m_comparand;

    CConfigObject* Clone() const override;
    BOOL IsEqual(const CConfigObject* other) const override;
    void InitFromValue(const CFieldType& value) override;
    BOOL GetIndexRange(CFieldItem*& item, CFieldType*& low, CFieldType*& high) const override;
    // The operator and the comparand in the output date format; empty for a condition without a date.
    void Describe(CString& text, const CRecordSchema& schema) const override;
    // Reads the older form without the date's own record (year, month, day) as well.
    void Serialize(CArchive& ar) override;
};

class CDateFieldReplace : public CFieldReplace
{
    DECLARE_DYNAMIC(CDateFieldReplace)
public:
    int m_nOperator = kDateOpEqual;
    CPartialDate m_matchDate;
    CPartialDate m_replacementDate;

    CConfigObject* Clone() const override;
    BOOL IsEqual(const CConfigObject* other) const override;
    void InitFromValue(const CFieldType& value) override;
    // TRUE when it puts its replacement into `date`; `makeEmpty` becomes 1 to empty the value, 0 to
    // mark it set, and stays as it is when the rule leaves the flag alone. The match date is compared
    // with unknown parts as wildcards, the replacement exactly.
    BOOL Apply(int empty, CPartialDate& date, int& makeEmpty) const;
};
