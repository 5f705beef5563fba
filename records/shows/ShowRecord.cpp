/*
 * Connects the show record type to the parts that serve it: its schema, its register hook, its
 * entry sheet and the field lists of its stored versions. The six field set methods draw on the
 * same ShowVersionFields result and differ just in the member they hand out, so the lists of one
 * version come from one source.
 */
#include "records/shows/ShowRecord.h"

#include "records/shows/ShowEntryFlags.h"
#include "records/shows/ShowFields.h"
#include "records/shows/ShowHook.h"
#include "records/shows/ShowSchema.h"
#include "records/shows/ShowVersions.h"

#include <memory>

IMPLEMENT_DYNCREATE(CShowRecord, CRecord)

CShowRecord::CShowRecord()
{
    // The record holds just the address, so the schema has to outlive every show record.
    m_pSchema = &ShowSchema();
    SizeValueArrays();
}

CRegisterHook* CShowRecord::CreateRegisterHook(CRegister* pRegister) const
{
    return new CShowHook(pRegister);
}

CRecordEntryWindow* CShowRecord::OpenEntryDialog(BOOL newRecord, int entryFlags, LPCTSTR caption,
                                                 CWnd* pParent)
{
    const CShowEntrySheetMaker maker = GetShowEntrySheetMaker();
    // The form is chosen just when a maker is installed; without one the caller gets null and has
    // to check for it.
    return maker ? maker(*this, newRecord, ChooseShowEntryForm(entryFlags), caption, pParent) : nullptr;
}

CRecord* CShowRecord::Clone() const
{
    auto copy = std::make_unique<CShowRecord>();
    copy->CopyFrom(*this);
    // Until here the unique_ptr frees the copy if CopyFrom throws; from here the caller owns it.
    return copy.release();
}

void CShowRecord::ClearTransient()
{
    // Set through the change rule, so that a tracked copy keeps each flag's earlier value once.
    for (int fieldId : {show_fields::kHasAddedPrizeMoneyRecord, show_fields::kHasAddedEntryFeeRecord,
                        show_fields::kHasAddedAppointmentRecord})
        SetFieldFlag(fieldId, FALSE);
}

void CShowRecord::GetFlagFieldSet(int version, CIdArray& ids) const
{
    // Assignment replaces what ids held before, and the base class is not asked for its list.
    ids = ShowVersionFields(version).flags;
}

void CShowRecord::GetTextFieldSet(int version, CIdArray& ids) const
{
    ids = ShowVersionFields(version).texts;
}

void CShowRecord::GetDateFieldSet(int version, CIdArray& ids) const
{
    ids = ShowVersionFields(version).dates;
}

void CShowRecord::GetCurrencyFieldSet(int version, CIdArray& ids) const
{
    ids = ShowVersionFields(version).currencies;
}

void CShowRecord::GetLinkFieldSet(int version, CIdArray& ids) const
{
    ids = ShowVersionFields(version).links;
}

void CShowRecord::GetCountFieldSet(int version, CIdArray& ids) const
{
    ids = ShowVersionFields(version).counts;
}
