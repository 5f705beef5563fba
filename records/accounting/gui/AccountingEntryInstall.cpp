/*
 * Supplies the function that accounting records call to get their entry window. It resolves the
 * settings of the record's own register each time, so sheets on different databases each use their
 * own lists.
 */
#include "records/accounting/gui/AccountingEntryInstall.h"

#include "records/accounting/AccountingRecord.h"
#include "records/accounting/gui/AccountingEntrySheet.h"
#include "store/registers/Register.h"

namespace {

CRecordEntryWindow* MakeAccountingEntrySheet(CAccountingRecord& record, BOOL newRecord, int entryFlags,
                                             LPCTSTR caption, CWnd* pParent)
{
    // A record of no open database has no sheet.
    if (!record.m_pRegister) return nullptr;
    const CAccountingSettings settings = FindAccountingSettings(*record.m_pRegister);
    // Null tells the caller that no sheet could be made.
    if (!settings.accounts) return nullptr;
    return new CAccountingEntrySheet(&record, newRecord, entryFlags, caption, pParent, settings);
}

} // namespace

void InstallAccountingEntrySheet()
{
    CAccountingRecord::SetEntryWindowMaker(MakeAccountingEntrySheet);
}
