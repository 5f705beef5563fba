/*
 * Brings an appointment register's indexes up to a fixed table, one row for each index. A row
 * names its leading sort keys and its selection by enum values, which helper functions turn into
 * key and condition objects for a new index. Rows whose name the register already has make no
 * index and at most get a new description. New indexes are first added unbuilt and then built in
 * one go, so they must not be read before that last step.
 */
#include "records/diary/AppointmentIndexes.h"

#include "records/animals/AnimalFields.h"
#include "records/contacts/ContactNames.h"
#include "records/diary/DiaryFields.h"
#include "store/indexes/CustomColumn.h"
#include "store/indexes/RecordIndex.h"
#include "store/registers/IndexConditionList.h"
#include "store/registers/Register.h"
#include "store/schema/BoolField.h"
#include "store/schema/DateField.h"
#include "store/schema/ReferenceField.h"
#include "store/schema/TextField.h"
#include "store/schema/TimeField.h"
#include "text/TermTable.h"

#include <vector>

using namespace diary_fields;

namespace {

// The image numbers of the 'View' list: the standard indexes and the search results.
constexpr int kDiaryListImage = 35;
constexpr int kDiaryResultsImage = 37;

// The date a reminder or deletion date compares unequal to: set dates only.
const CPartialDate kNoMomentDate(1899, 1, 2);

// Which sort keys lead before the appointment's date and time.
enum class EDiaryLead
{
    // No leading key: the date and time that end the key list are the whole order.
    kMoment,
    kReminder,
    kAutoDelete,
    kAnimal,
    kContact,
    kCreated,
    kUpdated,
};

// What an index selects beyond every record.
enum class EDiarySelection
{
    // Has no conditions and goes with a relaxed list, so it takes in the whole register.
    kAll,
    // Has no conditions either, but its list is strict, so the index starts empty until a search
    // fills it.
    kSearchResults,
    kNotTakenPlace,
    kDone,
    kNotDone,
    kReminderSet,
    kAutoDeleteSet,
};

// One index as plain data. The sort order comes from `lead` and the columns from `columns`,
// independently: a changed column order does not change how the records are sorted.
struct CDiaryIndexRow
{
    // The key by which a later run finds the index again; a changed name would add a second index
    // beside the old one.
    LPCTSTR name;
    LPCTSTR caption;
    EDiarySelection selection;
    EDiaryLead lead;
    // Field ids in the order in which the columns are added.
    std::vector<int> columns;
    // Offered in the 'View' list as provided with the database.
    bool standard;
    // The description is set again, with the current terms, on every run.
    bool recaptioned;
};

// The table is built on the first call and kept. Its order is also the order in which missing
// indexes are added to the register.
const std::vector<CDiaryIndexRow>& DiaryIndexRows()
{
    static const std::vector<CDiaryIndexRow> rows = {
        {"",
         "All appointments/tasks, ordered by date+time",
         EDiarySelection::kAll,
         EDiaryLead::kMoment,
         {kDate, kTime, kDone, kAnimal, kContact, kDescription},
         true,
         true},
        {"futurebytime",
         "Future appointments/tasks, ordered by date+time",
         EDiarySelection::kNotTakenPlace,
         EDiaryLead::kMoment,
         {kDate, kTime, kDone, kAnimal, kContact, kDescription},
         true,
         true},
        {"byanimal",
         "All appointments/tasks, ordered by ~animal~",
         EDiarySelection::kAll,
         EDiaryLead::kAnimal,
         {kAnimal, kDate, kTime, kDone, kContact, kDescription},
         true,
         true},
        {"bycontact",
         "All appointments/tasks, ordered by contact",
         EDiarySelection::kAll,
         EDiaryLead::kContact,
         {kContact, kDate, kTime, kDone, kAnimal, kDescription},
         true,
         true},
        {"donebytime",
         "Completed appointments/tasks, ordered by date+time",
         EDiarySelection::kDone,
         EDiaryLead::kMoment,
         {kDate, kTime, kAnimal, kContact, kDescription},
         true,
         true},
        {"notdonebytime",
         "Uncompleted appointments/tasks, ordered by date+time",
         EDiarySelection::kNotDone,
         EDiaryLead::kMoment,
         {kDate, kTime, kAnimal, kContact, kDescription},
         true,
         true},
        {"subset",
         "Search Results",
         EDiarySelection::kSearchResults,
         EDiaryLead::kMoment,
         {kDate, kTime, kDone, kAnimal, kContact, kDescription},
         false,
         true},
        {"s-ap-all-byappttime",
         "",
         EDiarySelection::kNotTakenPlace,
         EDiaryLead::kMoment,
         {kDate, kTime, kDone, kAnimal, kContact, kDescription},
         false,
         false},
        {"s-ap-all-byremindertime",
         "",
         EDiarySelection::kReminderSet,
         EDiaryLead::kReminder,
         {kReminderDate, kReminderTime, kDone, kAnimal, kContact, kDescription},
         false,
         false},
        {"s-ap-all-byautodeletetime",
         "",
         EDiarySelection::kAutoDeleteSet,
         EDiaryLead::kAutoDelete,
         {kAutoDeleteDate, kAutoDeleteTime, kDone, kDescription},
         false,
         false},
        {"s-ap-all-byanimal",
         "",
         EDiarySelection::kAll,
         EDiaryLead::kAnimal,
         {kAnimal, kDate, kTime, kDone, kDescription},
         false,
         false},
        {"s-ap-all-bycontact",
         "",
         EDiarySelection::kAll,
         EDiaryLead::kContact,
         {kContact, kDate, kTime, kDone, kDescription},
         false,
         false},
        {"bycreationdate",
         "By date of creation",
         EDiarySelection::kAll,
         EDiaryLead::kCreated,
         {kDateCreated, kTimeCreated, kDate, kTime, kDone, kAnimal, kContact, kDescription},
         true,
         false},
        {"byupdatedate",
         "By date of last update",
         EDiarySelection::kAll,
         EDiaryLead::kUpdated,
         {kDateUpdated, kTimeUpdated, kDate, kTime, kDone, kAnimal, kContact, kDescription},
         true,
         false},
    };
    return rows;
}

// Makes a sort key of the given field type. The key is newly allocated and nothing here deletes
// it, so the caller must hand it to a key list or to a reference key.
CFieldItem* DiaryKey(const CFieldType& kind, int fieldId, BOOL ascending)
{
    CFieldItem* key = kind.CreateItem(fieldId);
    key->SetAscending(ascending);
    return key;
}

// Appends keys from the most to the least significant. A case that breaks goes on to the
// appointment's date and time as tie-breakers; a case that returns ends the list with its own
// keys.
void AddDiarySortKeys(CIndexItemList& keys, EDiaryLead lead)
{
    auto add = [&keys](CFieldItem* key) { keys.m_items.Add(key); };
    switch (lead) {
    case EDiaryLead::kMoment:
        break;
    case EDiaryLead::kReminder:
        // The scan's reminder order alone: the appointment's own moment does not break its ties.
        add(DiaryKey(CDateFieldType(), kReminderDate, TRUE));
        add(DiaryKey(CTimeFieldType(), kReminderTime, TRUE));
        return;
    // Ends without the appointment's own moment too, so the order is by deletion date and time
    // alone.
    case EDiaryLead::kAutoDelete:
        add(DiaryKey(CDateFieldType(), kAutoDeleteDate, TRUE));
        add(DiaryKey(CTimeFieldType(), kAutoDeleteTime, TRUE));
        return;
    case EDiaryLead::kAnimal: {
        // Sorts by the name of the linked animal, through a sub-key on the animal's record, and
        // not by the link's own value. Appointments of the same animal then follow in date and
        // time order.
        auto* key = new CReferenceFieldItem;
        key->m_nFieldId = kAnimal;
        key->m_pSubKey.reset(DiaryKey(CTextFieldType(), animal_fields::kName, TRUE));
        key->SetAscending(TRUE);
        add(key);
        break;
    }
    case EDiaryLead::kContact:
        // The contact part has its own helper because it may need several keys; it appends them
        // straight to this list, ahead of the date and time.
        AddLinkedContactSortKeys(keys, kContact);
        break;
    case EDiaryLead::kCreated:
        // Descending, so the newest record comes first. The date and time added below stay
        // ascending: two records created in the same minute are listed with the earlier
        // appointment first.
        add(DiaryKey(CDateFieldType(), kDateCreated, FALSE));
        add(DiaryKey(CTimeFieldType(), kTimeCreated, FALSE));
        break;
    case EDiaryLead::kUpdated:
        add(DiaryKey(CDateFieldType(), kDateUpdated, FALSE));
        add(DiaryKey(CTimeFieldType(), kTimeUpdated, FALSE));
        break;
    }
    add(DiaryKey(CDateFieldType(), kDate, TRUE));
    add(DiaryKey(CTimeFieldType(), kTime, TRUE));
}

// Adds the condition that a flag field has exactly this value, 0 or 1. The condition list receives
// the new object.
void AddFlagCondition(CIndexConditionList& conditions, int fieldId, int value)
{
    auto* condition = new CBoolFieldCondition;
    condition->m_nFieldId = fieldId;
    condition->m_nMode = CFieldCondition::kSpecific;
    condition->m_nValue = value;
    conditions.m_conditions.Add(condition);
}

// A date condition "not equal to" the 2 January 1899 that no unset date meets: the date is set.
void AddDateSetCondition(CIndexConditionList& conditions, int fieldId)
{
    auto* condition = new CDateFieldCondition;
    condition->m_nFieldId = fieldId;
    condition->m_nMode = CFieldCondition::kSpecific;
    condition->m_nOperator = kDateOpNotEqual;
    condition->m_comparand = kNoMomentDate;
    conditions.m_conditions.Add(condition);
}

// Without criteria a relaxed list selects every record; the search results start with none, and the
// selections must meet all their conditions.
void AddDiaryConditions(CIndexConditionList& conditions, EDiarySelection selection)
{
    switch (selection) {
    case EDiarySelection::kAll:
    case EDiarySelection::kSearchResults:
        break;
    case EDiarySelection::kNotTakenPlace:
        AddFlagCondition(conditions, kTakenPlace, 0);
        break;
    case EDiarySelection::kDone:
        AddFlagCondition(conditions, kDone, 1);
        break;
    case EDiarySelection::kNotDone:
        AddFlagCondition(conditions, kDone, 0);
        break;
    // Both conditions must hold: an appointment with a reminder date leaves this index once its
    // taken-place flag becomes 1, even if the reminder was never shown.
    case EDiarySelection::kReminderSet:
        AddDateSetCondition(conditions, kReminderDate);
        AddFlagCondition(conditions, kTakenPlace, 0);
        break;
    // The opposite flag value from the reminders: a deletion date counts only after the
    // appointment has taken place, so a future one stays out whatever its deletion date.
    case EDiarySelection::kAutoDeleteSet:
        AddDateSetCondition(conditions, kAutoDeleteDate);
        AddFlagCondition(conditions, kTakenPlace, 1);
        break;
    }
}

// Turns a table row into an index object that is neither in the register nor built; the caller
// does both.
CRecordIndex* MakeDiaryIndex(CRegister& appointments, const CDiaryIndexRow& row)
{
    CIndexItemList keys;
    AddDiarySortKeys(keys, row.lead);
    CColumnList columns;
    for (int fieldId : row.columns)
        columns.Add(new CCustomColumn(fieldId));
    // Strict for everything but the whole register. A relaxed list here would let the search
    // results start with every record.
    CIndexConditionList conditions(row.selection == EDiarySelection::kAll ? TRUE : FALSE);
    AddDiaryConditions(conditions, row.selection);
    const bool results = row.selection == EDiarySelection::kSearchResults;
    return new CRecordIndex(row.name, row.caption, &appointments, keys, conditions, CRecordIndex::kOrdinary,
                            &columns, row.standard, results ? kDiaryResultsImage : kDiaryListImage);
}

} // namespace

void CreateAppointmentIndexes(CRegister& appointments)
{
    // Added in table order, then built together: one pass reads each record once for all of them.
    std::vector<CRecordIndex*> added;
    // The lookup by name makes repeated runs harmless. With twelve of the fourteen rows present,
    // only the two missing ones are made and built.
    for (const CDiaryIndexRow& row : DiaryIndexRows()) {
        if (!appointments.FindIndex(row.name)) {
            added.push_back(MakeDiaryIndex(appointments, row));
            appointments.AddIndex(added.back(), CRegister::kAddIndexUnbuilt);
        } else if (row.recaptioned)
            static_cast<CRecordIndex*>(appointments.FindIndex(row.name))->m_strDescription =
                SubstitutedTerms(row.caption);
    }
    // The pointers collected here are the same objects the register holds, so building them
    // completes the register's indexes. When nothing was missing the list is empty.
    BuildIndexesTogether(added);
}
