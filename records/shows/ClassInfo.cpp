/*
 * Moves the class part of a show record between the register and a CClassInfo, and turns a class
 * into search conditions and preset values. Loading goes through a field reader and helpers that
 * map an empty field to an in-memory default: empty text, kNoContact or kBothSexes. Storing,
 * matching and presetting apply the same mapping in reverse, so a default becomes a cleared field,
 * a no-value condition or no preset at all. A new member therefore has to be added to the
 * comparison, loading, storing and preset methods alike.
 */
#include "records/shows/ClassInfo.h"

#include "records/shows/ShowFields.h"
#include "records/shows/ShowSchema.h"
#include "store/records/Record.h"
#include "store/registers/IndexConditionList.h"
#include "store/registers/RecordFieldReader.h"
#include "store/registers/Register.h"
#include "store/schema/BoolField.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/ReferenceField.h"
#include "store/schema/TextField.h"
#include "text/Fold.h"
#include "text/TermTable.h"

using namespace show_fields;

namespace {

constexpr const char* kNoClassName = "Class name must be given.";

// The class fields of a record as CShowInfo reads the show's: a loaded record from its own values, any
// other decoded from its stored entry.
CString ClassText(const CRecordFieldReader& record, int fieldId)
{
    // A missing value, a value of another type and one marked empty all read as an empty string.
    // The mark is tested because a cleared text may still hold its old words.
    const auto* text =
        DynamicDowncast<CTextFieldType>(record.PeekFieldValue(fieldId, CFieldType::kCurrentValues));
    return text && !text->m_bEmpty ? text->m_strText : CString();
}

int ClassLink(const CRecordFieldReader& record, int fieldId)
{
    const auto* link =
        DynamicDowncast<CReferenceFieldType>(record.PeekFieldValue(fieldId, CFieldType::kCurrentValues));
    return link && !link->m_bEmpty ? link->m_nRecord : CClassInfo::kNoContact;
}

int ClassSex(const CRecordFieldReader& record)
{
    const auto* flag =
        DynamicDowncast<CBoolFieldType>(record.PeekFieldValue(kSex, CFieldType::kCurrentValues));
    if (!flag || flag->m_bEmpty) return CClassInfo::kBothSexes;
    return flag->m_nValue ? CClassInfo::kMale : CClassInfo::kFemale;
}

void StoreClassText(CRecord& record, int fieldId, const CString& text)
{
    if (text.IsEmpty())
        record.ClearField(fieldId);
    else
        record.SetFieldText(fieldId, text);
}

// kNoContact exists only in memory: it clears the field and is not written as a link.
void StoreClassLink(CRecord& record, int fieldId, int contact)
{
    if (contact == CClassInfo::kNoContact)
        record.ClearField(fieldId);
    else
        record.SetFieldLink(fieldId, contact);
}

// Male first, then female, then both.
int SexRank(int sex)
{
    // The stored values run female 0, male 1, so they cannot serve as sort keys themselves; here
    // male gives 0, female 1 and anything else 2.
    return sex == CClassInfo::kMale ? 0 : sex == CClassInfo::kFemale ? 1 : 2;
}

// The list receives a clone, so callers may pass a temporary of either condition type; its type
// decides which kind of field is tested for emptiness.
void AddNoValueCondition(CIndexConditionList& conditions, CFieldCondition&& condition, int fieldId)
{
    condition.m_nFieldId = fieldId;
    condition.m_nMode = CFieldCondition::kNoValue;
    conditions.m_conditions.Add(condition.Clone());
}

void AddExactTextCondition(CIndexConditionList& conditions, int fieldId, const CString& text)
{
    CTextFieldCondition condition;
    condition.m_nFieldId = fieldId;
    condition.m_nMode = CFieldCondition::kSpecific;
    condition.m_strPattern = text;
    condition.m_nOptions = kTextMatchExact;
    conditions.m_conditions.Add(condition.Clone());
}

void AddClassTextPreset(CObArray& presets, int fieldId, const CString& text)
{
    auto* value = new CTextFieldType;
    value->m_nFieldId = fieldId;
    value->m_strText = text;
    // Assigning m_strText directly leaves the empty mark alone, so it is set here to make the
    // preset count as a value.
    value->m_bEmpty = 0;
    presets.Add(value);
}

} // namespace

bool CClassInfo::IsIdentical(const CClassInfo& other) const
{
    return name == other.name && number == other.number && numberEntered == other.numberEntered &&
           numberShown == other.numberShown && sponsor == other.sponsor && judge == other.judge &&
           bobJudge == other.bobJudge && type == other.type && sex == other.sex;
}

bool CClassInfo::IsSameClass(const CClassInfo& other) const
{
    return name == other.name && type == other.type && sex == other.sex;
}

int CClassInfo::CompareForList(const CClassInfo& other) const
{
    int order = CompareFolded(name, other.name);
    if (order == 0) order = CompareFolded(type, other.type);
    // The difference can be 2 either way, for instance 0 - 2 = -2 for male against both; the
    // return line reduces it to -1, 0 or 1.
    if (order == 0) order = SexRank(sex) - SexRank(other.sex);
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

CString CClassInfo::GetDescription() const
{
    CString sexWord;
    // The schema's data for this field is read as a string array indexed by the sex value, female
    // at 0 and male at 1. The size test below keeps that index within the array.
    const auto* choices = static_cast<const CStringArray*>(ShowSchema().GetFieldData(kSex));
    if (sex != kBothSexes && choices && choices->GetSize() > sex)
        sexWord = (*choices)[sex];
    else
        sexWord = SubstitutedTerms("~Both~");
    CString description = name;
    if (!type.IsEmpty()) description += ", " + type;
    return description + ", " + sexWord;
}

bool CClassInfo::Validate(CString* message) const
{
    if (message) *message = name.IsEmpty() ? kNoClassName : "";
    return !name.IsEmpty();
}

bool CClassInfo::LoadFromRecord(CRegister& shows, int r)
{
    // Clearing first drops whatever an earlier load left, so a record without a class name ends
    // with default members rather than those of the previous class.
    Clear();
    const CRecordFieldReader record(shows, r);
    name = ClassText(record, kClassName);
    if (!Validate()) return false;
    number = ClassText(record, kClassNumber);
    numberEntered = ClassText(record, kNumberEntered);
    numberShown = ClassText(record, kNumberShown);
    sponsor = ClassText(record, kSponsor);
    judge = ClassLink(record, kJudge);
    bobJudge = ClassLink(record, kBOBJudge);
    type = ClassText(record, kClassType);
    sex = ClassSex(record);
    return true;
}

void CClassInfo::StoreToRecord(CRecord& record) const
{
    // The name is always a value, even an empty one: the record's identity is rewritten whole.
    record.SetFieldText(kClassName, name);
    StoreClassText(record, kClassNumber, number);
    StoreClassText(record, kNumberEntered, numberEntered);
    StoreClassText(record, kNumberShown, numberShown);
    StoreClassText(record, kSponsor, sponsor);
    StoreClassLink(record, kJudge, judge);
    StoreClassLink(record, kBOBJudge, bobJudge);
    StoreClassText(record, kClassType, type);
    // Both sexes has no flag value of its own: the field is a yes/no, with male as yes and female
    // as no, and being empty is the third state.
    if (sex == kBothSexes)
        record.ClearField(kSex);
    else
        record.SetFieldFlag(kSex, sex == kMale);
}

void CClassInfo::AddMatchConditions(CIndexConditionList& conditions) const
{
    AddExactTextCondition(conditions, kClassName, name);
    if (type.IsEmpty())
        AddNoValueCondition(conditions, CTextFieldCondition(), kClassType);
    else
        AddExactTextCondition(conditions, kClassType, type);
    // The value 2 is never stored, so a class for both sexes can be found only by its empty field.
    if (sex == kBothSexes) {
        AddNoValueCondition(conditions, CBoolFieldCondition(), kSex);
    } else {
        CBoolFieldCondition bySex;
        bySex.m_nFieldId = kSex;
        bySex.m_nMode = CFieldCondition::kSpecific;
        bySex.m_nValue = sex == kMale ? 1 : 0;
        conditions.m_conditions.Add(bySex.Clone());
    }
    // This setting governs the whole list, including the show's conditions already in it. If any
    // single condition were enough, records of other shows with the same class name would be
    // selected too.
    conditions.m_bMatchAny = FALSE;
}

// A male class named "Open" with judge 12 and nothing else gives three values: the name, the judge
// link and the sex flag 1. Each is allocated here and left in the array for the caller to delete.
void CClassInfo::AddPresetValues(CObArray& presets) const
{
    AddClassTextPreset(presets, kClassName, name);
    const std::pair<int, const CString*> texts[] = {{kClassNumber, &number},
                                                    {kNumberEntered, &numberEntered},
                                                    {kNumberShown, &numberShown},
                                                    {kSponsor, &sponsor}};
    for (const auto& [fieldId, text] : texts)
        if (!text->IsEmpty()) AddClassTextPreset(presets, fieldId, *text);
    for (const auto& [fieldId, contact] : {std::pair{kJudge, judge}, std::pair{kBOBJudge, bobJudge}}) {
        if (contact == kNoContact) continue;
        auto* value = new CReferenceFieldType;
        value->m_nFieldId = fieldId;
        value->m_nRecord = contact;
        value->m_bEmpty = 0;
        presets.Add(value);
    }
    if (!type.IsEmpty()) AddClassTextPreset(presets, kClassType, type);
    if (sex != kBothSexes) {
        auto* value = new CBoolFieldType;
        value->m_nFieldId = kSex;
        value->m_nValue = sex == kMale ? 1 : 0;
        value->m_bEmpty = 0;
        presets.Add(value);
    }
}
