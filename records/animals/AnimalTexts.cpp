// The texts an animal derives from its stored fields: titled names, variety, the breeder and owner
// lists, and the marks of its sex and status.
#include "persist/PreferenceValues.h"
#include "records/animals/AnimalFields.h"
#include "records/animals/AnimalRecord.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterLinks.h"
#include "store/schema/RecordSchema.h"
#include "text/NumberText.h"
#include "text/TermTable.h"

using namespace animal_fields;

namespace {

// The texts of the fields that hold a non-empty text, joined by one blank; empty when `required`
// has no value.
CString JoinTexts(CRecord& record, int required, std::initializer_list<int> fieldIds)
{
    // Checked before anything is joined, so a title or suffix without a name gives an empty text.
    // With the title "Ch.", the name "Bella" and no suffix the result is "Ch. Bella": empty parts
    // are skipped before a blank is added, so none is left at the end.
    if (record.IsFieldEmpty(required, CFieldType::kCurrentValues)) return CString();
    CString joined;
    for (int fieldId : fieldIds) {
        const CString text = AnimalText(record, fieldId);
        if (text.IsEmpty()) continue;
        if (!joined.IsEmpty()) joined += " ";
        joined += text;
    }
    return joined;
}

// Lets a caller build a list one name at a time: an empty name leaves the list as it is, so no
// stray comma appears.
CString JoinNames(const CString& joined, const CString& name)
{
    if (name.IsEmpty()) return joined;
    return joined.IsEmpty() ? name : joined + ", " + name;
}

// The comma-separated parameters of a markup key.
CStringArray SplitArguments(LPCTSTR arguments)
{
    CStringArray parts;
    const CString text = arguments ? arguments : "";
    // Gives no parts at all, not one empty part, so GetSexAndStatus uses its built-in marks for
    // all four cases.
    if (text.IsEmpty()) return parts;
    int start = 0;
    for (;;) {
        const int comma = text.Find(',', start);
        if (comma < 0) {
            parts.Add(text.Mid(start));
            return parts;
        }
        // An empty piece is kept, because the parts are used by position: "A,,C" gives "A", an
        // empty text and "C".
        parts.Add(text.Mid(start, comma - start));
        start = comma + 1;
    }
}

} // namespace

// An empty field gives an empty text, so callers need only test IsEmpty().
CString AnimalText(CRecord& record, int fieldId)
{
    return record.GetFieldTextOrDefault(fieldId, "", CFieldType::kCurrentValues);
}

// 31 days is 4 times 7 with 3 left over and gives "4 weeks, 3 days"; 7 days gives "1 week" alone.
// Anything below 1 gives an empty text.
CString FormatWeeksAndDays(int days)
{
    if (days < 1) return CString();
    CString weeks, rest;
    if (days / 7 == 1)
        weeks = "1 week";
    else if (days / 7 > 1)
        weeks.Format("%d weeks", days / 7);
    if (days % 7 == 1)
        rest = "1 day";
    else if (days % 7 > 1)
        rest.Format("%d days", days % 7);
    if (weeks.IsEmpty()) return rest;
    return rest.IsEmpty() ? weeks : weeks + ", " + rest;
}

CString CAnimalRecord::GetShortTitledName()
{
    return JoinTexts(*this, kName, {kShortTitle, kName, kSuffix});
}

CString CAnimalRecord::GetFullTitledName()
{
    return JoinTexts(*this, kName, {kFullTitle, kName, kSuffix});
}

// Removes the breed group from the front of the full breed: "Lop Blue" in the group "Lop" gives
// "Blue". The whole breed is returned when the group is empty, is not its beginning or would leave
// nothing.
CString CAnimalRecord::GetVarietyText()
{
    if (IsFieldEmpty(kType, CFieldType::kCurrentValues)) return CString();
    const CString breed = AnimalText(*this, kType);
    const CString group = AnimalText(*this, kBreed);
    if (!group.IsEmpty() && group.GetLength() < breed.GetLength() && breed.Left(group.GetLength()) == group) {
        CString rest = breed.Mid(group.GetLength());
        rest.TrimLeft();
        rest.TrimRight();
        if (!rest.IsEmpty()) return rest;
    }
    return breed;
}

// Names appear in the order the link fields are passed, and links that are not set are skipped. A
// record without a register or table gives an empty text, since names cannot be looked up.
CString CAnimalRecord::JoinLinkedNames(std::initializer_list<int> linkFields)
{
    if (!m_pRegister || !m_pRegister->GetTable()) return CString();
    // The names come from the contact register by number: no linked record object is held here, so
    // a cache trim while the names are made cannot leave one dangling.
    CRegisterLinks links(*m_pRegister->GetTable());
    CString joined;
    for (int fieldId : linkFields) {
        if (IsFieldEmpty(fieldId, CFieldType::kCurrentValues)) continue;
        const int linked = GetFieldInt(fieldId, CRecordSchema::kNoRecord, CFieldType::kCurrentValues);
        joined = JoinNames(joined, links.GetLinkedRecordName(*m_pSchema, fieldId, linked));
    }
    return joined;
}

CString CAnimalRecord::GetAdditionalBreeders()
{
    return JoinLinkedNames({kAdditionalBreeder2, kAdditionalBreeder3});
}

CString CAnimalRecord::GetAllBreeders()
{
    return JoinLinkedNames({kBreeder, kAdditionalBreeder2, kAdditionalBreeder3});
}

CString CAnimalRecord::GetAdditionalOwners()
{
    return JoinLinkedNames({kAdditionalOwner2, kAdditionalOwner3});
}

CString CAnimalRecord::GetAllOwners()
{
    return JoinLinkedNames({kOwner, kAdditionalOwner2, kAdditionalOwner3});
}

CString CAnimalRecord::GetSexLetter()
{
    switch (GetFieldInt(kSex, kSexUnknown, CFieldType::kCurrentValues)) {
    case kSexFemale:
        return SubstitutedTerms("~FemaleLetter~");
    case kSexMale:
        return SubstitutedTerms("~MaleLetter~");
    default:
        return "?";
    }
}

CString CAnimalRecord::GetGestationPeriodDescription()
{
    // The fallback is female, so an animal whose sex is not filled in still gets a description,
    // while one recorded as male does not.
    if (GetFieldInt(kSex, kSexFemale, CFieldType::kCurrentValues) != kSexFemale) return CString();
    int days = 0;
    // A period that is missing, not a number or below 1 is replaced by the default from the
    // preferences.
    if (!ParseInt(AnimalText(*this, kGestationPeriod), days) || days < 1) days = DefaultDaysGestation;
    return FormatWeeksAndDays(days);
}

CString CAnimalRecord::GetGenderAsAncestor()
{
    // Tested first because the choice below has just two results and would name a parent even for
    // an empty sex.
    if (IsFieldEmpty(kSex, CFieldType::kCurrentValues)) return CString();
    const int sex = GetFieldInt(kSex, kSexUnknown, CFieldType::kCurrentValues);
    return SubstitutedTerms(sex == kSexFemale ? "~Mother~" : "~Father~");
}

CString CAnimalRecord::GetSexAndStatus(LPCTSTR arguments)
{
    const CStringArray marks = SplitArguments(arguments);
    const int sex = GetFieldInt(kSex, kSexUnknown, CFieldType::kCurrentValues);
    // An animal without a status counts as entire.
    const bool neuter = GetFieldInt(kStatus, kStatusEntire, CFieldType::kCurrentValues) == kStatusNeuter;
    // The marks of an entire male, a neutered male, an entire female and a spayed female.
    const INT_PTR slot = sex == kSexMale ? (neuter ? 1 : 0) : sex == kSexFemale ? (neuter ? 3 : 2) : -1;
    if (slot < 0) return CString();
    static const LPCTSTR kBuiltIn[] = {"M", "MN", "F", "FN"};
    // Each mark falls back on its own. With the arguments "Buck,Wether,Doe" a spayed female has
    // slot 3, past the three marks given, and gets "FN", while an entire female has slot 2 and
    // gets "Doe". A mark given as empty is used as it is.
    return slot < marks.GetSize() ? marks[slot] : CString(kBuiltIn[slot]);
}
