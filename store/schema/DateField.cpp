/*
 * Gives date values their comparison, matching, sorting, replacing and stored form, where a date
 * may lack its month or day, held as 0. Two ways of comparing live side by side and must not be
 * swapped: conditions and replace rules let a missing part agree with anything, while Compare
 * orders the parts as plain numbers. Sorting by keys runs from AllocKeys through LoadKey to
 * CompareKeys, all on one CDateKeyBuffer. As callers hand over base class references that are
 * mostly cast without a check, values, items, conditions and rules must all be of the date family.
 */
#include "store/schema/DateField.h"

#include "persist/FileFormatException.h"
#include "persist/ObjectOwnerArray.h"
#include "platform/base/Archive.h"
#include "resources/resource.h"
#include "persist/PreferenceValues.h"
#include "store/schema/DateKeyBuffer.h"
#include "store/schema/FieldEditors.h"
#include "store/schema/FieldTexts.h"
#include "store/schema/FieldValueSource.h"
#include "store/schema/RecordSchema.h"

#include <memory>

IMPLEMENT_DYNAMIC(CDateFieldType, CFieldType)
IMPLEMENT_DYNCREATE(CDateFieldItem, CFieldItem)
IMPLEMENT_DYNCREATE(CDateFieldCondition, CFieldCondition)
IMPLEMENT_DYNAMIC(CDateFieldReplace, CFieldReplace)

namespace {

constexpr BYTE kDateItemTag = 0x91;
constexpr BYTE kDateItemVersion = 0;
constexpr BYTE kDateConditionTag = 0x92;
// Version 0 stored the comparand as bare year, month and day.
constexpr BYTE kDateConditionVersion = 1;

// The 16-bit sort keys start this many years before the current year.
constexpr int kKeyYearsBack = 100;

int CompareParts(int a, int b)
{
    return a < b ? -1 : a > b ? 1 : 0;
}

// An exact test without wildcards: a date lacking its day equals only another that lacks it too.
BOOL IsSameDate(const CPartialDate& a, const CPartialDate& b)
{
    return a.m_nYear == b.m_nYear && a.m_nMonth == b.m_nMonth && a.m_nDay == b.m_nDay;
}

// `r` is the sign of the date against the comparand, with 0 also standing for a wildcard
// agreement. A code outside the enum holds for nothing.
BOOL DateOperatorHolds(int op, int r)
{
    switch (op) {
    case kDateOpEqual:
        return r == 0;
    case kDateOpNotEqual:
        return r != 0;
    case kDateOpEarlier:
        return r < 0;
    case kDateOpEarlierOrEqual:
        return r <= 0;
    case kDateOpLater:
        return r > 0;
    case kDateOpLaterOrEqual:
        return r >= 0;
    default:
        return FALSE;
    }
}

std::unique_ptr<CDateFieldType> MakeDateValue(int fieldId, const CPartialDate& date)
{
    auto value = std::make_unique<CDateFieldType>();
    value->m_nFieldId = fieldId;
    value->SetTriple(date);
    return value;
}

} // namespace

// Compares from year to day and stops with 0 at the first part missing on either side. May 2024
// without a day agrees with 17 May 2024, but 2023 without a month is still earlier than any date
// in 2024. The year has no wildcard. The result is unfit for sorting: 10 May and 20 May both agree
// with a May that has no day, yet differ from each other.
int CompareDatesWithWildcards(const CPartialDate& date, const CPartialDate& comparand)
{
    if (date.m_nYear != comparand.m_nYear) return CompareParts(date.m_nYear, comparand.m_nYear);
    // A missing month ends the comparison before the days are looked at, since days of unknown
    // months say nothing about order.
    if (date.m_nMonth == 0 || comparand.m_nMonth == 0) return 0;
    if (date.m_nMonth != comparand.m_nMonth) return CompareParts(date.m_nMonth, comparand.m_nMonth);
    if (date.m_nDay == 0 || comparand.m_nDay == 0) return 0;
    return CompareParts(date.m_nDay, comparand.m_nDay);
}

void CDateFieldType::SetTriple(const CPartialDate& date)
{
    // The guard lets a caller pass the value's own m_date just to derive m_bEmpty from it again.
    if (&date != &m_date) m_date = date;
    m_bEmpty = date.IsEmpty();
}

CConfigObject* CDateFieldType::Clone() const
{
    auto* copy = new CDateFieldType;
    copy->Assign(*this);
    return copy;
}

BOOL CDateFieldType::IsEqual(const CConfigObject* other) const
{
    const auto* typed = DynamicDowncast<CDateFieldType>(other);
    if (!typed) return FALSE;
    if (m_bEmpty || typed->m_bEmpty) return m_bEmpty && typed->m_bEmpty;
    return IsSameDate(m_date, typed->m_date);
}

void CDateFieldType::Assign(const CFieldType& other)
{
    if (&other == this) return;
    const auto& typed = static_cast<const CDateFieldType&>(other);
    m_nFieldId = typed.m_nFieldId;
    m_bEmpty = typed.m_bEmpty;
    m_date = typed.m_date;
}

int CDateFieldType::Compare(const CFieldType& other, const CRecordSchema& schema, const CFieldItem& item,
                            int valueSet) const
{
    const auto& date = static_cast<const CDateFieldType&>(other);
    if (m_bEmpty) return date.m_bEmpty ? 0 : 1;
    if (date.m_bEmpty) return -1;
    // A missing part counts as 0 and so sorts ahead of the real ones: ascending, May 2024 without
    // a day precedes 1 May 2024. Empty values were settled above, so the direction does not move
    // them from the end.
    int result = CompareParts(m_date.m_nYear, date.m_date.m_nYear);
    if (result == 0) result = CompareParts(m_date.m_nMonth, date.m_date.m_nMonth);
    if (result == 0) result = CompareParts(m_date.m_nDay, date.m_date.m_nDay);
    return item.m_bAscending ? result : -result;
}

BOOL CDateFieldType::Matches(const CRecordSchema& schema, const CFieldCondition& condition,
                             int valueSet) const
{
    // An empty date satisfies only the no-value mode, so a "not equal" condition does not select
    // it.
    if (m_bEmpty) return condition.m_nMode == CFieldCondition::kNoValue;
    if (condition.m_nMode == CFieldCondition::kAnyValue) return TRUE;
    if (condition.m_nMode != CFieldCondition::kSpecific) return FALSE;
    const auto& dateCondition = static_cast<const CDateFieldCondition&>(condition);
    // The wildcard comparison decides how operators treat partial dates. Against a comparand of
    // May 2024 without a day, 17 May 2024 compares as 0: "later" refuses it, while "later or
    // equal" takes it.
    return DateOperatorHolds(dateCondition.m_nOperator,
                             CompareDatesWithWildcards(m_date, dateCondition.m_comparand));
}

CFieldItem* CDateFieldType::CreateItem(int fieldId) const
{
    auto* item = new CDateFieldItem;
    item->m_nFieldId = fieldId;
    return item;
}

CFieldCondition* CDateFieldType::CreateCondition(int fieldId) const
{
    auto* condition = new CDateFieldCondition;
    condition->m_nFieldId = fieldId;
    condition->m_nMode = CFieldCondition::kSpecific;
    condition->m_comparand.SetToday();
    return condition;
}

// The condition keeps missing parts as they are. Built from May 2024 without a day, it also
// matches 17 May 2024, as equality here goes through the wildcard comparison.
void CDateFieldType::AppendEqualCondition(CObjectOwnerArray& conditions) const
{
    CDateFieldCondition condition;
    condition.m_nFieldId = m_nFieldId;
    condition.InitFromValue(*this);
    conditions.Add(condition.Clone());
}

BOOL CDateFieldType::ApplyReplace(const CFieldReplace& rule)
{
    // Starts as "leave the flag alone". A rule that empties the value returns FALSE and speaks
    // only through `makeEmpty`, so both results are needed to settle m_bEmpty.
    int makeEmpty = -1;
    const BOOL changed = static_cast<const CDateFieldReplace&>(rule).Apply(m_bEmpty, m_date, makeEmpty);
    return SettleEmptyAfterReplace(makeEmpty, changed);
}

CFieldReplace* CDateFieldType::CreateReplace(int fieldId) const
{
    auto* rule = new CDateFieldReplace;
    rule->m_nFieldId = fieldId;
    // Both dates begin as today; a value that is set then takes over the match date, while the
    // replacement stays today.
    rule->m_matchDate.SetToday();
    rule->m_replacementDate.SetToday();
    if (!m_bEmpty) {
        rule->m_nMatchMode = CFieldReplace::kMatchSpecific;
        rule->m_matchDate = m_date;
    }
    return rule;
}

BOOL CDateFieldType::EditInDialog(const CRecordSchema& schema, CWnd* parent)
{
    CFieldDialogs* dialogs = GetFieldDialogs();
    return dialogs ? dialogs->EditValue(*this, schema, parent) : FALSE;
}

void CDateFieldType::Draw(const CRecordSchema& schema, CWnd* list, CDC* dc, const RECT& cell, BOOL selected,
                          COLORREF backColour, COLORREF textColour) const
{
    CString text;
    GetText(text, schema);
    DrawFieldCellText(list, dc, cell, selected, backColour, textColour, text);
}

CConfigObject* CDateFieldItem::Clone() const
{
    auto* copy = new CDateFieldItem;
    copy->m_nFieldId = m_nFieldId;
    copy->m_bAscending = m_bAscending;
    return copy;
}

CSortKeyBuffer* CDateFieldItem::AllocKeys(int count) const
{
    CPartialDate today;
    today.SetToday();
    // The first year is fixed once for the whole buffer, so all keys of a sort are measured from
    // the same start: in 2024 that is 1924.
    return new CDateKeyBuffer(count, today.m_nYear - kKeyYearsBack);
}

void CDateFieldItem::LoadKey(CSortKeyBuffer& keys, int position, CFieldValueSource& record,
                             int valueSet) const
{
    const auto* value = static_cast<const CDateFieldType*>(record.GetTypedFieldValue(m_nFieldId, valueSet));
    // An empty value is stored as a blank date, so whatever m_date still holds beneath it cannot
    // influence the order.
    static_cast<CDateKeyBuffer&>(keys).SetKey(position, value->m_bEmpty ? CPartialDate() : value->m_date);
}

int CDateFieldItem::CompareKeys(const CSortKeyBuffer& keys, int i, int j) const
{
    // The direction is handed to the buffer instead of negating its result here, which would also
    // reverse where empty dates stand.
    return static_cast<const CDateKeyBuffer&>(keys).Compare(i, j, m_bAscending);
}

CConfigObject* CDateFieldCondition::Clone() const
{
    auto* copy = new CDateFieldCondition;
    *copy = *this;
    return copy;
}

BOOL CDateFieldCondition::IsEqual(const CConfigObject* other) const
{
    const auto* condition = DynamicDowncast<CDateFieldCondition>(other);
    return condition && condition->m_nFieldId == m_nFieldId && condition->m_nMode == m_nMode &&
           condition->m_nOperator == m_nOperator && IsSameDate(condition->m_comparand, m_comparand);
}

// An empty value sets just the mode, leaving the operator and comparand as they were.
void CDateFieldCondition::InitFromValue(const CFieldType& value)
{
    const auto& date = static_cast<const CDateFieldType&>(value);
    if (date.m_bEmpty) {
        m_nMode = kNoValue;
        return;
    }
    m_nMode = kSpecific;
    m_nOperator = kDateOpEqual;
    m_comparand = date.m_date;
}

// Equality gives both ends, the earlier operators only `high`, the later ones only `low`; "later
// than 1 March 2020" yields that date as low and a null high. "Not equal" would need two
// stretches, so it gives FALSE and leaves the outputs alone. On TRUE the caller receives new
// objects.
BOOL CDateFieldCondition::GetIndexRange(CFieldItem*& item, CFieldType*& low, CFieldType*& high) const
{
    if (m_nMode != kSpecific || m_nOperator == kDateOpNotEqual) return FALSE;
    const bool wantLow = m_nOperator != kDateOpEarlier && m_nOperator != kDateOpEarlierOrEqual;
    const bool wantHigh = m_nOperator != kDateOpLater && m_nOperator != kDateOpLaterOrEqual;
    low = wantLow ? MakeDateValue(m_nFieldId, m_comparand).release() : nullptr;
    high = wantHigh ? MakeDateValue(m_nFieldId, m_comparand).release() : nullptr;
    auto* ascending = new CDateFieldItem;
    ascending->m_nFieldId = m_nFieldId;
    item = ascending;
    return TRUE;
}

void CDateFieldCondition::Describe(CString& text, const CRecordSchema& schema) const
{
    // The order must follow the date operator codes, which index this table directly.
    static constexpr FieldText kOperatorTexts[] = {FieldText::EqualTo,     FieldText::NotEqualTo,
                                                   FieldText::EarlierThan, FieldText::EarlierThanOrEqualTo,
                                                   FieldText::LaterThan,   FieldText::LaterThanOrEqualTo};
    GetModeText(text);
    // Without a comparand the text stays empty, operator included, unlike a currency condition,
    // which still prints its operator.
    if (!text.IsEmpty() || m_nMode != kSpecific || m_comparand.IsEmpty()) return;
    if (m_nOperator < kDateOpEqual || m_nOperator > kDateOpLaterOrEqual) return;
    text = GetFieldText(kOperatorTexts[m_nOperator]) + " " + m_comparand.Format(OutputDateFormat);
}

void CDateFieldItem::Serialize(CArchive& ar)
{
    CFieldItem::Serialize(ar);
    if (ar.IsStoring()) {
        ar << kDateItemTag << kDateItemVersion;
        return;
    }
    BYTE tag, version;
    ar >> tag;
    if (tag != kDateItemTag) ThrowFileFormatError(IDS_FILE_DATE_FIELD_COMPARISON_DATA_EXPECTED, 1);
    ar >> version;
    if (version != kDateItemVersion)
        ThrowFileFormatError(IDS_FILE_UNSUPPORTED_DATE_FIELD_COMPARISON_DATA_FORMAT, 2);
}

void CDateFieldCondition::Serialize(CArchive& ar)
{
    // Read ahead of the try block, so a failure in the base part does not reset the operator and
    // comparand.
    CFieldCondition::Serialize(ar);
    if (ar.IsStoring()) {
        ar << kDateConditionTag << kDateConditionVersion << BYTE(m_nOperator);
        m_comparand.Serialize(ar);
        return;
    }
    try {
        BYTE tag, version, op;
        ar >> tag;
        if (tag != kDateConditionTag) ThrowFileFormatError(IDS_FILE_DATE_FIELD_MATCH_DATA_EXPECTED, 1);
        ar >> version;
        if (version > kDateConditionVersion)
            ThrowFileFormatError(IDS_FILE_UNSUPPORTED_DATE_FIELD_MATCH_DATA_FORMAT, 2);
        ar >> op;
        m_nOperator = op;
        if (version == kDateConditionVersion) {
            m_comparand.Serialize(ar);
            return;
        }
        WORD year;
        BYTE month, day;
        // All four bytes are taken even when the year is 0, or the next read would start in the
        // middle of this condition.
        ar >> year >> month >> day;
        // Year 0 stands for no date in version 0, whatever the month and day bytes say.
        m_comparand = year == 0 ? CPartialDate() : CPartialDate(year, month, day);
    } catch (...) {
        // A condition half read from a damaged file must not keep a comparand that looks set.
        m_nOperator = kDateOpEqual;
        m_comparand = CPartialDate();
        throw;
    }
}

CConfigObject* CDateFieldReplace::Clone() const
{
    auto* copy = new CDateFieldReplace;
    *copy = *this;
    return copy;
}

BOOL CDateFieldReplace::IsEqual(const CConfigObject* other) const
{
    const auto* rule = DynamicDowncast<CDateFieldReplace>(other);
    return rule && HasSameModes(*rule) && rule->m_nOperator == m_nOperator &&
           IsSameDate(rule->m_matchDate, m_matchDate) &&
           IsSameDate(rule->m_replacementDate, m_replacementDate);
}

void CDateFieldReplace::InitFromValue(const CFieldType& value)
{
    const auto& date = static_cast<const CDateFieldType&>(value);
    if (date.m_bEmpty) {
        m_nMatchMode = kMatchNotSet;
        return;
    }
    m_nMatchMode = kMatchSpecific;
    m_nOperator = kDateOpEqual;
    m_matchDate = date.m_date;
}

BOOL CDateFieldReplace::Apply(int empty, CPartialDate& date, int& makeEmpty) const
{
    if (!MatchModeTakes(empty, [&] {
            return DateOperatorHolds(m_nOperator, CompareDatesWithWildcards(date, m_matchDate));
        }))
        return FALSE;
    if (m_nReplaceMode == kReplaceWithEmpty) {
        // Leaves `date` as it is and returns FALSE; the caller learns from `makeEmpty` that the
        // value is to be emptied.
        makeEmpty = 1;
        return FALSE;
    }
    // The test is exact, not by wildcards: replacing May 2024 without a day by 17 May 2024 is a
    // real change, though the two agree as a match. An empty value always goes on, so that its
    // flag is settled too.
    if (!empty && IsSameDate(date, m_replacementDate)) return FALSE;
    date = m_replacementDate;
    // A replacement without a year is no date, so it empties the value even though the result is
    // TRUE.
    makeEmpty = m_replacementDate.m_nYear == 0 ? 1 : 0;
    return TRUE;
}
