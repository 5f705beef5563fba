/*
 * Turns two static tables of index rows into the default indexes of a register. For each row whose
 * name the register lacks, the sort keys, conditions and columns are put together and the index is
 * added unbuilt; after the loop the new ones are built in one go. The ids of the animal and vet
 * links travel beside the table, because those two fields sort through the linked record and not
 * by a value of their own.
 */
#include "records/health/HealthIndexes.h"

#include "records/animals/AnimalIndexes.h"
#include "records/contacts/ContactNames.h"
#include "records/health/VaccinationFields.h"
#include "records/health/VetFields.h"
#include "store/indexes/CustomColumn.h"
#include "store/indexes/RecordIndex.h"
#include "store/registers/IndexConditionList.h"
#include "store/registers/Register.h"
#include "store/schema/DateField.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/TextField.h"
#include "store/schema/TimeField.h"
#include "store/schema/AdminFieldIds.h"

#include <vector>

namespace {

// The image numbers of the 'View' list: the standard indexes and the search results.
constexpr int kHealthListImage = 35;
constexpr int kHealthResultsImage = 37;

using admin_fields::kDateCreated;
using admin_fields::kDateUpdated;
using admin_fields::kTimeCreated;
using admin_fields::kTimeUpdated;

// The date lists end with the user's own flags, which no field column shows at once.
constexpr LPCTSTR kUserFlagsHeading = "Attributes";
constexpr LPCTSTR kUserFlagsTemplate = "<UserAttributes>";

// The name identifies the index in the register. Keys and columns are independent lists, so an
// index may sort by a field it does not show: the update-time and creation-time lists show both,
// while the plain lists leave out the vet altogether.
struct CHealthIndexRow
{
    LPCTSTR name;
    LPCTSTR caption;
    // Fields in sort order.
    std::vector<int> keys;
    std::vector<int> columns;
    bool standard;
    bool userFlagsColumn = false;
};

// The two links every health index sorts by through the linked record.
struct CHealthIndexLinks
{
    int animal;
    int vet;
};

// Keeps the order and does not remove duplicates: for visits, Joined({kVet}, shown) gives vet,
// animal, visit date, summary.
std::vector<int> Joined(std::initializer_list<int> lead, const std::vector<int>& rest)
{
    std::vector<int> ids(lead);
    ids.insert(ids.end(), rest.begin(), rest.end());
    return ids;
}

// The name "subset" is tested again in MakeHealthIndex and looked up in CreateHealthIndexes, so it
// must stay the same in all three places. The rows are made once, on the first call, and `shown`
// has to stand before them because they copy it.
const std::vector<CHealthIndexRow>& VetIndexRows()
{
    using namespace vet_fields;
    static const std::vector<int> shown = {kAnimal, kVisitDate, kSummary};
    static const std::vector<CHealthIndexRow> rows = {
        {"", "By ~animal~", {kAnimal, kVisitDate}, shown, true},
        {"date", "By date", {kVisitDate, kAnimal}, {kVisitDate, kAnimal, kSummary}, true},
        {"subset", "Search Results", {kAnimal, kVisitDate}, shown, false},
        {"s-v-all-byanimal", "", {kAnimal, kVisitDate}, shown, false},
        {"s-v-all-byvet", "", {kVet, kAnimal, kVisitDate}, Joined({kVet}, shown), false},
        {"bycreationdate",
         "By date of creation",
         {kDateCreated, kTimeCreated, kAnimal, kVisitDate},
         Joined({kDateCreated, kTimeCreated}, shown),
         true,
         true},
        {"byupdatedate",
         "By date of last update",
         {kDateUpdated, kTimeUpdated, kAnimal, kVisitDate},
         Joined({kDateUpdated, kTimeUpdated}, shown),
         true,
         true},
    };
    return rows;
}

// The eight type columns; brands and batch numbers are not shown.
std::vector<int> TypeColumns()
{
    std::vector<int> ids;
    for (int n = 1; n <= vaccination_fields::kSetCount; ++n)
        ids.push_back(vaccination_fields::TypeField(n));
    return ids;
}

const std::vector<CHealthIndexRow>& VaccinationIndexRows()
{
    using namespace vaccination_fields;
    static const std::vector<int> shown = Joined({kAnimal, kDate}, TypeColumns());
    static const std::vector<CHealthIndexRow> rows = {
        {"", "By ~animal~", {kAnimal, kDate}, shown, true},
        {"subset", "Search Results", {kAnimal, kDate}, shown, false},
        {"bydate", "By date", {kDate, kAnimal}, Joined({kDate, kAnimal}, TypeColumns()), true},
        {"s-j-all-byanimal", "", {kAnimal, kDate}, shown, false},
        {"s-j-all-byvet", "", {kVet, kAnimal, kDate}, Joined({kVet}, shown), false},
        {"bycreationdate",
         "By date of creation",
         {kDateCreated, kTimeCreated, kAnimal, kDate},
         Joined({kDateCreated, kTimeCreated}, shown),
         true,
         true},
        {"byupdatedate",
         "By date of last update",
         {kDateUpdated, kTimeUpdated, kAnimal, kDate},
         Joined({kDateUpdated, kTimeUpdated}, shown),
         true,
         true},
    };
    return rows;
}

// The links are tested first; otherwise their ids would fall through to the text key at the end.
// Keys are added in the order of the calls, so {kVisitDate, kAnimal} lists the latest visits first
// and, within one day, sorts by the animal's name.
void AddHealthSortKey(CIndexItemList& keys, int fieldId, const CHealthIndexLinks& links,
                      const CRecordSchema& schema)
{
    if (fieldId == links.animal) {
        AddLinkNameSortKey(keys, fieldId);
        return;
    }
    if (fieldId == links.vet) {
        AddLinkedContactSortKeys(keys, fieldId);
        return;
    }
    // Find gives a negative result for a field that is not in the list. An id that is neither date
    // nor time gets a text key.
    CFieldItem* key = nullptr;
    if (schema.m_dateFields.Find(fieldId) >= 0)
        key = CDateFieldType().CreateItem(fieldId);
    else if (schema.m_timeFields.Find(fieldId) >= 0)
        key = CTimeFieldType().CreateItem(fieldId);
    else
        key = CTextFieldType().CreateItem(fieldId);
    // Dates and times list the newest first.
    key->SetAscending(schema.m_textFields.Find(fieldId) >= 0);
    keys.m_items.Add(key);
}

CRecordIndex* MakeHealthIndex(CRegister& reg, const CHealthIndexRow& row, const CHealthIndexLinks& links)
{
    // Made a CString so that the characters are compared; comparing the bare pointer with the
    // literal would compare addresses.
    const bool searchResults = CString(row.name) == "subset";
    CIndexItemList keys;
    for (int fieldId : row.keys)
        AddHealthSortKey(keys, fieldId, links, *reg.GetSchema());
    // Without criteria a relaxed list selects every record; the search results start with none.
    CIndexConditionList conditions(searchResults ? FALSE : TRUE);
    CColumnList columns;
    for (int fieldId : row.columns)
        columns.Add(new CCustomColumn(fieldId));
    if (row.userFlagsColumn) {
        // This column is made without a field id, since it draws on a template and not on one
        // field. It comes last, after the columns of the row.
        auto* flags = new CCustomColumn;
        flags->m_strLabel = kUserFlagsHeading;
        flags->m_strTemplate = kUserFlagsTemplate;
        columns.Add(flags);
    }
    return new CRecordIndex(row.name, row.caption, &reg, keys, conditions, CRecordIndex::kOrdinary, &columns,
                            row.standard, searchResults ? kHealthResultsImage : kHealthListImage);
}

// Can be run again on a register that already has its indexes: a row whose name is found is passed
// over, and only indexes made in this run are collected and built.
void CreateHealthIndexes(CRegister& reg, const std::vector<CHealthIndexRow>& rows,
                         const CHealthIndexLinks& links)
{
    // Added in table order, then built together: one pass reads each record and its links once.
    std::vector<CRecordIndex*> added;
    for (const CHealthIndexRow& row : rows) {
        if (reg.FindIndex(row.name)) continue;
        added.push_back(MakeHealthIndex(reg, row, links));
        // Left unbuilt here, so the index is not ready for use until BuildIndexesTogether has run
        // below.
        reg.AddIndex(added.back(), CRegister::kAddIndexUnbuilt);
    }
    BuildIndexesTogether(added);
    // Looked up afresh and not taken from the new ones, so that an index that was there before the
    // run gets the description as well.
    if (auto* subset = static_cast<CRecordIndex*>(reg.FindIndex("subset")))
        subset->m_strDescription = "Search Results";
}

} // namespace

void CreateVetIndexes(CRegister& vets)
{
    CreateHealthIndexes(vets, VetIndexRows(), {vet_fields::kAnimal, vet_fields::kVet});
}

void CreateVaccinationIndexes(CRegister& vaccinations)
{
    CreateHealthIndexes(vaccinations, VaccinationIndexRows(),
                        {vaccination_fields::kAnimal, vaccination_fields::kVet});
}
