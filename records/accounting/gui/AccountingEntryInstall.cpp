#include "records/accounting/gui/AccountingEntryInstall.h"

#include "records/accounting/AccountingRecord.h"
#include "records/accounting/gui/AccountingEntrySheet.h"
#include "store/document/DatabaseDocument.h"
#include "store/document/NamedListCollection.h"
#include "store/namedlists/NamedItemType.h"
#include "store/registers/Register.h"
#include "text/TermTable.h"

namespace {

// The breeding database that holds the record, found by its register table; null for a record of no
// open database.
CDatabaseDocument* AccountingDatabaseOf(const CRecord& record)
{
    if (!record.m_pRegister) return nullptr;
    for (CRegistersDocument* doc : CRegistersDocument::GetDocumentList())
        if (&doc->GetRegisterTable() == record.m_pRegister->GetTable())
            return dynamic_cast<CDatabaseDocument*>(doc);
    return nullptr;
}

// The database's list of that entry, known by its words.
CNamedItemType* AccountingListOf(CDatabaseDocument& doc, EDocumentNamedList list)
{
    const CString plural = SubstitutedTerms(kDocumentNamedLists[list].plural);
    for (int n = 0; n < doc.GetItemTypeCount(); ++n) {
        auto* collection = dynamic_cast<CNamedListCollection*>(doc.GetItemType(n));
        if (collection && collection->GetList().GetPluralName() == plural) return &collection->GetList();
    }
    return nullptr;
}

CRecordEntryWindow* MakeAccountingEntrySheet(CAccountingRecord& record, BOOL newRecord, int entryFlags,
                                             LPCTSTR caption, CWnd* pParent)
{
    CDatabaseDocument* doc = AccountingDatabaseOf(record);
    if (!doc) return nullptr;
    CAccountingSheetSettings settings;
    settings.accounts = &doc->GetAccountsConfig();
    settings.incomeTypes = AccountingListOf(*doc, kIncomeTypesList);
    settings.expenseTypes = AccountingListOf(*doc, kExpenseTypesList);
    settings.vatCodes = AccountingListOf(*doc, kVatCodesList);
    settings.context = reinterpret_cast<LPARAM>(doc);
    return new CAccountingEntrySheet(&record, newRecord, entryFlags, caption, pParent, settings);
}

} // namespace

void InstallAccountingEntrySheet()
{
    CAccountingRecord::SetEntryWindowMaker(MakeAccountingEntrySheet);
}
