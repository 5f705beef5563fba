/*
 * Creates the animal register's indexes from one table whose rows give each index its name, sort
 * keys, sex restriction and columns. CreateAnimalDefaultIndexes walks the table, lets MakeIndex
 * turn each missing row into an index, adds it unbuilt, and builds the new ones together before it
 * sets the captions that depend on terms. The row with the empty name is special: it takes its
 * columns from BuildAnimalListColumns instead of the table, and the uniqueness index is made right
 * after it. The sort key and column helpers outside the unnamed namespace can be called from
 * elsewhere too.
 */
#include "records/animals/AnimalIndexes.h"

#include "records/animals/AnimalFields.h"
#include "records/animals/AnimalRegistration.h"
#include "records/contacts/ContactNames.h"
#include "persist/TextCompare.h"
#include "store/indexes/RecordIndex.h"
#include "store/registers/IndexConditionList.h"
#include "store/registers/Register.h"
#include "store/schema/BoolField.h"
#include "store/schema/DateField.h"
#include "store/schema/ReferenceField.h"
#include "store/schema/TextField.h"
#include "store/schema/TimeField.h"
#include "text/TermTable.h"
#include "store/schema/AdminFieldIds.h"

#include <vector>

using namespace animal_fields;

namespace {

// The image numbers of the 'View' list: the standard indexes and the search results.
constexpr int kAnimalListImage = 35;
constexpr int kAnimalSearchResultsImage = 37;
// The selector button pictures of the two pickers: picture value/256 of the shared strip.
constexpr int kFatherPickerPicture = 2560;
// The values are multiples of 256: 2560 / 256 selects picture 10 and 2816 / 256 picture 11.
constexpr int kMotherPickerPicture = 2816;

using admin_fields::kDateCreated;
using admin_fields::kDateUpdated;
using admin_fields::kTimeCreated;
using admin_fields::kTimeUpdated;

// How AddKey turns a field into sort keys. A new kind needs its own case there, since a kind
// without one would add no key and leave the index sorted by its other keys alone.
enum class EKeyKind
{
    kText,
    // The text from its last character back: names that share an ending lie together.
    kTextFromEnd,
    // For links to other animals: the order is that of the linked animal's name.
    kLinkedName,
    // For links to contacts, whose sort keys are made by the contact code.
    kLinkedContact,
    // The two newest kinds sort descending; the other kinds made here sort ascending.
    kNewestDate,
    kNewestTime,
};

struct CKeySpec
{
    EKeyKind kind;
    // For the linked kinds this is the link field in the animal itself, not the name field of the
    // record it leads to.
    int fieldId;
};

// The columns after the field columns.
enum class EExtraColumns
{
    kNone,
    kUserFlags,
    kInbreeding,
};

struct CAnimalIndexRow
{
    // Identifies the index in the register, so a row is created only when FindIndex does not know
    // this name. The empty name is the main list's.
    LPCTSTR name;
    LPCTSTR caption;
    // In order of weight: a later key only decides between records that are equal on the earlier
    // ones. With father, mother and name, full siblings lie together and are sorted by name within
    // the litter mates and other siblings.
    std::vector<CKeySpec> keys;
    // The Sex a record must have; -1 for every record.
    int sex;
    // Selects CRecordIndex::kPicker instead of kOrdinary.
    bool picker;
    bool standard;
    // The picker rows hold -1 here because MakeIndex gives them their button pictures afterwards.
    int image;
    // Field ids from left to right. Left empty for the unnamed row, where MakeIndex does not read
    // it.
    std::vector<int> columns;
    EExtraColumns extra = EExtraColumns::kNone;
};

// Ends the key list of every row but the right-to-left one, so that animals with the same breed,
// owner or date come in name order.
constexpr CKeySpec kByName{EKeyKind::kText, kName};

// The table is built on the first call and lives until the program ends, so the reference stays
// valid. Row order is the order in which indexes are added; the unnamed row has to stay first for
// the uniqueness index to come second.
const std::vector<CAnimalIndexRow>& IndexRows()
{
    static const std::vector<CAnimalIndexRow> rows = {
        {"", "By name", {kByName}, -1, false, true, kAnimalListImage, {}},
        // "d-uniq" follows here, made by the register from the schema's unique fields.
        {"subset",
         "Search Results",
         {kByName},
         -1,
         false,
         true,
         kAnimalSearchResultsImage,
         {kShortTitle, kName, kType}},
        {"breed",
         "By ~breed~",
         {{EKeyKind::kText, kType}, kByName},
         -1,
         false,
         true,
         kAnimalListImage,
         {kType, kShortTitle, kName, kOffspringCount}},
        {"regno",
         "By reg. no.",
         {{EKeyKind::kText, kRegNo}, kByName},
         -1,
         false,
         true,
         kAnimalListImage,
         {kRegNo, kShortTitle, kName, kOffspringCount}},
        {"brandmark",
         "By ~brandmark~",
         {{EKeyKind::kText, kBrandMark}, kByName},
         -1,
         false,
         true,
         kAnimalListImage,
         {kBrandMark, kName, kType, kOffspringCount}},
        {"title",
         "By ~animaltitle~",
         {{EKeyKind::kText, kShortTitle}, kByName},
         -1,
         false,
         true,
         kAnimalListImage,
         {kShortTitle, kName, kType, kOffspringCount}},
        {"father",
         "By ~father~",
         {{EKeyKind::kLinkedName, kFather}, kByName},
         -1,
         false,
         true,
         kAnimalListImage,
         {kFather, kShortTitle, kName, kType, kOffspringCount}},
        {"mother",
         "By ~mother~",
         {{EKeyKind::kLinkedName, kMother}, kByName},
         -1,
         false,
         true,
         kAnimalListImage,
         {kMother, kShortTitle, kName, kType, kOffspringCount}},
        {"breeder",
         "By breeder",
         {{EKeyKind::kLinkedContact, kBreeder}, kByName},
         -1,
         false,
         true,
         kAnimalListImage,
         {kBreeder, kShortTitle, kName, kType, kOffspringCount}},
        {"owner",
         "By owner",
         {{EKeyKind::kLinkedContact, kOwner}, kByName},
         -1,
         false,
         true,
         kAnimalListImage,
         {kOwner, kShortTitle, kName, kType, kOffspringCount}},
        {"d-a-male-byname", "", {kByName}, kSexMale, true, false, -1, {kShortTitle, kName}},
        {"d-a-female-byname", "", {kByName}, kSexFemale, true, false, -1, {kShortTitle, kName}},
        {"s-a-all-byname", "", {kByName}, -1, false, false, kAnimalListImage, {kShortTitle, kName}},
        {"s-a-all-byfather",
         "",
         {{EKeyKind::kLinkedName, kFather}, {EKeyKind::kLinkedName, kMother}, kByName},
         -1,
         false,
         false,
         kAnimalListImage,
         {kShortTitle, kName, kFather, kMother}},
        {"s-a-all-bymother",
         "",
         {{EKeyKind::kLinkedName, kMother}, {EKeyKind::kLinkedName, kFather}, kByName},
         -1,
         false,
         false,
         kAnimalListImage,
         {kName, kShortTitle, kMother, kFather}},
        {"s-a-all-bybreeder",
         "",
         {{EKeyKind::kLinkedContact, kBreeder}, kByName},
         -1,
         false,
         false,
         kAnimalListImage,
         {kBreeder, kShortTitle, kName}},
        {"s-a-all-byowner",
         "",
         {{EKeyKind::kLinkedContact, kOwner}, kByName},
         -1,
         false,
         false,
         kAnimalListImage,
         {kOwner, kShortTitle, kName}},
        {"s-a-all-bypurchasedfrom",
         "",
         {{EKeyKind::kLinkedContact, kBoughtFrom}, kByName},
         -1,
         false,
         false,
         kAnimalListImage,
         {kBoughtFrom, kShortTitle, kName}},
        {"s-a-all-bysoldto",
         "",
         {{EKeyKind::kLinkedContact, kSoldTo}, kByName},
         -1,
         false,
         false,
         kAnimalListImage,
         {kSoldTo, kShortTitle, kName}},
        {"bycreationdate",
         "By date of creation",
         {{EKeyKind::kNewestDate, kDateCreated}, {EKeyKind::kNewestTime, kTimeCreated}, kByName},
         -1,
         false,
         true,
         kAnimalListImage,
         {kDateCreated, kTimeCreated, kShortTitle, kName, kType, kOffspringCount},
         EExtraColumns::kUserFlags},
        {"byupdatedate",
         "By date of last update",
         {{EKeyKind::kNewestDate, kDateUpdated}, {EKeyKind::kNewestTime, kTimeUpdated}, kByName},
         -1,
         false,
         true,
         kAnimalListImage,
         {kDateUpdated, kTimeUpdated, kShortTitle, kName, kType, kOffspringCount},
         EExtraColumns::kUserFlags},
        // Its single key leaves names with equal endings in no particular order among themselves.
        {"s-a-all-byrighttoleftname",
         "",
         {{EKeyKind::kTextFromEnd, kName}},
         -1,
         false,
         false,
         kAnimalListImage,
         {kShortTitle, kName}},
        {"bynameplusinbreeding",
         "Inbreeding table",
         {kByName},
         -1,
         false,
         true,
         kAnimalListImage,
         {kShortTitle, kName, kType, kOffspringCount},
         EExtraColumns::kInbreeding},
    };
    return rows;
}

// The column the date lists end with: the names of the record's set user flags, which no field
// column shows at once.
constexpr LPCTSTR kUserFlagsHeading = "Flags";
// Markup worked out for the record, in place of a field id.
constexpr LPCTSTR kUserFlagsTemplate = "<UserAttributes>";

// The inbreeding table's columns: one item each of the animal's computed inbreeding value. The
// headings' blanks widen the narrow columns to fit their figures.
struct CInbreedingColumn
{
    LPCTSTR heading;
    LPCTSTR markup;
};
// The columns appear in array order, which is not that of the item numbers: items 10 and 11 come
// second and third, before item 1.
constexpr CInbreedingColumn kInbreedingColumns[] = {
    {"F%     ", "<InbreedingCoefficient,0>"},   {"Rate%  ", "<InbreedingCoefficient,10>"},
    {"LOH%  ", "<InbreedingCoefficient,11>"},   {"#G Fnd", "<InbreedingCoefficient,1>"},
    {"#G Full", "<InbreedingCoefficient,2>"},   {"#Anc Fnd", "<InbreedingCoefficient,4>"},
    {"#Anc Uniq", "<InbreedingCoefficient,5>"}, {"#Anc Cmn", "<InbreedingCoefficient,6>"},
    {"CPU", "<InbreedingCoefficient,8>"},
};

// The captions set again on every run, so that they follow the terms of the moment.
struct CAnimalCaption
{
    LPCTSTR name;
    LPCTSTR caption;
    // True when the caption holds terms between tildes that must go through SubstitutedTerms;
    // false takes the text as it stands.
    bool substituted;
};
constexpr CAnimalCaption kAnimalCaptions[] = {
    {"d-uniq", "~animals~", true},
    {"subset", "Search Results", false},
    {"d-a-male-byname", "~fathers~", true},
    {"d-a-female-byname", "~mothers~", true},
};

// Makes a new key item of the given field type. In spite of the name, passing FALSE gives a
// descending key, which the newest-first kinds use. The caller must hand the item on, to a key
// list or to a link key's m_pSubKey.
CFieldItem* AscendingKey(const CFieldType& kind, int fieldId, BOOL ascending = TRUE)
{
    CFieldItem* key = kind.CreateItem(fieldId);
    key->SetAscending(ascending);
    return key;
}

// Appends the keys for one spec at the end of the list, so the order of the calls is the order of
// precedence in the sort.
void AddKey(CIndexItemList& keys, const CKeySpec& spec)
{
    switch (spec.kind) {
    case EKeyKind::kText:
        keys.m_items.Add(AscendingKey(CTextFieldType(), spec.fieldId));
        break;
    case EKeyKind::kTextFromEnd: {
        // The cast is unchecked and relies on CTextFieldType making a CTextFieldItem; only that
        // type has the compare options set below.
        auto* key = static_cast<CTextFieldItem*>(AscendingKey(CTextFieldType(), spec.fieldId));
        // Names are compared from the last letter, so "Blue Star" and "Silver Star" share the run
        // "ratS" and fall next to each other, whatever they start with.
        key->m_nOptions = COMPARE_FROMEND;
        keys.m_items.Add(key);
        break;
    }
    case EKeyKind::kLinkedName:
        AddLinkNameSortKey(keys, spec.fieldId);
        break;
    case EKeyKind::kLinkedContact:
        AddLinkedContactSortKeys(keys, spec.fieldId);
        break;
    // Descending date followed by descending time puts the latest record on top: 2 May 09:00, then
    // 1 May 17:00, then 1 May 08:00. The date has to be the earlier key, or times of different
    // days would mix.
    case EKeyKind::kNewestDate:
        keys.m_items.Add(AscendingKey(CDateFieldType(), spec.fieldId, FALSE));
        break;
    case EKeyKind::kNewestTime:
        keys.m_items.Add(AscendingKey(CTimeFieldType(), spec.fieldId, FALSE));
        break;
    }
}

// Appends the columns that no single field id can supply. It must run after the field columns are
// in, because it adds at the end.
void AddExtraColumns(CColumnList& columns, EExtraColumns extra)
{
    // These columns carry their own heading and template, unlike the ones MakeIndex constructs
    // from a field id.
    auto add = [&columns](LPCTSTR heading, LPCTSTR markup) {
        auto* column = new CCustomColumn;
        column->m_strLabel = heading;
        column->m_strTemplate = markup;
        columns.Add(column);
    };
    switch (extra) {
    case EExtraColumns::kNone:
        break;
    case EExtraColumns::kUserFlags:
        add(kUserFlagsHeading, kUserFlagsTemplate);
        break;
    case EExtraColumns::kInbreeding:
        for (const CInbreedingColumn& column : kInbreedingColumns)
            add(column.heading, column.markup);
        break;
    }
}

// Turns a table row into an index by assembling its keys, conditions and columns in turn. The
// result is neither added to the register nor built; the caller does both.
CRecordIndex* MakeIndex(CRegister& animals, const CAnimalIndexRow& row)
{
    CIndexItemList keys;
    for (const CKeySpec& spec : row.keys)
        AddKey(keys, spec);
    // Without criteria a relaxed list selects every record and a restrictive one none: the search
    // results start empty, the pickers require their sex.
    const bool restrictive = row.sex >= 0 || CString(row.name) == "subset";
    // The picker for fathers gets a restrictive list with one condition, "subset" a restrictive
    // list with none, and a row such as "breed" a relaxed list with none.
    CIndexConditionList conditions(restrictive ? FALSE : TRUE);
    // The test has to let zero through, since kSexFemale is 0 and only -1 means no restriction.
    if (row.sex >= 0) {
        auto* condition = new CBoolFieldCondition;
        condition->m_nFieldId = kSex;
        condition->m_nMode = CFieldCondition::kSpecific;
        // The choice value counts from 0 (female 0, male 1). The numbering from 1 that the parent
        // links use for their targets would select the wrong animals here.
        condition->m_nValue = row.sex;
        conditions.m_conditions.Add(condition);
    }
    CColumnList columns;
    // The main list shows the full set of columns, the other indexes only the few their row names.
    if (row.name[0] == '\0') {
        BuildAnimalListColumns(columns);
    } else {
        for (int fieldId : row.columns)
            columns.Add(new CCustomColumn(fieldId));
    }
    AddExtraColumns(columns, row.extra);
    // The caption is passed with its tildes still in it; only the indexes in kAnimalCaptions have
    // theirs replaced in this code.
    auto* index = new CRecordIndex(row.name, row.caption, &animals, keys, conditions,
                                   row.picker ? CRecordIndex::kPicker : CRecordIndex::kOrdinary, &columns,
                                   row.standard, row.image);
    // Both image slots get the same picture, replacing whatever the row's -1 led to. The sex
    // decides which one, so a further row with a sex would get a picker picture even if it were no
    // picker.
    if (row.sex == kSexMale) index->m_nImages[0] = index->m_nImages[1] = kFatherPickerPicture;
    if (row.sex == kSexFemale) index->m_nImages[0] = index->m_nImages[1] = kMotherPickerPicture;
    return index;
}

// Overwrites the description of one index. An index the register does not have is skipped without
// an error, so the caption table may name indexes that were not created.
void SetCaption(CRegister& animals, const CAnimalCaption& caption)
{
    if (auto* index = static_cast<CRecordIndex*>(animals.FindIndex(caption.name)))
        index->m_strDescription =
            caption.substituted ? SubstitutedTerms(caption.caption) : CString(caption.caption);
}

} // namespace

// Sorts by the animal's own name, ascending.
void AddNameSortKey(CIndexItemList& keys)
{
    keys.m_items.Add(AscendingKey(CTextFieldType(), kName));
}

// Sorts by the name of the animal that the link points at, so the offspring of "Ajax" come before
// those of "Bruno". The sub-key reads kName, an animal field, which is why this suits the father
// and mother links and not links to contacts.
void AddLinkNameSortKey(CIndexItemList& keys, int linkFieldId)
{
    auto* key = new CReferenceFieldItem;
    key->m_nFieldId = linkFieldId;
    // The sub-key belongs to the link key from here on, so it must not be added to the list as
    // well.
    key->m_pSubKey.reset(AscendingKey(CTextFieldType(), kName));
    key->SetAscending(TRUE);
    keys.m_items.Add(key);
}

// Fills in the main list's columns in the order of the ids below, the most used details first. A
// new field's id has to be put in this list to get its place among them.
void BuildAnimalListColumns(CColumnList& columns)
{
    BuildColumnList(columns, {kName,
                              kSex,
                              kShortTitle,
                              kAbbrevType,
                              kBreed,
                              kVariety,
                              kDateOfBirth,
                              kFather,
                              kMother,
                              kRegNo,
                              kBreeder,
                              kOwner,
                              kOffspringCount,
                              kStatus,
                              kFullTitle,
                              kTitleHighlightStyle,
                              kAdditionalTitles,
                              kAdditionalTitlesHighlightStyle,
                              kType,
                              kCoatPattern,
                              kCoatColour,
                              kEyeColour,
                              kEarType,
                              kTailType,
                              kFurType,
                              kIsNonStandard,
                              kFaults,
                              kAdditionalBreeder2,
                              kAdditionalBreeder3,
                              kAdditionalOwner2,
                              kAdditionalOwner3,
                              kRegBody,
                              kRegNoAlt,
                              kRegBodyAlt,
                              kRegDate,
                              kRegDateAlt,
                              kRegCountry,
                              kRegCountryAlt,
                              kIncludeInRegDocs,
                              kAlternateName,
                              kIsForBreeding,
                              kTattoo,
                              kBrandMark,
                              kCage,
                              kBreedGenotype,
                              kCoatColourGenotype,
                              kDiseaseGenotype,
                              kCoatPatternGenotype,
                              kEyeColourGenotype,
                              kGenotype,
                              kBloodType,
                              kWeight,
                              kTemperament,
                              kVaccinationSummary,
                              kDateOfDeath,
                              kCauseOfDeath,
                              kHealthNotes,
                              kUsualVet,
                              kVetRecordCount,
                              kVaccinationRecordCount,
                              kGestationPeriod,
                              kMatingCount,
                              kTrialMatingCount,
                              kShowRecordCount,
                              kGCNumber,
                              kWins,
                              kPoints,
                              kLegs,
                              kBoughtFrom,
                              kBoughtOnDate,
                              kPurchasePrice,
                              kImportFromCountry,
                              kSoldTo,
                              kSoldOnDate,
                              kSalePrice,
                              kExportToCountry,
                              kAccountingRecordCount,
                              kAppointmentRecordCount,
                              kPetName,
                              kSuffix,
                              kInbreedingLock,
                              kIsActive,
                              kPictureFileName1,
                              kPictureFileName2,
                              kPictureFileName3,
                              kPictureFileName4});
    // Called last so that the columns shared with other record types follow the animal's own.
    AppendCommonColumns(columns);
}

// Can be run again on a register that already has its indexes: only missing ones are made, while
// the captions are refreshed each time. An index found by name is left as it is, so a change to a
// row's keys or columns does not reach a register that already holds that index.
void CreateAnimalDefaultIndexes(CRegister& animals)
{
    // Added in table order, then built together: one pass reads each animal once for all of them.
    std::vector<CRecordIndex*> added;
    for (const CAnimalIndexRow& row : IndexRows()) {
        if (!animals.FindIndex(row.name)) {
            added.push_back(MakeIndex(animals, row));
            // Adding without building puts off reading the animals until the whole set is known.
            // The pointer stays in `added` for the joint build below.
            animals.AddIndex(added.back(), CRegister::kAddIndexUnbuilt);
        }
        // The uniqueness index follows the first, as the record selectors' list of all animals.
        if (row.name[0] == '\0' && !animals.FindIndex("d-uniq")) {
            // This check stands outside the one above, so a lost "d-uniq" is made again even when
            // the main list exists. Its leading column is the short title, and it joins `added`
            // without an AddIndex call here.
            CColumnList leading;
            BuildColumnList(leading, {kShortTitle});
            added.push_back(CreateUniquenessIndex(animals, leading, FALSE));
        }
    }
    // Has to come after the loop, when the new indexes are all collected. On a register that
    // lacked nothing the list is empty.
    BuildIndexesTogether(added);
    // Runs after creation so that new indexes are found too. The two pickers have empty captions
    // in the table and get their text only here.
    for (const CAnimalCaption& caption : kAnimalCaptions)
        SetCaption(animals, caption);
}
