/*
 * Brings the register's standard lists up to date from one table. CreateAccountingIndexes walks
 * the rows in order; for a name the register lacks, MakeAccountIndex turns the row into sort keys,
 * conditions and columns, and the new index is added unbuilt. Building comes last, in one call
 * over the new indexes. For a name already there only the caption can change. A row's sort order
 * comes from its lead and not from its columns, so a change to one usually needs a matching change
 * to the other.
 */
#include "records/accounting/AccountingIndexes.h"

#include "records/accounting/AccountingBalances.h"
#include "records/accounting/AccountingFields.h"
#include "records/animals/AnimalFields.h"
#include "records/contacts/ContactNames.h"
#include "store/indexes/CustomColumn.h"
#include "store/indexes/RecordIndex.h"
#include "store/registers/IndexConditionList.h"
#include "store/registers/Register.h"
#include "store/schema/DateField.h"
#include "store/schema/ReferenceField.h"
#include "store/schema/TextField.h"
#include "store/schema/TimeField.h"
#include "text/TermTable.h"
#include "store/schema/AdminFieldIds.h"

#include <vector>

using namespace accounting_fields;

namespace {

// The image numbers of the 'View' list: the standard indexes and the search results.
constexpr int kListImage = 35;
constexpr int kResultsImage = 37;

using admin_fields::kDateCreated;
using admin_fields::kDateUpdated;
using admin_fields::kTimeCreated;
using admin_fields::kTimeUpdated;

constexpr int kNoBalanceKind = -1;

// Which sort keys lead before the transaction date.
// The user flags column of the record-date lists.
constexpr LPCTSTR kUserFlagsHeading = "Attributes";
constexpr LPCTSTR kUserFlagsTemplate = "<UserAttributes>";

// Each value selects the leading keys in AddAccountSortKeys. A new value needs a case there, or
// its list sorts by transaction date and entry stamp alone.
enum class EAccountLead
{
    kDate,
    kDatePaid,
    kAnimal,
    kContact,
    kCategory,
    kCreated,
    kUpdated,
};

// One standard index as data. Editing a row affects registers that lack the index; where it
// exists, only a changed caption gets through, and only with recaptioned set.
struct CAccountIndexRow
{
    // The key by which the register finds the index again. After a rename the lookup fails and a
    // second index is added beside the old one. SearchRelatedRecords also looks up the two "s-"
    // names literally, so they must change together.
    LPCTSTR name;
    LPCTSTR caption;
    EAccountLead lead;
    // Offered in the 'View' list; the search results and the look-ups are not.
    bool offered;
    // More than a picture: MakeAccountIndex takes kResultsImage as the mark of the search results
    // and gives such a row conditions that start out selecting nothing.
    int image;
    // The caption is set again on every run.
    bool recaptioned;
    // The running balance the list shows beside the columns; kNoBalanceKind keeps the index's own.
    int balance;
    // Field ids from left to right. They set what is shown, not how the records are sorted.
    std::vector<int> columns;
    // The record-date lists end with the user flags, as the other types' record-date lists do.
    bool userFlagsColumn = false;
};

const std::vector<CAccountIndexRow>& AccountIndexRows()
{
    // Built on the first call and kept from then on. The order of the rows is the order in which
    // missing indexes are added to the register.
    static const std::vector<CAccountIndexRow> rows = {
        {"",
         "Gross by date (~VAT~)",
         EAccountLead::kDate,
         true,
         kListImage,
         true,
         kGrossBalance,
         {kDate, kContact, kAnimal, kCategory, kDescription, kNum, kGrossExpense, kGrossIncome}},
        {"bydatenet",
         "By date (Non-~VAT~)",
         EAccountLead::kDate,
         true,
         kListImage,
         true,
         kNetBalance,
         {kDate, kContact, kAnimal, kCategory, kDescription, kNum, kNetExpense, kNetIncome}},
        {"bydatevat",
         "~VAT~ by date",
         EAccountLead::kDate,
         true,
         kListImage,
         true,
         kVatBalance,
         {kDate, kContact, kCategory, kDescription, kAnimal, kNum, kVatExpense, kVatIncome}},
        {"bypaiddatevat",
         "~VAT~ by payment date",
         EAccountLead::kDatePaid,
         true,
         kListImage,
         true,
         kVatBalance,
         {kDatePaid, kContact, kCategory, kDescription, kAnimal, kNum, kVatExpense, kVatIncome}},
        {"byanimal",
         "By ~animal~",
         EAccountLead::kAnimal,
         true,
         kListImage,
         false,
         kNetBalance,
         {kAnimal, kDate, kContact, kCategory, kDescription, kNum, kNetExpense, kNetIncome}},
        {"bypayee",
         "By Contact",
         EAccountLead::kContact,
         true,
         kListImage,
         true,
         kNetBalance,
         {kContact, kDate, kAnimal, kCategory, kDescription, kNum, kNetExpense, kNetIncome}},
        {"bycategory",
         "By Category",
         EAccountLead::kCategory,
         true,
         kListImage,
         true,
         kNetBalance,
         {kCategory, kDescription, kDate, kContact, kAnimal, kNum, kNetExpense, kNetIncome}},
        {"subset",
         "Search Results",
         EAccountLead::kDate,
         false,
         kResultsImage,
         true,
         kNoBalanceKind,
         {kDate, kContact, kCategory, kDescription, kAnimal, kNum, kGrossExpense, kGrossIncome}},
        {"s-ac-all-byanimal",
         "",
         EAccountLead::kAnimal,
         false,
         kListImage,
         false,
         kNoBalanceKind,
         {kAnimal, kDate, kContact, kCategory, kDescription, kNum, kGrossExpense, kGrossIncome}},
        {"s-ac-all-bypayee",
         "",
         EAccountLead::kContact,
         false,
         kListImage,
         false,
         kNoBalanceKind,
         {kContact, kDate, kCategory, kDescription, kAnimal, kNum, kGrossExpense, kGrossIncome}},
        {"bycreationdate",
         "By date of creation",
         EAccountLead::kCreated,
         true,
         kListImage,
         false,
         kNetBalance,
         {kDateCreated, kTimeCreated, kDate, kContact, kAnimal, kCategory, kDescription, kNum, kNetExpense,
          kNetIncome},
         true},
        {"byupdatedate",
         "By date of last update",
         EAccountLead::kUpdated,
         true,
         kListImage,
         false,
         kNetBalance,
         {kDateUpdated, kTimeUpdated, kDate, kContact, kAnimal, kCategory, kDescription, kNum, kNetExpense,
          kNetIncome},
         true},
    };
    return rows;
}

CFieldItem* SortKey(const CFieldType& kind, int fieldId, BOOL ascending)
{
    CFieldItem* key = kind.CreateItem(fieldId);
    key->SetAscending(ascending);
    return key;
}

// Records of one animal sort together by the linked animal's name, as animals are unique by name.
CFieldItem* LinkedAnimalNameKey()
{
    auto* key = new CReferenceFieldItem;
    // The key refers to the link field, while the sub-key names the field of the linked animal
    // that is compared. Without the sub-key the name would play no part in the order.
    key->m_nFieldId = kAnimal;
    key->m_pSubKey.reset(SortKey(CTextFieldType(), animal_fields::kName, TRUE));
    key->SetAscending(TRUE);
    return key;
}

// Appends the keys from the most to the least significant: the lead, the transaction date, then
// the entry stamp. The category list, for example, sorts by category, date, date entered and time
// entered.
void AddAccountSortKeys(CIndexItemList& keys, EAccountLead lead)
{
    auto add = [&keys](CFieldItem* key) { keys.m_items.Add(key); };
    switch (lead) {
    // Nothing to add here, as the transaction date that follows the switch is itself the leading
    // key.
    case EAccountLead::kDate:
        break;
    case EAccountLead::kDatePaid:
        add(SortKey(CDateFieldType(), kDatePaid, TRUE));
        break;
    case EAccountLead::kAnimal:
        add(LinkedAnimalNameKey());
        break;
    case EAccountLead::kContact:
        // The contact module supplies the keys for a linked contact, so this list orders contacts
        // by that module's rule.
        AddLinkedContactSortKeys(keys, kContact);
        break;
    case EAccountLead::kCategory:
        add(SortKey(CTextFieldType(), kCategory, TRUE));
        break;
    case EAccountLead::kCreated:
        // Date and time both descend, which puts the newest records first. If only the date
        // descended, the records of one day would run the other way.
        add(SortKey(CDateFieldType(), kDateCreated, FALSE));
        add(SortKey(CTimeFieldType(), kTimeCreated, FALSE));
        break;
    case EAccountLead::kUpdated:
        add(SortKey(CDateFieldType(), kDateUpdated, FALSE));
        add(SortKey(CTimeFieldType(), kTimeUpdated, FALSE));
        break;
    }
    // The payment date takes the place of the transaction date in its own list, so records paid on
    // the same day fall straight through to the entry stamp.
    if (lead != EAccountLead::kDatePaid) add(SortKey(CDateFieldType(), kDate, TRUE));
    // Records of equal keys keep their order of entry.
    add(SortKey(CDateFieldType(), kDateEntered, TRUE));
    // The time decides between records entered on one day: an entry at 9:00 (minute 540) comes
    // before one at 9:05 (minute 545).
    add(SortKey(CTimeFieldType(), kTimeEntered, TRUE));
}

CRecordIndex* MakeAccountIndex(CRegister& accounts, const CAccountIndexRow& row)
{
    CIndexItemList keys;
    AddAccountSortKeys(keys, row.lead);
    // Without criteria a relaxed list selects every record; the search results start empty.
    const bool searchResults = row.image == kResultsImage;
    CIndexConditionList conditions(searchResults ? FALSE : TRUE);
    CColumnList columns;
    for (int fieldId : row.columns)
        columns.Add(new CCustomColumn(fieldId));
    if (row.userFlagsColumn) {
        // This column is made without a field id; its heading and content come from the label and
        // the template instead.
        auto* flags = new CCustomColumn;
        flags->m_strLabel = kUserFlagsHeading;
        flags->m_strTemplate = kUserFlagsTemplate;
        columns.Add(flags);
    }
    return new CRecordIndex(row.name, row.caption, &accounts, keys, conditions, CRecordIndex::kOrdinary,
                            &columns, row.offered, row.image);
}

} // namespace

void CreateAccountingIndexes(CRegister& accounts)
{
    // Added in table order, then built together: one pass reads each record once for all of them.
    std::vector<CRecordIndex*> added;
    for (const CAccountIndexRow& row : AccountIndexRows()) {
        // The test by name makes repeated runs harmless: an index already present is neither added
        // again nor given new keys or columns.
        if (!accounts.FindIndex(row.name)) {
            CRecordIndex* index = MakeAccountIndex(accounts, row);
            // The balance is chosen before the index is added and built. Rows with kNoBalanceKind
            // skip the call, since -1 is a marker and not a balance kind.
            if (row.balance != kNoBalanceKind) index->SetBalanceColumn(row.balance);
            accounts.AddIndex(index, CRegister::kAddIndexUnbuilt);
            // Collects new indexes only, so those already in the register are not built again. On
            // a run that adds nothing the list stays empty.
            added.push_back(index);
        } else if (row.recaptioned)
            static_cast<CRecordIndex*>(accounts.FindIndex(row.name))->m_strDescription =
                SubstitutedTerms(row.caption);
    }
    BuildIndexesTogether(added);
}
