/*
 * Defines the contact register's indexes as a table of rows and creates those the register lacks.
 * CreateContactIndexes walks the table, has MakeIndex turn a row into sort keys, a condition and
 * columns, and adds the result to the register unbuilt. After the walk the new indexes are built
 * together, and some captions are set again, on old indexes as well as new ones. The index name is
 * the identity throughout: it decides whether a row is already present and which index a caption
 * goes to, so renaming a row makes a second index beside the old one.
 */
#include "records/contacts/ContactIndexes.h"

#include "records/contacts/ContactFields.h"
#include "records/contacts/ContactNames.h"
#include "store/indexes/RecordIndex.h"
#include "store/registers/IndexConditionList.h"
#include "store/registers/Register.h"
#include "store/schema/BoolField.h"
#include "store/schema/DateField.h"
#include "store/schema/TextField.h"
#include "store/schema/TimeField.h"
#include "text/TermTable.h"
#include "store/schema/AdminFieldIds.h"

#include <optional>
#include <vector>

using namespace contact_fields;

namespace {

// The image numbers of the 'View' list: the standard indexes and the search results.
constexpr int kStandardIndexImage = 35;
constexpr int kSearchResultsImage = 37;
// The selector button pictures of two pickers.
constexpr int kOrganisingBodyPicture = 8704;
constexpr int kVetPicture = 6144;

using admin_fields::kDateCreated;
using admin_fields::kDateUpdated;
using admin_fields::kTimeCreated;
using admin_fields::kTimeUpdated;

// Which sort key leads before the name keys.
enum class ELeadKey
{
    kNone,
    kCountry,
    kPrefixes,
    kSaleEnquiryDate,
    kStudEnquiryDate,
    kCreated,
    kUpdated,
};

// One index as data. The rows fill these members by position, so a new member belongs at the end
// with a default value, as attributesColumn has; put anywhere else, it would shift the values of
// the rows below.
struct CIndexRow
{
    // The empty name is a real one: it marks the first index, which gets the full column list and
    // is followed by "d-uniq".
    LPCTSTR name;
    LPCTSTR caption;
    ELeadKey lead;
    // The flag a record must have set; 0 for none.
    int flag;
    // Set in every row that has a flag, so that only records meeting the condition are selected.
    // "subset" sets it without a flag and therefore starts with no records.
    bool restrictive;
    bool picker;
    bool standard;
    // Some pickers pass -1 here; those for organising bodies and vets get a selector picture once
    // the index is made.
    int image;
    // Left empty by the pickers, which are then made without a column list, and by the first
    // index, whose columns come from BuildContactListColumns.
    std::vector<int> columns;
    // The date indexes end their columns with the attributes column.
    bool attributesColumn = false;
};

// The name columns every list starts its own columns with.
#define NAME_COLUMNS kSurname, kForenames, kTitle

// The table is made on the first call and shared by later ones. Its order is the order in which
// missing indexes are added to the register.
const std::vector<CIndexRow>& IndexRows()
{
    // Captions with words between "~" marks go into the index as they stand here; the term
    // substitution in this file is applied to the picker captions alone.
    static const std::vector<CIndexRow> rows = {
        {"", "By name", ELeadKey::kNone, 0, false, false, true, kStandardIndexImage, {}},
        {"subset",
         "Search Results",
         ELeadKey::kNone,
         0,
         true,
         false,
         false,
         kSearchResultsImage,
         {NAME_COLUMNS, kPrefixes}},
        {"country",
         "By country",
         ELeadKey::kCountry,
         0,
         false,
         false,
         true,
         kStandardIndexImage,
         {kCountry, NAME_COLUMNS}},
        {"s-c-unique", "", ELeadKey::kNone, 0, false, false, true, kStandardIndexImage, {NAME_COLUMNS}},
        {"s-c-withemailaddresses-byname",
         "",
         ELeadKey::kNone,
         kHasEmail,
         true,
         false,
         true,
         kStandardIndexImage,
         {NAME_COLUMNS, kEmail}},
        {"s-c-withwebsites-byname",
         "",
         ELeadKey::kNone,
         kHasWebsite,
         true,
         false,
         true,
         kStandardIndexImage,
         {NAME_COLUMNS, kWebsite}},
        {"prefixes",
         "By ~cattery~",
         ELeadKey::kPrefixes,
         0,
         false,
         false,
         true,
         kStandardIndexImage,
         {kPrefixes, NAME_COLUMNS, kOwnedCount, kBredCount}},
        {"d-c-judges", "", ELeadKey::kNone, kIsJudge, true, true, false, kStandardIndexImage, {}},
        {"d-c-showmanagers", "", ELeadKey::kNone, kIsShowManager, true, true, false, -1, {}},
        {"d-c-showorganisingbodies", "", ELeadKey::kNone, kIsShowOrganisingBody, true, true, false, -1, {}},
        {"d-c-breeders", "", ELeadKey::kNone, kIsBreeder, true, true, false, -1, {}},
        {"d-c-vets", "", ELeadKey::kNone, kIsVet, true, true, false, -1, {}},
        {"d-c-aha", "", ELeadKey::kNone, kIsOwnUser, true, true, false, kStandardIndexImage, {}},
        {"boughtfromyou",
         "Contacts who have bought ~children~/~animals~ from you",
         ELeadKey::kNone,
         kBoughtFromYou,
         true,
         false,
         true,
         kStandardIndexImage,
         {NAME_COLUMNS, kOwnedCount, kSoldToCount}},
        {"boughtfromthem",
         "Contacts from whom you have bought ~children~/~animals~",
         ELeadKey::kNone,
         kBoughtFromThem,
         true,
         false,
         true,
         kStandardIndexImage,
         {NAME_COLUMNS, kOwnedCount, kPurchasedFromCount}},
        {"usedyourstuds",
         "Contacts who have used your studs",
         ELeadKey::kNone,
         kUsedYourStuds,
         true,
         false,
         true,
         kStandardIndexImage,
         {NAME_COLUMNS}},
        {"usedtheirstuds",
         "Contacts whose studs you have used",
         ELeadKey::kNone,
         kUsedTheirStuds,
         true,
         false,
         true,
         kStandardIndexImage,
         {NAME_COLUMNS}},
        {"animalenquiry",
         "~Child~/~animal~ sales enquiries",
         ELeadKey::kSaleEnquiryDate,
         kSaleEnquiry,
         true,
         false,
         true,
         kStandardIndexImage,
         {kSaleEnquiryDate, NAME_COLUMNS, kOwnedCount, kSoldToCount}},
        {"studenquiry",
         "Stud enquiries",
         ELeadKey::kStudEnquiryDate,
         kStudEnquiry,
         true,
         false,
         true,
         kStandardIndexImage,
         {kStudEnquiryDate, NAME_COLUMNS}},
        {"bycreationdate",
         "By date of creation",
         ELeadKey::kCreated,
         0,
         false,
         false,
         true,
         kStandardIndexImage,
         {kDateCreated, kTimeCreated, NAME_COLUMNS, kPrefixes, kOwnedCount, kBredCount},
         true},
        {"byupdatedate",
         "By date of last update",
         ELeadKey::kUpdated,
         0,
         false,
         false,
         true,
         kStandardIndexImage,
         {kDateUpdated, kTimeUpdated, NAME_COLUMNS, kPrefixes, kOwnedCount, kBredCount},
         true},
    };
    return rows;
}

#undef NAME_COLUMNS

// The pickers' captions: the plural noun the record selectors use in their messages.
struct CPickerCaption
{
    LPCTSTR name;
    LPCTSTR caption;
};
// Matched to the indexes by name, so an entry here must spell its name as the row above does. The
// words between "~" marks are replaced by the current terms when the caption is set.
constexpr CPickerCaption kPickerCaptions[] = {
    {"d-c-judges", "judges"},
    {"d-c-showmanagers", "~showmanagers~"},
    {"d-c-showorganisingbodies", "~organising~ bodies"},
    {"d-c-breeders", "breeders"},
    {"d-c-vets", "vets"},
};
// Set when the picker is made only: the user may rename it.
constexpr LPCTSTR kOwnDetailsCaption = "your own details";

// The column the date lists end with: the contact's roles, which no field column shows at once.
constexpr LPCTSTR kAttributesHeading = "Attributes";
constexpr LPCTSTR kAttributesTemplate = "<Attributes>";

// Makes a sort key of the given field type for one field. The type has to suit the field, text,
// date or time, because the key is created by that type.
CFieldItem* Key(const CFieldType& kind, int fieldId, BOOL ascending)
{
    CFieldItem* key = kind.CreateItem(fieldId);
    key->SetAscending(ascending);
    return key;
}

// Adds the keys that come before the name keys. Text keys run upwards and date keys downwards, so
// the latest enquiry or change comes first. The creation and update orders add the time as a
// second key: of two contacts made on one day at 09:00 and 17:00, the later one leads.
void AddLeadKeys(CIndexItemList& keys, ELeadKey lead)
{
    auto add = [&keys](CFieldItem* key) { keys.m_items.Add(key); };
    switch (lead) {
    case ELeadKey::kNone:
        break;
    case ELeadKey::kCountry:
        add(Key(CTextFieldType(), kCountry, TRUE));
        break;
    case ELeadKey::kPrefixes:
        add(Key(CTextFieldType(), kPrefixes, TRUE));
        break;
    case ELeadKey::kSaleEnquiryDate:
        add(Key(CDateFieldType(), kSaleEnquiryDate, FALSE));
        break;
    case ELeadKey::kStudEnquiryDate:
        add(Key(CDateFieldType(), kStudEnquiryDate, FALSE));
        break;
    case ELeadKey::kCreated:
        add(Key(CDateFieldType(), kDateCreated, FALSE));
        add(Key(CTimeFieldType(), kTimeCreated, FALSE));
        break;
    case ELeadKey::kUpdated:
        add(Key(CDateFieldType(), kDateUpdated, FALSE));
        add(Key(CTimeFieldType(), kTimeUpdated, FALSE));
        break;
    }
}

// Builds one index from its row without adding it to the register. For "animalenquiry" the keys
// are the sale enquiry date, newest first, and then the name keys; the condition asks for
// kSaleEnquiry to be 1; and the columns are the date, the three name parts and two counts, six in
// all.
CRecordIndex* MakeIndex(CRegister& contacts, const CIndexRow& row)
{
    CIndexItemList keys;
    AddLeadKeys(keys, row.lead);
    // The name keys follow the lead keys, so contacts of the same country or the same date are
    // still in name order.
    AddContactNameSortKeys(keys);
    // Without criteria a relaxed list selects every record, a restrictive one none.
    CIndexConditionList conditions(row.restrictive ? FALSE : TRUE);
    // A flag of 0 adds no condition, which leaves the result to the relaxed or restrictive setting
    // above.
    if (row.flag) {
        auto* condition = new CBoolFieldCondition;
        condition->m_nFieldId = row.flag;
        condition->m_nMode = CFieldCondition::kSpecific;
        condition->m_nValue = 1;
        conditions.m_conditions.Add(condition);
    }
    CColumnList columns;
    // The first row lists no columns of its own, and without this branch it would be made with
    // none.
    if (row.name[0] == '\0') {
        BuildContactListColumns(columns);
    } else {
        for (int fieldId : row.columns)
            columns.Add(new CCustomColumn(fieldId));
    }
    // This column is made from a label and a template instead of a field id, so it cannot be
    // listed among the row's columns and is added after them.
    if (row.attributesColumn) {
        auto* attributes = new CCustomColumn;
        attributes->m_strLabel = kAttributesHeading;
        attributes->m_strTemplate = kAttributesTemplate;
        columns.Add(attributes);
    }
    return new CRecordIndex(row.name, row.caption, &contacts, keys, conditions,
                            row.picker ? CRecordIndex::kPicker : CRecordIndex::kOrdinary,
                            columns.GetSize() > 0 ? &columns : nullptr, row.standard, row.image);
}

// Does nothing when the register has no index of that name, so callers need not test for it first.
void SetCaption(CRegister& contacts, LPCTSTR name, const CString& caption)
{
    if (auto* index = static_cast<CRecordIndex*>(contacts.FindIndex(name))) index->m_strDescription = caption;
}

} // namespace

// The list is written out by hand: a new contact field does not show up in "By name" until its id
// is added here. The hidden flags for the own user, e-mail address and web site are not in it.
void BuildContactListColumns(CColumnList& columns)
{
    BuildColumnList(columns, {kSurname,
                              kForenames,
                              kTitle,
                              kPrefixes,
                              kPhone,
                              kEmail,
                              kWebsite,
                              kCountry,
                              kAddress,
                              kFax,
                              kMobile,
                              kOwnedCount,
                              kBredCount,
                              kAccountingRecordCount,
                              kAppointmentRecordCount,
                              kShowManagerOf,
                              kJudgeOf,
                              kIsJudge,
                              kIsShowManager,
                              kIsShowOrganisingBody,
                              kPrefixNumber,
                              kBreederOf,
                              kClubSecretaryOf,
                              kMemberOf,
                              kIsBreeder,
                              kIsStudOwner,
                              kIsVet,
                              kIsClubSecretary,
                              kIsSupplier,
                              kIsMedia,
                              kIsPetShop,
                              kIsEmployee,
                              kIsOther,
                              kStudEnquiry,
                              kUsedYourStuds,
                              kUsedTheirStuds,
                              kSaleEnquiry,
                              kBoughtFromYou,
                              kBoughtFromThem,
                              kStudEnquiryDate,
                              kSaleEnquiryDate,
                              kAddressFormat,
                              kPhoneFormat,
                              kFaxFormat,
                              kMobileFormat,
                              kPurchasedFromCount,
                              kSoldToCount,
                              kVetRecordCount,
                              kVaccinationRecordCount,
                              kPhoneAlt,
                              kEmailAlt});
    // The common columns come after the contact's own ones.
    AppendCommonColumns(columns);
}

void CreateContactIndexes(CRegister& contacts)
{
    // Added in table order, then built together: one pass reads each record once for all of them.
    std::vector<CRecordIndex*> added;
    for (const CIndexRow& row : IndexRows()) {
        // Makes a repeated run harmless to existing indexes: a row whose name is found is neither
        // made again nor put on the build list.
        const bool made = !contacts.FindIndex(row.name);
        if (made) {
            CRecordIndex* index = MakeIndex(contacts, row);
            // Both image entries get the same picture, replacing what the row's image number set.
            if (row.flag == kIsShowOrganisingBody)
                index->m_nImages[0] = index->m_nImages[1] = kOrganisingBodyPicture;
            if (row.flag == kIsVet) index->m_nImages[0] = index->m_nImages[1] = kVetPicture;
            if (row.flag == kIsOwnUser) index->m_strDescription = kOwnDetailsCaption;
            // Added unbuilt, the index must also go on the list below, or the joint build at the
            // end would pass it over.
            contacts.AddIndex(index, CRegister::kAddIndexUnbuilt);
            added.push_back(index);
        }
        // The uniqueness index follows the first, as the record selectors' list of all contacts.
        if (row.name[0] == '\0') {
            // Tested apart from the first index: a register that has "By name" but lacks this one
            // still gets it.
            if (!contacts.FindIndex("d-uniq"))
                added.push_back(CreateUniquenessIndex(contacts, CColumnList(), FALSE));
            SetCaption(contacts, "d-uniq", "contacts");
        }
    }
    // Has to wait until the loop is done, since the list is complete only then. When nothing was
    // missing, the list is empty.
    BuildIndexesTogether(added);
    SetCaption(contacts, "subset", "Search Results");
    // Existing pickers are included, so a changed term reaches their captions on the next run.
    for (const CPickerCaption& picker : kPickerCaptions)
        SetCaption(contacts, picker.name, SubstitutedTerms(picker.caption));
}
