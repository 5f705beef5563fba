/*
 * Ties a contact record to its schema, register hook and entry window, and answers which fields
 * each stored version holds. The window comes from one maker function shared by all contacts, so
 * this code needs no window class. The field lists are read from the version table, one kind of
 * value at a time.
 */
#include "records/contacts/ContactRecord.h"

#include "records/contacts/ContactHook.h"
#include "records/contacts/ContactSchema.h"
#include "records/contacts/ContactVersions.h"

#include <memory>

IMPLEMENT_DYNCREATE(CContactRecord, CRecord)

CContactRecord::CContactRecord()
{
    // The schema is set first, because SizeValueArrays gets no argument and has only the record
    // itself to go by.
    m_pSchema = &ContactSchema();
    SizeValueArrays();
}

namespace {

CContactRecord::CEntryWindowMaker g_entryWindowMaker = nullptr;

} // namespace

void CContactRecord::SetEntryWindowMaker(CEntryWindowMaker maker)
{
    g_entryWindowMaker = maker;
}

CRecordEntryWindow* CContactRecord::OpenEntryDialog(BOOL newRecord, int entryFlags, LPCTSTR caption,
                                                    CWnd* pParent)
{
    return g_entryWindowMaker ? g_entryWindowMaker(*this, newRecord, entryFlags, caption, pParent) : nullptr;
}

CRegisterHook* CContactRecord::CreateRegisterHook(CRegister* pRegister) const
{
    return new CContactHook(pRegister);
}

CRecord* CContactRecord::Clone() const
{
    // Held by the unique_ptr until the copy is complete, so an exception in CopyFrom does not leak
    // it.
    auto copy = std::make_unique<CContactRecord>();
    copy->CopyFrom(*this);
    return copy.release();
}

void CContactRecord::GetFlagFieldSet(int version, CIdArray& ids) const
{
    ids = ContactVersionFields(version).flags;
}

void CContactRecord::GetTextFieldSet(int version, CIdArray& ids) const
{
    ids = ContactVersionFields(version).texts;
}

void CContactRecord::GetDateFieldSet(int version, CIdArray& ids) const
{
    ids = ContactVersionFields(version).dates;
}

void CContactRecord::GetCurrencyFieldSet(int version, CIdArray& ids) const
{
    ids = ContactVersionFields(version).currencies;
}

void CContactRecord::GetCountFieldSet(int version, CIdArray& ids) const
{
    ids = ContactVersionFields(version).counts;
}
