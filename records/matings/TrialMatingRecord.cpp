#include "records/matings/TrialMatingRecord.h"

#include "records/matings/MatingSchema.h"
#include "records/matings/MatingVersions.h"
#include "records/matings/TrialMatingHook.h"

#include <memory>

IMPLEMENT_DYNCREATE(CTrialMatingRecord, CRecord)

namespace {

CTrialMatingRecord::CEntrySheetMaker& TrialMatingSheetMaker()
{
    static CTrialMatingRecord::CEntrySheetMaker maker = nullptr;
    return maker;
}

} // namespace

void CTrialMatingRecord::SetEntrySheetMaker(CEntrySheetMaker maker)
{
    TrialMatingSheetMaker() = maker;
}

CRecordEntryWindow* CTrialMatingRecord::OpenEntryDialog(BOOL newRecord, int entryFlags, LPCTSTR caption,
                                                        CWnd* pParent)
{
    CEntrySheetMaker maker = TrialMatingSheetMaker();
    return maker ? maker(*this, newRecord, entryFlags, caption, pParent) : nullptr;
}

CRegisterHook* CTrialMatingRecord::CreateRegisterHook(CRegister* pRegister) const
{
    return new CTrialMatingHook(pRegister);
}

CTrialMatingRecord::CTrialMatingRecord()
{
    m_pSchema = &TrialMatingSchema();
    SizeValueArrays();
}

CRecord* CTrialMatingRecord::Clone() const
{
    auto copy = std::make_unique<CTrialMatingRecord>();
    copy->CopyFrom(*this);
    return copy.release();
}

void CTrialMatingRecord::GetFlagFieldSet(int version, CIdArray& ids) const
{
    ids = TrialMatingVersionFields(version).flags;
}

void CTrialMatingRecord::GetTextFieldSet(int version, CIdArray& ids) const
{
    ids = TrialMatingVersionFields(version).texts;
}

void CTrialMatingRecord::GetDateFieldSet(int version, CIdArray& ids) const
{
    ids = TrialMatingVersionFields(version).dates;
}

void CTrialMatingRecord::GetCurrencyFieldSet(int version, CIdArray& ids) const
{
    ids = TrialMatingVersionFields(version).currencies;
}

void CTrialMatingRecord::GetLinkFieldSet(int version, CIdArray& ids) const
{
    ids = TrialMatingVersionFields(version).links;
}

void CTrialMatingRecord::GetCountFieldSet(int version, CIdArray& ids) const
{
    ids = TrialMatingVersionFields(version).counts;
}
