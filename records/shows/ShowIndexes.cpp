/*
 * Creates the show register's sorted lists from one table. Each row gives an index its name,
 * caption, sort keys and columns; the row's field ids are turned into typed sort keys and display
 * columns, and the resulting index is added to the register. Indexes the register already has are
 * left alone, and the new ones are built in a single step after the last has been added. A new
 * list therefore needs only a new row, unless it sorts by a field whose type the key switch does
 * not yet know.
 */
#include "records/shows/ShowIndexes.h"

#include "records/contacts/ContactNames.h"
#include "records/shows/ShowFields.h"
#include "store/indexes/CustomColumn.h"
#include "store/indexes/RecordIndex.h"
#include "store/registers/IndexConditionList.h"
#include "store/registers/Register.h"
#include "store/schema/BoolField.h"
#include "store/schema/DateField.h"
#include "store/schema/ReferenceField.h"
#include "store/schema/TextField.h"
#include "store/schema/TimeField.h"
#include "store/schema/AdminFieldIds.h"

#include <vector>

using namespace show_fields;

namespace {

// The image numbers of the 'View' list: the standard indexes and the search results.
constexpr int kShowIndexImage = 35;
constexpr int kShowSearchResultsImage = 37;

using admin_fields::kDateCreated;
using admin_fields::kDateUpdated;
using admin_fields::kTimeCreated;
using admin_fields::kTimeUpdated;
// The animal's name, by which an animal link sorts.
constexpr int kAnimalName = 15;

// The date lists end with the user's own flags, which no field column shows at once.
constexpr LPCTSTR kUserFlagsHeading = "Attributes";
constexpr LPCTSTR kUserFlagsTemplate = "<UserAttributes>";

// One index to create. Keys and columns are separate lists and need not agree:
// "s-s-all-byshowname" sorts by show name first but shows the animal in its first column.
struct CShowIndexRow
{
    // Looked up in the register before the index is made, so it must differ from row to row: a
    // second row with the same name would be taken as already present.
    LPCTSTR name;
    LPCTSTR caption;
    // Fields in sort order: a date or time sorts latest first, anything else ascending.
    std::vector<int> keys;
    std::vector<int> columns;
    // Handed on to the index unchanged; false for the search results and the "s-s-all-" rows.
    bool standard;
    bool userFlagsColumn = false;
};

// A later key matters only where the earlier ones tie. In "byshowname", for example, entries with
// the same show name, class, sex and class type stand latest show first, and those of one day by
// animal. The table is built on the first call and then kept.
const std::vector<CShowIndexRow>& ShowIndexRows()
{
    static const std::vector<CShowIndexRow> rows = {
        {"",
         "By ~animal~",
         {kAnimal, kShowDate, kShowName, kClassName, kSex, kClassType},
         {kAnimal, kShowDate, kShowName, kClassName, kSex, kClassType, kPlacing, kJudge},
         true},
        {"subset",
         "Search Results",
         {kAnimal, kShowDate, kShowName, kClassName, kSex, kClassType},
         {kAnimal, kShowDate, kShowName, kClassName, kSex, kClassType, kPlacing, kJudge},
         false},
        {"byanimalthenjudge",
         "By ~animal~ & judge",
         {kAnimal, kJudge, kShowDate, kShowName, kClassName, kSex, kClassType},
         {kAnimal, kJudge, kShowDate, kShowName, kSex, kClassType, kClassName, kPlacing},
         true},
        {"byjudgethenanimal",
         "By judge & ~animal~",
         {kJudge, kAnimal, kShowDate, kShowName, kClassName, kSex, kClassType},
         {kJudge, kAnimal, kShowDate, kShowName, kClassName, kSex, kClassType, kPlacing},
         true},
        {"byshowdate",
         "By show date",
         {kShowDate, kAnimal, kShowName, kClassName, kSex, kClassType},
         {kShowDate, kAnimal, kShowName, kClassName, kSex, kClassType, kPlacing, kJudge},
         true},
        {"byshowname",
         "By show name & class",
         {kShowName, kClassName, kSex, kClassType, kShowDate, kAnimal},
         {kShowName, kClassName, kSex, kClassType, kShowDate, kAnimal, kPlacing, kJudge},
         true},
        {"byclassname",
         "By class & show name",
         {kClassName, kSex, kClassType, kShowName, kShowDate, kAnimal},
         {kClassName, kSex, kClassType, kShowName, kShowDate, kAnimal, kPlacing, kJudge},
         true},
        {"byplacing",
         "By placing",
         {kPlacing, kAnimal, kShowDate, kShowName, kClassName, kSex, kClassType},
         {kPlacing, kAnimal, kJudge, kShowName, kShowDate, kClassName, kSex, kClassType},
         true},
        {"s-s-all-byanimal",
         "",
         {kAnimal, kShowDate},
         {kAnimal, kShowDate, kShowName, kClassName, kSex, kClassType, kPlacing, kJudge},
         false},
        {"s-s-all-byjudge",
         "",
         {kJudge, kAnimal},
         {kJudge, kAnimal, kShowDate, kShowName, kClassName, kSex, kClassType, kPlacing},
         false},
        {"s-s-all-byshowname",
         "",
         {kShowName, kShowDate, kClassName, kSex, kClassType},
         {kAnimal, kShowName, kShowDate, kClassName, kSex, kClassType, kPlacing, kJudge},
         false},
        {"bycreationdate",
         "By date of creation",
         {kDateCreated, kTimeCreated, kAnimal, kShowDate, kShowName, kClassName, kSex, kClassType},
         {kDateCreated, kTimeCreated, kAnimal, kShowDate, kShowName, kClassName, kSex, kClassType, kPlacing,
          kJudge},
         true,
         true},
        {"byupdatedate",
         "By date of last update",
         {kDateUpdated, kTimeUpdated, kAnimal, kShowDate, kShowName, kClassName, kSex, kClassType},
         {kDateUpdated, kTimeUpdated, kAnimal, kShowDate, kShowName, kClassName, kSex, kClassType, kPlacing,
          kJudge},
         true,
         true},
    };
    return rows;
}

CFieldItem* ShowKey(const CFieldType& kind, int fieldId, BOOL ascending)
{
    CFieldItem* key = kind.CreateItem(fieldId);
    key->SetAscending(ascending);
    return key;
}

// Chooses the key by the field's type, since the rows carry bare ids. A field with no case of its
// own is keyed as text, which is what the show name, class name, class type and placing rely on; a
// date, number or link added to a row needs a case here first.
void AddShowSortKey(CIndexItemList& keys, int fieldId)
{
    switch (fieldId) {
    case kAnimal: {
        auto* key = new CReferenceFieldItem;
        key->m_nFieldId = kAnimal;
        // The field holds a link to an animal record, so the key needs a second one saying which
        // field of that animal to compare. The direction is set on the outer key alone.
        key->m_pSubKey.reset(CTextFieldType().CreateItem(kAnimalName));
        key->SetAscending(TRUE);
        keys.m_items.Add(key);
        break;
    }
    case kJudge:
        // The helper takes the whole list and adds the judge's keys itself, so it must be called
        // at this point to keep their place among the row's keys.
        AddLinkedContactSortKeys(keys, kJudge);
        break;
    case kShowDate:
    case kDateCreated:
    case kDateUpdated:
        keys.m_items.Add(ShowKey(CDateFieldType(), fieldId, FALSE));
        break;
    case kTimeCreated:
    case kTimeUpdated:
        // Descending like the date before it, so that the newest record leads: of two made on one
        // day, the one from 15:00 stands above the one from 09:00.
        keys.m_items.Add(ShowKey(CTimeFieldType(), fieldId, FALSE));
        break;
    case kSex:
        keys.m_items.Add(ShowKey(CBoolFieldType(), fieldId, TRUE));
        break;
    default:
        keys.m_items.Add(ShowKey(CTextFieldType(), fieldId, TRUE));
        break;
    }
}

// Makes the index but neither registers nor builds it; both are left to CreateShowIndexes.
CRecordIndex* MakeShowIndex(CRegister& shows, const CShowIndexRow& row)
{
    // Compared as a CString because the name is a plain pointer, and == on two pointers would
    // compare addresses instead of text.
    const bool searchResults = CString(row.name) == "subset";
    CIndexItemList keys;
    for (int fieldId : row.keys)
        AddShowSortKey(keys, fieldId);
    // Without criteria a relaxed list selects every record; the search results start with none.
    CIndexConditionList conditions(searchResults ? FALSE : TRUE);
    CColumnList columns;
    for (int fieldId : row.columns)
        columns.Add(new CCustomColumn(fieldId));
    // This column is tied to no single field: it is filled from a template and needs its own
    // heading. It comes after the field columns and so stands last.
    if (row.userFlagsColumn) {
        auto* flags = new CCustomColumn;
        flags->m_strLabel = kUserFlagsHeading;
        flags->m_strTemplate = kUserFlagsTemplate;
        columns.Add(flags);
    }
    return new CRecordIndex(row.name, row.caption, &shows, keys, conditions, CRecordIndex::kOrdinary,
                            &columns, row.standard,
                            searchResults ? kShowSearchResultsImage : kShowIndexImage);
}

} // namespace

// Can be called again on a register that has some or all of these indexes: only those not found by
// name are made.
void CreateShowIndexes(CRegister& shows)
{
    // Added in table order, then built together: one pass reads each record once for all of them.
    std::vector<CRecordIndex*> added;
    for (const CShowIndexRow& row : ShowIndexRows()) {
        // An index already there is not replaced, and it is not put among those built below.
        if (shows.FindIndex(row.name)) continue;
        added.push_back(MakeShowIndex(shows, row));
        shows.AddIndex(added.back(), CRegister::kAddIndexUnbuilt);
    }
    BuildIndexesTogether(added);
    // Looked up afresh, because the search results may have been there before and so not be in
    // `added`. The cast relies on the index of this name being a CRecordIndex, as MakeShowIndex
    // makes it.
    if (auto* subset = static_cast<CRecordIndex*>(shows.FindIndex("subset")))
        subset->m_strDescription = "Search Results";
}
