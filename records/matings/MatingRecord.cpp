#include "records/matings/MatingRecord.h"

#include "records/matings/MatingHook.h"
#include "records/matings/MatingFields.h"
#include "records/matings/MatingSchema.h"
#include "records/matings/MatingVersions.h"

#include <memory>

IMPLEMENT_DYNCREATE(CMatingRecord, CRecord)

namespace {

CMatingRecord::CEntrySheetMaker& MatingSheetMaker()
{
    static CMatingRecord::CEntrySheetMaker maker = nullptr;
    return maker;
}

} // namespace

void CMatingRecord::SetEntrySheetMaker(CEntrySheetMaker maker)
{
    MatingSheetMaker() = maker;
}

CRecordEntryWindow* CMatingRecord::OpenEntryDialog(BOOL newRecord, int entryFlags, LPCTSTR caption,
                                                   CWnd* pParent)
{
    CEntrySheetMaker maker = MatingSheetMaker();
    return maker ? maker(*this, newRecord, entryFlags, caption, pParent) : nullptr;
}

CMatingRecord::CMatingRecord()
{
    m_pSchema = &MatingSchema();
    SizeValueArrays();
}

CRegisterHook* CMatingRecord::CreateRegisterHook(CRegister* pRegister) const
{
    return new CMatingHook(pRegister);
}

CRecord* CMatingRecord::Clone() const
{
    auto copy = std::make_unique<CMatingRecord>();
    copy->CopyFrom(*this);
    return copy.release();
}

void CMatingRecord::ClearTransient()
{
    // Through the change rule, so that a tracked copy keeps the flag's earlier value.
    SetFieldFlag(mating_fields::kHasAddedStudFeeRecord, FALSE);
}

void CMatingRecord::GetFlagFieldSet(int version, CIdArray& ids) const
{
    ids = MatingVersionFields(version).flags;
}

void CMatingRecord::GetTextFieldSet(int version, CIdArray& ids) const
{
    ids = MatingVersionFields(version).texts;
}

void CMatingRecord::GetDateFieldSet(int version, CIdArray& ids) const
{
    ids = MatingVersionFields(version).dates;
}

void CMatingRecord::GetCurrencyFieldSet(int version, CIdArray& ids) const
{
    ids = MatingVersionFields(version).currencies;
}

void CMatingRecord::GetLinkFieldSet(int version, CIdArray& ids) const
{
    ids = MatingVersionFields(version).links;
}

void CMatingRecord::GetCountFieldSet(int version, CIdArray& ids) const
{
    ids = MatingVersionFields(version).counts;
}
