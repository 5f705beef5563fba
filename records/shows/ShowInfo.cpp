/*
 * Carries the show-level values between show records and a CShowInfo, and turns them into list
 * order, display text, record conditions and presets. Reading goes through the Stored helpers,
 * which map a missing or empty field to an empty value or kNoContact; writing goes through the
 * Store helpers, which map those back to a cleared field. LoadFromRecord builds on
 * LoadIdentityFromRecord and goes on only when Validate finds both a name and a date.
 * StoreToRecord needs a record already open for update, as RewriteShowRecords opens it, and leaves
 * the commit to its caller.
 */
#include "records/shows/ShowInfo.h"

#include "persist/PreferenceValues.h"
#include "records/shows/ShowFields.h"
#include "store/records/Record.h"
#include "store/registers/IndexConditionList.h"
#include "store/registers/RecordFieldReader.h"
#include "store/registers/Register.h"
#include "store/schema/DateField.h"
#include "store/schema/ReferenceField.h"
#include "store/schema/TextField.h"
#include "text/Fold.h"

using namespace show_fields;

namespace {

constexpr const char* kNoShowName = "Show name must be given.";
constexpr const char* kNoShowDate = "Show date must be given.";

// Later first: the greater year, month and day sort first, so a year alone follows its months.
int CompareLaterFirst(const CPartialDate& a, const CPartialDate& b)
{
    // The first part that differs decides. 2023 with month 0 against May 2023 ties on the year,
    // then 0 against 5 gives 1, so the bare year goes after.
    for (auto [x, y] : {std::pair{a.m_nYear, b.m_nYear}, {a.m_nMonth, b.m_nMonth}, {a.m_nDay, b.m_nDay}})
        if (x != y) return x > y ? -1 : 1;
    return 0;
}

// The record's current values: a loaded record (perhaps changed since it was last packed) answers from
// its own values, any other is decoded field by field from its stored entry.
CString StoredText(const CRecordFieldReader& record, int fieldId)
{
    const auto* text =
        DynamicDowncast<CTextFieldType>(record.PeekFieldValue(fieldId, CFieldType::kCurrentValues));
    // A null from the cast and a value marked empty give the same result, so a caller cannot tell
    // a field without a value from one holding an empty text.
    return text && !text->m_bEmpty ? text->m_strText : CString();
}

CPartialDate StoredDate(const CRecordFieldReader& record, int fieldId)
{
    const auto* date =
        DynamicDowncast<CDateFieldType>(record.PeekFieldValue(fieldId, CFieldType::kCurrentValues));
    return date && !date->m_bEmpty ? date->m_date : CPartialDate();
}

int StoredLink(const CRecordFieldReader& record, int fieldId)
{
    const auto* link =
        DynamicDowncast<CReferenceFieldType>(record.PeekFieldValue(fieldId, CFieldType::kCurrentValues));
    return link && !link->m_bEmpty ? link->m_nRecord : CShowInfo::kNoContact;
}

void StoreText(CRecord& record, int fieldId, const CString& text)
{
    if (text.IsEmpty())
        record.ClearField(fieldId);
    else
        record.SetFieldText(fieldId, text);
}

void StoreDate(CRecord& record, int fieldId, const CPartialDate& date)
{
    if (date.IsEmpty())
        record.ClearField(fieldId);
    else
        record.SetFieldDate(fieldId, date);
}

void StoreLink(CRecord& record, int fieldId, int contact)
{
    if (contact == CShowInfo::kNoContact)
        record.ClearField(fieldId);
    else
        record.SetFieldLink(fieldId, contact);
}

void AddTextPreset(CObArray& presets, int fieldId, const CString& text)
{
    auto* value = new CTextFieldType;
    value->m_nFieldId = fieldId;
    value->m_strText = text;
    value->m_bEmpty = 0;
    presets.Add(value);
}

void AddDatePreset(CObArray& presets, int fieldId, const CPartialDate& date)
{
    auto* value = new CDateFieldType;
    value->m_nFieldId = fieldId;
    value->m_date = date;
    // The flag follows the date because AddPresetValues passes the show date without testing it,
    // unlike the closing date.
    value->m_bEmpty = date.IsEmpty();
    presets.Add(value);
}

void AddLinkPreset(CObArray& presets, int fieldId, int contact)
{
    auto* value = new CReferenceFieldType;
    value->m_nFieldId = fieldId;
    value->m_nRecord = contact;
    // The value is marked as filled whatever the number, so kNoContact must be filtered out before
    // the call, or 1048576 would be preset as a link.
    value->m_bEmpty = 0;
    presets.Add(value);
}

} // namespace

bool CShowInfo::IsIdentical(const CShowInfo& other) const
{
    // A member added to CShowInfo belongs here too, and in LoadFromRecord, StoreToRecord and
    // AddPresetValues, or a change to it alone goes unnoticed.
    return name == other.name && status == other.status && kind == other.kind && location == other.location &&
           date == other.date && closingDate == other.closingDate && showManager == other.showManager &&
           organisingBody == other.organisingBody && bisJudge == other.bisJudge;
}

bool CShowInfo::IsSameShow(const CShowInfo& other) const
{
    // Stricter than CompareForList, whose folded names can compare equal when these differ; a 0
    // from that order does not prove the same show.
    return name == other.name && date == other.date;
}

int CShowInfo::CompareForList(const CShowInfo& other) const
{
    if (const int byDate = CompareLaterFirst(date, other.date)) return byDate;
    const int byName = CompareFolded(name, other.name);
    return byName < 0 ? -1 : byName > 0 ? 1 : 0;
}

bool CShowInfo::Validate(CString* message) const
{
    const char* fault = name.IsEmpty() ? kNoShowName : date.IsEmpty() ? kNoShowDate : nullptr;
    if (message) *message = fault ? fault : "";
    return !fault;
}

CString CShowInfo::GetDescription() const
{
    return name + ", " + date.Format(OutputDateFormat);
}

CString CShowInfo::GetListText() const
{
    return name + "\t" + date.Format(OutputDateFormat);
}

bool CShowInfo::LoadIdentityFromRecord(CRegister& shows, int r)
{
    // Emptying first keeps an object used for several records in turn from carrying values over
    // from the one before.
    Clear();
    const CRecordFieldReader record(shows, r);
    name = StoredText(record, kShowName);
    date = StoredDate(record, kShowDate);
    // On failure whatever was found stays: a record with a name but no date returns false with the
    // name set.
    return Validate();
}

bool CShowInfo::LoadFromRecord(CRegister& shows, int r)
{
    if (!LoadIdentityFromRecord(shows, r)) return false;
    const CRecordFieldReader record(shows, r);
    status = StoredText(record, kStatus);
    kind = StoredText(record, kKind);
    location = StoredText(record, kShowLocation);
    closingDate = StoredDate(record, kClosingDate);
    showManager = StoredLink(record, kShowManager);
    organisingBody = StoredLink(record, kOrganisingBody);
    bisJudge = StoredLink(record, kBISJudge);
    return true;
}

// All nine fields are written, not just the changed ones, so records of one show that differed in,
// say, status come out alike after RewriteShow.
void CShowInfo::StoreToRecord(CRecord& record) const
{
    // The name is always a value, even an empty one: the record's identity is rewritten whole.
    record.SetFieldText(kShowName, name);
    StoreDate(record, kShowDate, date);
    StoreText(record, kStatus, status);
    StoreText(record, kKind, kind);
    StoreText(record, kShowLocation, location);
    StoreDate(record, kClosingDate, closingDate);
    StoreLink(record, kShowManager, showManager);
    StoreLink(record, kOrganisingBody, organisingBody);
    StoreLink(record, kBISJudge, bisJudge);
}

void CShowInfo::AddMatchConditions(CIndexConditionList& conditions) const
{
    CTextFieldCondition byName;
    byName.m_nFieldId = kShowName;
    byName.m_nMode = CFieldCondition::kSpecific;
    byName.m_strPattern = name;
    byName.m_nOptions = kTextMatchExact;
    // The list gets a copy of its own because byName ends with this function.
    conditions.m_conditions.Add(byName.Clone());
    CDateFieldCondition byDate;
    byDate.m_nFieldId = kShowDate;
    byDate.m_nMode = CFieldCondition::kSpecific;
    byDate.m_nOperator = kDateOpEqual;
    byDate.m_comparand = date;
    conditions.m_conditions.Add(byDate.Clone());
    // The setting governs the whole list, so conditions the caller added before are joined by it
    // as well.
    conditions.m_bMatchAny = FALSE;
}

void CShowInfo::AddPresetValues(CObArray& presets) const
{
    AddTextPreset(presets, kShowName, name);
    AddDatePreset(presets, kShowDate, date);
    const std::pair<int, const CString*> texts[] = {
        {kStatus, &status}, {kKind, &kind}, {kShowLocation, &location}};
    for (const auto& [fieldId, text] : texts)
        if (!text->IsEmpty()) AddTextPreset(presets, fieldId, *text);
    if (!closingDate.IsEmpty()) AddDatePreset(presets, kClosingDate, closingDate);
    const std::pair<int, int> links[] = {
        {kShowManager, showManager}, {kOrganisingBody, organisingBody}, {kBISJudge, bisJudge}};
    for (const auto& [fieldId, contact] : links)
        if (contact != kNoContact) AddLinkPreset(presets, fieldId, contact);
}
