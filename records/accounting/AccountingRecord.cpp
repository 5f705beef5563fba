/*
 * Ties the record type to its schema, its stored versions and the entry window. The field set
 * getters all draw on AccountingVersionFields, so a change to a stored version belongs there. The
 * window comes from an installed function, which keeps user interface code out of this class.
 */
#include "records/accounting/AccountingRecord.h"

#include "records/accounting/AccountingSchema.h"
#include "records/accounting/AccountingVersions.h"

#include <memory>

IMPLEMENT_DYNCREATE(CAccountingRecord, CRecord)

namespace {

// Shared by all accounting records; null until SetEntryWindowMaker is called, and OpenEntryDialog
// then answers null.
CAccountingRecord::CEntryWindowMaker g_accountingEntryWindowMaker = nullptr;

} // namespace

void CAccountingRecord::SetEntryWindowMaker(CEntryWindowMaker maker)
{
    g_accountingEntryWindowMaker = maker;
}

CRecordEntryWindow* CAccountingRecord::OpenEntryDialog(BOOL newRecord, int entryFlags, LPCTSTR caption,
                                                       CWnd* pParent)
{
    return g_accountingEntryWindowMaker
               ? g_accountingEntryWindowMaker(*this, newRecord, entryFlags, caption, pParent)
               : nullptr;
}

// Must stay callable without arguments, because both DYNCREATE and Clone create records through
// it.
CAccountingRecord::CAccountingRecord()
{
    m_pSchema = &AccountingSchema();
    SizeValueArrays();
}

// The caller owns the copy. Until the release the unique_ptr holds it, so an exception in CopyFrom
// leaks nothing.
CRecord* CAccountingRecord::Clone() const
{
    auto copy = std::make_unique<CAccountingRecord>();
    copy->CopyFrom(*this);
    return copy.release();
}

void CAccountingRecord::GetFlagFieldSet(int version, CIdArray& ids) const
{
    ids = AccountingVersionFields(version).flags;
}

void CAccountingRecord::GetTextFieldSet(int version, CIdArray& ids) const
{
    ids = AccountingVersionFields(version).texts;
}

void CAccountingRecord::GetDateFieldSet(int version, CIdArray& ids) const
{
    ids = AccountingVersionFields(version).dates;
}

void CAccountingRecord::GetTimeFieldSet(int version, CIdArray& ids) const
{
    ids = AccountingVersionFields(version).times;
}

void CAccountingRecord::GetCurrencyFieldSet(int version, CIdArray& ids) const
{
    ids = AccountingVersionFields(version).currencies;
}

void CAccountingRecord::GetLinkFieldSet(int version, CIdArray& ids) const
{
    ids = AccountingVersionFields(version).links;
}

void CAccountingRecord::GetCountFieldSet(int version, CIdArray& ids) const
{
    ids = AccountingVersionFields(version).counts;
}
