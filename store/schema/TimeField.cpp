/*
 * Compares, matches, replaces, sorts and saves time-of-day values held as minutes since midnight.
 * A value reaches an index through its item: AllocKeys makes the key buffer, LoadKey fills one
 * position per call, and the keys are then compared in pairs or packed into order keys. Conditions
 * and replace rules share TimeOperatorHolds, and both can be set up from a value. Most casts to
 * the time classes are unchecked, so callers must pass objects of this family.
 */
#include "store/schema/TimeField.h"

#include "persist/FileFormatException.h"
#include "persist/ObjectOwnerArray.h"
#include "platform/base/Archive.h"
#include "resources/resource.h"
#include "store/schema/FieldEditors.h"
#include "store/schema/FieldTexts.h"
#include "persist/PreferenceValues.h"
#include "store/schema/FieldValueSource.h"
#include "values/TimeOfDayValue.h"

#include <memory>

IMPLEMENT_DYNAMIC(CTimeFieldType, CFieldType)
IMPLEMENT_DYNCREATE(CTimeFieldItem, CFieldItem)
IMPLEMENT_DYNCREATE(CTimeFieldCondition, CFieldCondition)
IMPLEMENT_DYNAMIC(CTimeFieldReplace, CFieldReplace)

namespace {

constexpr int kMinutesPerDay = 1440;
constexpr BYTE kTimeItemTag = 0x9D;
constexpr BYTE kTimeItemVersion = 0;
constexpr BYTE kTimeConditionTag = 0x9E;
constexpr BYTE kTimeConditionVersion = 0;
// A key is the minutes + 1 (1 to 1440), 0 for no time; 11 bits hold them and the empty order key.
constexpr int kTimeOrderKeyBits = 11;
constexpr ULONGLONG kLargestTimeKey = kMinutesPerDay;

bool IsTimeOfDay(int minutes)
{
    return minutes >= 0 && minutes < kMinutesPerDay;
}

int CompareMinutes(int a, int b)
{
    return a < b ? -1 : a > b ? 1 : 0;
}

// The keys of one time field while an index is rebuilt; the array is made when the first key is stored,
// so a position never loaded reads as no time.
class CTimeKeyBuffer : public CSortKeyBuffer
{
public:
    explicit CTimeKeyBuffer(int count) : CSortKeyBuffer(count) {}

    void SetKey(int position, int minutes)
    {
        // make_unique zeroes the array, and 0 is the key of no time, so positions not yet set need
        // no mark of their own.
        if (!m_pKeys) m_pKeys = std::make_unique<WORD[]>(size_t(m_nCount));
        // The added 1 keeps midnight (minute 0, key 1) apart from no time (key 0); 23:59 is minute
        // 1439 and gets key 1440.
        m_pKeys[position] = IsTimeOfDay(minutes) ? WORD(minutes + 1) : 0;
    }
    WORD GetKey(int position) const { return m_pKeys ? m_pKeys[position] : 0; }
    // No time comes after every time in both directions.
    int Compare(int i, int j, BOOL ascending) const
    {
        const WORD a = GetKey(i), b = GetKey(j);
        // Decided before the direction is applied; negating this result too would move the missing
        // times to the front of a descending index.
        if (a == 0 || b == 0) return a == b ? 0 : a == 0 ? 1 : -1;
        const int result = CompareMinutes(a, b);
        return ascending ? result : -result;
    }
    int GetOrderKeyBits() const override { return kTimeOrderKeyBits; }
    // Entry n of orderKeys belongs to the record at positions[n] and must already hold the bits of
    // the sort fields before this one.
    void AppendOrderKeys(const int* positions, int count, BOOL ascending, ULONGLONG* orderKeys) const override
    {
        for (int n = 0; n < count; ++n) {
            const WORD key = GetKey(positions[n]);
            const ULONGLONG orderKey = key == 0 ? EmptyOrderKey(kTimeOrderKeyBits)
                                                : DirectedOrderKey(key, kLargestTimeKey, ascending);
            // Moves the earlier fields' bits up by 11 and puts this field below them, so the field
            // appended first weighs most. A key wider than 11 bits would spill into its neighbour.
            orderKeys[n] = orderKeys[n] << kTimeOrderKeyBits | orderKey;
        }
    }

private:
    std::unique_ptr<WORD[]> m_pKeys;
};

std::unique_ptr<CTimeFieldType> MakeTimeValue(int fieldId, int minutes)
{
    auto value = std::make_unique<CTimeFieldType>();
    value->m_nFieldId = fieldId;
    value->SetMinutes(minutes);
    return value;
}

int MinutesNow()
{
    CTimeOfDay now;
    return TimeOfDayMinutes(now);
}

} // namespace

// Compares plain numbers and gives NO_TIME no special treatment, so an empty value has to be
// sorted out before the call, as Matches does.
BOOL TimeOperatorHolds(int op, int minutes, int comparand)
{
    switch (op) {
    case kTimeOpEqual:
        return minutes == comparand;
    case kTimeOpNotEqual:
        return minutes != comparand;
    case kTimeOpEarlier:
        return minutes < comparand;
    case kTimeOpEarlierOrEqual:
        return minutes <= comparand;
    case kTimeOpLater:
        return minutes > comparand;
    case kTimeOpLaterOrEqual:
        return minutes >= comparand;
    default:
        return FALSE;
    }
}

void CTimeFieldType::SetMinutes(int minutes)
{
    // Sets the flag and the minutes together so that they agree: 0 is midnight, while 1440 or a
    // negative number empties the value.
    m_bEmpty = !IsTimeOfDay(minutes);
    m_nMinutes = m_bEmpty ? NO_TIME : minutes;
}

CConfigObject* CTimeFieldType::Clone() const
{
    auto* copy = new CTimeFieldType;
    copy->Assign(*this);
    return copy;
}

BOOL CTimeFieldType::IsEqual(const CConfigObject* other) const
{
    const auto* typed = DynamicDowncast<CTimeFieldType>(other);
    if (!typed) return FALSE;
    // The minutes count only when both values are set. The field id takes no part, so equal times
    // of two different fields are equal.
    if (m_bEmpty || typed->m_bEmpty) return m_bEmpty && typed->m_bEmpty;
    return m_nMinutes == typed->m_nMinutes;
}

void CTimeFieldType::Assign(const CFieldType& other)
{
    if (&other == this) return;
    const auto& typed = static_cast<const CTimeFieldType&>(other);
    m_nFieldId = typed.m_nFieldId;
    m_bEmpty = typed.m_bEmpty;
    m_nMinutes = typed.m_nMinutes;
}

int CTimeFieldType::Compare(const CFieldType& other, const CRecordSchema& schema, const CFieldItem& item,
                            int valueSet) const
{
    const auto& time = static_cast<const CTimeFieldType&>(other);
    // Orders values as CTimeKeyBuffer::Compare orders their keys; change the two together, or
    // sorting by value and sorting by key would disagree.
    if (m_bEmpty) return time.m_bEmpty ? 0 : 1;
    if (time.m_bEmpty) return -1;
    const int result = CompareMinutes(m_nMinutes, time.m_nMinutes);
    return item.m_bAscending ? result : -result;
}

BOOL CTimeFieldType::Matches(const CRecordSchema& schema, const CFieldCondition& condition,
                             int valueSet) const
{
    // An empty value matches only the "no value" mode, so it does not satisfy "not equal to 08:00"
    // either.
    if (m_bEmpty) return condition.m_nMode == CFieldCondition::kNoValue;
    if (condition.m_nMode == CFieldCondition::kAnyValue) return TRUE;
    if (condition.m_nMode != CFieldCondition::kSpecific) return FALSE;
    const auto& timeCondition = static_cast<const CTimeFieldCondition&>(condition);
    return TimeOperatorHolds(timeCondition.m_nOperator, m_nMinutes, timeCondition.m_nMinutes);
}

CFieldItem* CTimeFieldType::CreateItem(int fieldId) const
{
    auto* item = new CTimeFieldItem;
    item->m_nFieldId = fieldId;
    return item;
}

CFieldCondition* CTimeFieldType::CreateCondition(int fieldId) const
{
    auto* condition = new CTimeFieldCondition;
    condition->m_nFieldId = fieldId;
    condition->m_nMode = CFieldCondition::kSpecific;
    condition->m_nMinutes = MinutesNow();
    return condition;
}

void CTimeFieldType::AppendEqualCondition(CObjectOwnerArray& conditions) const
{
    CTimeFieldCondition condition;
    // InitFromValue sets the mode, operator and time but not the field, so the id is set here.
    condition.m_nFieldId = m_nFieldId;
    condition.InitFromValue(*this);
    // The array gets a heap copy, as the local condition ends with this method.
    conditions.Add(condition.Clone());
}

BOOL CTimeFieldType::ApplyReplace(const CFieldReplace& rule)
{
    const auto& timeRule = static_cast<const CTimeFieldReplace&>(rule);
    if (!timeRule.MatchModeTakes(m_bEmpty, [&] {
            return TimeOperatorHolds(timeRule.m_nOperator, m_nMinutes, timeRule.m_nMatchMinutes);
        }))
        return FALSE;
    // The old state is kept to tell a real change from a mere match: a rule that replaces 08:00
    // with 08:00 applies but returns FALSE.
    const int wasEmpty = m_bEmpty;
    const int oldMinutes = m_nMinutes;
    SetMinutes(timeRule.m_nReplaceMode == CFieldReplace::kReplaceWithEmpty ? NO_TIME
                                                                           : timeRule.m_nReplacementMinutes);
    return wasEmpty != m_bEmpty || oldMinutes != m_nMinutes;
}

CFieldReplace* CTimeFieldType::CreateReplace(int fieldId) const
{
    auto* rule = new CTimeFieldReplace;
    rule->m_nFieldId = fieldId;
    // One reading of the clock serves both times, so they cannot differ by a minute. A set value
    // then overrides the match time only.
    rule->m_nMatchMinutes = rule->m_nReplacementMinutes = MinutesNow();
    if (!m_bEmpty) {
        rule->m_nMatchMode = CFieldReplace::kMatchSpecific;
        rule->m_nMatchMinutes = m_nMinutes;
    }
    return rule;
}

BOOL CTimeFieldType::EditInDialog(const CRecordSchema& schema, CWnd* parent)
{
    CFieldDialogs* dialogs = GetFieldDialogs();
    return dialogs ? dialogs->EditValue(*this, schema, parent) : FALSE;
}

void CTimeFieldType::Draw(const CRecordSchema& schema, CWnd* list, CDC* dc, const RECT& cell, BOOL selected,
                          COLORREF backColour, COLORREF textColour) const
{
    CString text;
    GetText(text, schema);
    DrawFieldCellText(list, dc, cell, selected, backColour, textColour, text);
}

CConfigObject* CTimeFieldItem::Clone() const
{
    auto* copy = new CTimeFieldItem;
    // The members are copied one by one, so a member added to this item has to be added here too.
    copy->m_nFieldId = m_nFieldId;
    copy->m_bAscending = m_bAscending;
    return copy;
}

CSortKeyBuffer* CTimeFieldItem::AllocKeys(int count) const
{
    // The caller owns the buffer. It must go back to time items only, as LoadKey and CompareKeys
    // cast it without a check.
    return new CTimeKeyBuffer(count);
}

void CTimeFieldItem::LoadKey(CSortKeyBuffer& keys, int position, CFieldValueSource& record,
                             int valueSet) const
{
    const auto* value = static_cast<const CTimeFieldType*>(record.GetTypedFieldValue(m_nFieldId, valueSet));
    static_cast<CTimeKeyBuffer&>(keys).SetKey(position, value->m_bEmpty ? NO_TIME : value->m_nMinutes);
}

int CTimeFieldItem::CompareKeys(const CSortKeyBuffer& keys, int i, int j) const
{
    return static_cast<const CTimeKeyBuffer&>(keys).Compare(i, j, m_bAscending);
}

void CTimeFieldItem::Serialize(CArchive& ar)
{
    // The order of base data, tag and version is the file format, the same for storing and
    // loading. The item adds no data of its own after the version.
    CFieldItem::Serialize(ar);
    if (ar.IsStoring()) {
        ar << kTimeItemTag << kTimeItemVersion;
        return;
    }
    BYTE tag, version;
    ar >> tag;
    if (tag != kTimeItemTag) ThrowFileFormatError(IDS_FILE_TIME_OF_DAY_FIELD_COMPARISON_DATA_EXPECTED, 1);
    ar >> version;
    if (version != kTimeItemVersion)
        ThrowFileFormatError(IDS_FILE_UNSUPPORTED_TIME_OF_DAY_FIELD_COMPARISON_DATA_FORMAT, 2);
}

CConfigObject* CTimeFieldCondition::Clone() const
{
    auto* copy = new CTimeFieldCondition;
    *copy = *this;
    return copy;
}

BOOL CTimeFieldCondition::IsEqual(const CConfigObject* other) const
{
    const auto* condition = DynamicDowncast<CTimeFieldCondition>(other);
    // Operator and minutes count in every mode, so two "no value" conditions that hold different
    // times are not equal.
    return condition && condition->m_nFieldId == m_nFieldId && condition->m_nMode == m_nMode &&
           condition->m_nOperator == m_nOperator && condition->m_nMinutes == m_nMinutes;
}

void CTimeFieldCondition::InitFromValue(const CFieldType& value)
{
    const auto& time = static_cast<const CTimeFieldType&>(value);
    // The operator and minutes keep their old contents here; Matches does not read them in this
    // mode.
    if (time.m_bEmpty) {
        m_nMode = kNoValue;
        return;
    }
    m_nMode = kSpecific;
    m_nOperator = kTimeOpEqual;
    m_nMinutes = time.m_nMinutes;
}

BOOL CTimeFieldCondition::GetIndexRange(CFieldItem*& item, CFieldType*& low, CFieldType*& high) const
{
    // "Not equal" leaves times on both sides of the given one, which a single low and high end
    // cannot express. On FALSE the three references stay untouched.
    if (m_nMode != kSpecific || m_nOperator == kTimeOpNotEqual) return FALSE;
    // "Equal to" 480 gets 480 as both ends, the earlier operators get only the high end and the
    // later ones only the low end.
    const bool wantLow = m_nOperator != kTimeOpEarlier && m_nOperator != kTimeOpEarlierOrEqual;
    const bool wantHigh = m_nOperator != kTimeOpLater && m_nOperator != kTimeOpLaterOrEqual;
    // "Later" and "later or equal" get the same end, so the range alone does not tell whether that
    // time itself matches; Matches does. On TRUE the caller owns the ends and the item.
    low = wantLow ? MakeTimeValue(m_nFieldId, m_nMinutes).release() : nullptr;
    high = wantHigh ? MakeTimeValue(m_nFieldId, m_nMinutes).release() : nullptr;
    auto* ascending = new CTimeFieldItem;
    ascending->m_nFieldId = m_nFieldId;
    item = ascending;
    return TRUE;
}

void CTimeFieldCondition::Describe(CString& text, const CRecordSchema& schema) const
{
    // The order follows the TimeOperator codes, which index this array; a new operator needs its
    // text at the same place.
    static constexpr FieldText kOperatorTexts[] = {FieldText::EqualTo,     FieldText::NotEqualTo,
                                                   FieldText::EarlierThan, FieldText::EarlierThanOrEqualTo,
                                                   FieldText::LaterThan,   FieldText::LaterThanOrEqualTo};
    GetModeText(text);
    if (!text.IsEmpty() || m_nMode != kSpecific || !IsTimeOfDay(m_nMinutes)) return;
    // The operator may come straight from a byte in a file, so it is checked before it indexes the
    // array.
    if (m_nOperator < kTimeOpEqual || m_nOperator > kTimeOpLaterOrEqual) return;
    text = GetFieldText(kOperatorTexts[m_nOperator]) + " " + FormatTime(m_nMinutes, Use24HourClock);
}

void CTimeFieldCondition::Serialize(CArchive& ar)
{
    CFieldCondition::Serialize(ar);
    if (ar.IsStoring()) {
        ar << kTimeConditionTag << kTimeConditionVersion << BYTE(m_nOperator);
        // A time outside the day is written as no time, so the file holds either a valid time or
        // none.
        WriteTimeOfDay(ar, CTimeOfDay(IsTimeOfDay(m_nMinutes) ? m_nMinutes : NO_TIME));
        return;
    }
    try {
        BYTE tag, version, op;
        ar >> tag;
        if (tag != kTimeConditionTag) ThrowFileFormatError(IDS_FILE_TIME_OF_DAY_FIELD_MATCH_DATA_EXPECTED, 1);
        ar >> version;
        if (version != kTimeConditionVersion)
            ThrowFileFormatError(IDS_FILE_UNSUPPORTED_TIME_OF_DAY_FIELD_MATCH_DATA_FORMAT, 2);
        ar >> op;
        m_nOperator = op;
        CTimeOfDay time;
        ReadTimeOfDay(ar, time);
        m_nMinutes = time.m_nMinutes;
    } catch (...) {
        // A condition half read from a damaged file must not keep a time that looks set.
        m_nOperator = kTimeOpEqual;
        m_nMinutes = NO_TIME;
        throw;
    }
}

CConfigObject* CTimeFieldReplace::Clone() const
{
    auto* copy = new CTimeFieldReplace;
    *copy = *this;
    return copy;
}

BOOL CTimeFieldReplace::IsEqual(const CConfigObject* other) const
{
    const auto* rule = DynamicDowncast<CTimeFieldReplace>(other);
    return rule && HasSameModes(*rule) && rule->m_nOperator == m_nOperator &&
           rule->m_nMatchMinutes == m_nMatchMinutes && rule->m_nReplacementMinutes == m_nReplacementMinutes;
}

void CTimeFieldReplace::InitFromValue(const CFieldType& value)
{
    const auto& time = static_cast<const CTimeFieldType&>(value);
    // Only the match side is taken from the value; the replacement mode and time stay as they
    // were.
    if (time.m_bEmpty) {
        m_nMatchMode = kMatchNotSet;
        return;
    }
    m_nMatchMode = kMatchSpecific;
    m_nOperator = kTimeOpEqual;
    m_nMatchMinutes = time.m_nMinutes;
}
