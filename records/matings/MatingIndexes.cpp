/*
 * Turns two constant tables of rows into the indexes of a register. For each row whose name the
 * register does not have yet, the sort keys, conditions and columns are made, and the index is
 * added unbuilt; after the last row the new ones are built in one go. The name is what identifies
 * an index: it decides whether a row is skipped, and "subset" is singled out by name for its
 * conditions, image and caption.
 */
#include "records/matings/MatingIndexes.h"

#include "records/animals/AnimalIndexes.h"
#include "records/matings/MatingFields.h"
#include "records/matings/MatingRegistration.h"
#include "store/indexes/CustomColumn.h"
#include "store/indexes/RecordIndex.h"
#include "store/registers/IndexConditionList.h"
#include "store/registers/Register.h"
#include "store/schema/DateField.h"
#include "store/schema/TimeField.h"
#include "text/TermTable.h"

#include <vector>

namespace {

// The image numbers of the 'View' list: the standard indexes and the search results.
constexpr int kMatingIndexImage = 35;
constexpr int kMatingSearchResultsImage = 37;

// Columns other than field columns, named by negative numbers in the rows below.
enum EMatingExtraColumn
{
    // These values must stay distinct and must not equal a field id, because AddMatingColumn takes
    // every number it does not know for a field.
    kDueDateColumn = -1,
    // The record-date lists end with the user's own flags, which no field column shows at once.
    kUserFlagsColumn = -2,
    // One entry in a row that stands for eight columns.
    kInbreedingColumns = -3,
};

// A sort field: an animal link sorts by the linked animal's name, ascending; a date or time carries
// its direction.
struct CMatingSortKey
{
    int fieldId;
    // Has an effect on dates and times only; AddMatingSortKey does not look at it for a parent.
    bool ascending = true;
};

struct CMatingIndexRow
{
    // The key the register finds the index by. The empty string is a name like the others and
    // belongs to the first row of each table.
    LPCTSTR name;
    // May hold ~term~ marks, and is empty for the look-ups that commands find by name.
    LPCTSTR caption;
    // In order of weight: a later key only settles ties left by the ones before it.
    std::vector<CMatingSortKey> keys;
    // Field ids, or the extra columns above.
    std::vector<int> columns;
    // False for the search results and the "s-" look-ups, true for the other rows.
    bool standard;
};

bool IsMatingParentField(int fieldId)
{
    // One test serves both record types, since 130, 131, 287 and 288 are all different and none is
    // the start date's 126.
    return fieldId == mating_fields::kFather || fieldId == mating_fields::kMother ||
           fieldId == trial_mating_fields::kFather || fieldId == trial_mating_fields::kMother;
}

bool IsMatingTimeField(int fieldId)
{
    return fieldId == mating_fields::kTimeCreated || fieldId == mating_fields::kTimeUpdated;
}

void AddMatingSortKey(CIndexItemList& keys, const CMatingSortKey& key)
{
    if (IsMatingParentField(key.fieldId)) {
        AddLinkNameSortKey(keys, key.fieldId);
        return;
    }
    // Whatever is neither a parent nor a time is taken for a date, so a key on another kind of
    // field needs a branch of its own here. The field type is a temporary that is gone after this
    // statement; the item it created is still used below.
    CFieldItem* item = IsMatingTimeField(key.fieldId) ? CTimeFieldType().CreateItem(key.fieldId)
                                                      : CDateFieldType().CreateItem(key.fieldId);
    item->SetAscending(key.ascending ? TRUE : FALSE);
    keys.m_items.Add(item);
}

// Made with new and left to the caller, which passes it straight to a column list.
CCustomColumn* MakeTemplateColumn(LPCTSTR label, LPCTSTR markup)
{
    auto* column = new CCustomColumn;
    column->m_strLabel = label;
    column->m_strTemplate = markup;
    return column;
}

// The figures the pedigree analysis reports for the pair, one column each.
void AddInbreedingColumns(CColumnList& columns)
{
    // Each pair is a column label and its markup. Seven of the eight ask the same field for
    // different figures, told apart by the number after the comma; the relationship figure has a
    // field of its own.
    const LPCTSTR figures[][2] = {
        {"F%     ", "<InbreedingCoefficient,0>"},  {"R%     ", "<RelationshipCoefficient,0>"},
        {"#G Fnd", "<InbreedingCoefficient,1>"},   {"#G Full", "<InbreedingCoefficient,2>"},
        {"#Anc Fnd", "<InbreedingCoefficient,4>"}, {"#Anc Uniq", "<InbreedingCoefficient,5>"},
        {"#Anc Cmn", "<InbreedingCoefficient,6>"}, {"CPU", "<InbreedingCoefficient,8>"},
    };
    for (const auto& figure : figures)
        columns.Add(MakeTemplateColumn(figure[0], figure[1]));
}

// Adds one column for an entry, or eight for the inbreeding entry: the row {kStartDate, kFather,
// kMother, kInbreedingColumns} becomes 3 + 8 = 11 columns, in that order.
void AddMatingColumn(CColumnList& columns, int column)
{
    switch (column) {
    case kDueDateColumn:
        // The term's value at the moment the index is made, as the caption's.
        columns.Add(MakeTemplateColumn(SubstitutedTerms("~DueDate~"), "<ExpectedDateOfBirth>"));
        break;
    case kUserFlagsColumn:
        columns.Add(MakeTemplateColumn("Attributes", "<UserAttributes>"));
        break;
    case kInbreedingColumns:
        AddInbreedingColumns(columns);
        break;
    default:
        columns.Add(new CCustomColumn(column));
        break;
    }
}

CRecordIndex* MakeMatingIndex(CRegister& reg, const CMatingIndexRow& row)
{
    // Wrapped in a CString to compare the characters; == on the bare pointers would compare
    // addresses.
    const bool searchResults = CString(row.name) == "subset";
    CIndexItemList keys;
    for (const CMatingSortKey& key : row.keys)
        AddMatingSortKey(keys, key);
    // Without criteria a relaxed list selects every record; the search results start with none.
    CIndexConditionList conditions(searchResults ? FALSE : TRUE);
    CColumnList columns;
    for (int column : row.columns)
        AddMatingColumn(columns, column);
    return new CRecordIndex(row.name, row.caption, &reg, keys, conditions, CRecordIndex::kOrdinary, &columns,
                            row.standard, searchResults ? kMatingSearchResultsImage : kMatingIndexImage);
}

// Can be called again on a register that already has its indexes: rows found by name are skipped
// and nothing is built for them, but the caption of the search results is set each time.
void CreateMatingIndexRows(CRegister& reg, const std::vector<CMatingIndexRow>& rows)
{
    // Added in table order, then built together: one pass reads each record once for all of them.
    std::vector<CRecordIndex*> added;
    for (const CMatingIndexRow& row : rows) {
        if (reg.FindIndex(row.name)) continue;
        added.push_back(MakeMatingIndex(reg, row));
        // Adding at once, still unbuilt, lets FindIndex see this index when the following rows are
        // checked. The pointer also stays in `added`, which holds only the new indexes for the
        // build after the loop.
        reg.AddIndex(added.back(), CRegister::kAddIndexUnbuilt);
    }
    BuildIndexesTogether(added);
    // A caption the user gave the search results does not last: they are the search results.
    if (CRegisterIndex* subset = reg.FindIndex("subset")) subset->SetDescription("Search Results");
}

const std::vector<CMatingIndexRow>& MatingIndexRows()
{
    using namespace mating_fields;
    const CMatingSortKey father{kFather}, mother{kMother};
    // Latest first. With father and then this key, a father's matings of 1 March and 5 May are
    // listed together, the one of 5 May on top.
    const CMatingSortKey latestStart{kStartDate, false};
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // good. The rows copy the local keys and do not depend on them afterwards.
    static const std::vector<CMatingIndexRow> rows = {
        {"", "By ~father~", {father, latestStart}, {kFather, kStartDate, kMother, kDueDateColumn}, true},
        {"subset",
         "Search Results",
         {father, latestStart},
         {kFather, kMother, kStartDate, kDueDateColumn},
         false},
        {"bymother",
         "By ~mother~",
         {mother, latestStart},
         {kMother, kStartDate, kFather, kDueDateColumn},
         true},
        {"byduedate", "By date", {{kStartDate, true}, mother}, {kMother, kStartDate, kDueDateColumn}, true},
        {"s-m-all-byfather", "", {father, mother}, {kFather, kMother, kStartDate, kDueDateColumn}, false},
        {"s-m-all-bymother", "", {mother, father}, {kMother, kFather, kStartDate, kDueDateColumn}, false},
        {"bycreationdate",
         "By date of creation",
         {{kDateCreated, false}, {kTimeCreated, false}, father, latestStart},
         {kDateCreated, kTimeCreated, kFather, kStartDate, kMother, kDueDateColumn, kUserFlagsColumn},
         true},
        {"byupdatedate",
         "By date of last update",
         {{kDateUpdated, false}, {kTimeUpdated, false}, father, latestStart},
         {kDateUpdated, kTimeUpdated, kFather, kStartDate, kMother, kDueDateColumn, kUserFlagsColumn},
         true},
        {"bydateplusinbreeding",
         "Inbreeding table",
         {latestStart, father, mother},
         {kStartDate, kFather, kMother, kInbreedingColumns},
         true},
    };
    return rows;
}

// The date and time ids are brought in one by one, because opening both namespaces whole would
// make kFather and kMother ambiguous. These rows use no start date, so ties on one parent are
// settled by the other.
const std::vector<CMatingIndexRow>& TrialMatingIndexRows()
{
    using namespace trial_mating_fields;
    using mating_fields::kDateCreated, mating_fields::kTimeCreated, mating_fields::kDateUpdated,
        mating_fields::kTimeUpdated;
    const CMatingSortKey father{kFather}, mother{kMother};
    static const std::vector<CMatingIndexRow> rows = {
        {"", "By ~father~ & ~mother~", {father, mother}, {kFather, kMother}, true},
        {"mother", "By ~mother~ & ~father~", {mother, father}, {kMother, kFather}, true},
        {"subset", "Search Results", {father, mother}, {kFather, kMother}, false},
        {"s-tm-all-byfather", "", {father, mother}, {kFather, kMother}, false},
        {"s-tm-all-bymother", "", {mother, father}, {kMother, kFather}, false},
        {"bycreationdate",
         "By date of creation",
         {{kDateCreated, false}, {kTimeCreated, false}, father, mother},
         {kDateCreated, kTimeCreated, kFather, kMother, kUserFlagsColumn},
         true},
        {"byupdatedate",
         "By date of last update",
         {{kDateUpdated, false}, {kTimeUpdated, false}, father, mother},
         {kDateUpdated, kTimeUpdated, kFather, kMother, kUserFlagsColumn},
         true},
        {"byfatherandmotherwithinbreeding",
         "Inbreeding table",
         {father, mother},
         {kFather, kMother, kInbreedingColumns},
         true},
    };
    return rows;
}

} // namespace

void CreateMatingIndexes(CRegister& matings)
{
    CreateMatingIndexRows(matings, MatingIndexRows());
}

// Names need to be unique only within one register, so "" and "subset" can stand in both tables.
void CreateTrialMatingIndexes(CRegister& trialMatings)
{
    CreateMatingIndexRows(trialMatings, TrialMatingIndexRows());
}
