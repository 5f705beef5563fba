/*
 * Ties the appointment record to the shared record machinery. Construction attaches the
 * appointment schema, and the field-set getters answer from one table of stored versions. Work
 * that belongs elsewhere is handed on: the entry window to an installed function, which all
 * appointments share, and the scheduled check to the diary scan.
 */
#include "records/diary/AppointmentRecord.h"

#include "records/diary/AppointmentScan.h"
#include "records/diary/DiarySchema.h"
#include "records/diary/DiaryVersions.h"

#include <memory>

IMPLEMENT_DYNCREATE(CAppointmentRecord, CRecord)

CAppointmentRecord::CAppointmentRecord()
{
    // The schema is attached before the arrays are sized, so that the sizing finds it in place.
    m_pSchema = &AppointmentSchema();
    SizeValueArrays();
}

CRecord* CAppointmentRecord::Clone() const
{
    // Held by the smart pointer until the copying is over, so a throwing CopyFrom leaks nothing;
    // release then makes the caller the owner.
    auto copy = std::make_unique<CAppointmentRecord>();
    copy->CopyFrom(*this);
    return copy.release();
}

namespace {

CAppointmentRecord::CEntryWindowMaker g_appointmentEntryMaker = nullptr;

} // namespace

void CAppointmentRecord::SetEntryWindowMaker(CEntryWindowMaker maker)
{
    g_appointmentEntryMaker = maker;
}

CRecordEntryWindow* CAppointmentRecord::OpenEntryDialog(BOOL newRecord, int entryFlags, LPCTSTR caption,
                                                        CWnd* pParent)
{
    // With no maker installed the answer is null, so callers must be ready for no window.
    return g_appointmentEntryMaker ? g_appointmentEntryMaker(*this, newRecord, entryFlags, caption, pParent)
                                   : nullptr;
}

int CAppointmentRecord::RunScheduledChecks(CRegister* pRegister, int /*argument*/)
{
    if (pRegister) RunAppointmentScan(*pRegister);
    return 0;
}

void CAppointmentRecord::GetFlagFieldSet(int version, CIdArray& ids) const
{
    // Assignment replaces whatever the caller's array held, as in the getters below.
    ids = AppointmentVersionFields(version).flags;
}

void CAppointmentRecord::GetTextFieldSet(int version, CIdArray& ids) const
{
    ids = AppointmentVersionFields(version).texts;
}

void CAppointmentRecord::GetDateFieldSet(int version, CIdArray& ids) const
{
    ids = AppointmentVersionFields(version).dates;
}

void CAppointmentRecord::GetTimeFieldSet(int version, CIdArray& ids) const
{
    ids = AppointmentVersionFields(version).times;
}

void CAppointmentRecord::GetCurrencyFieldSet(int version, CIdArray& ids) const
{
    ids = AppointmentVersionFields(version).currencies;
}

void CAppointmentRecord::GetLinkFieldSet(int version, CIdArray& ids) const
{
    ids = AppointmentVersionFields(version).links;
}

void CAppointmentRecord::GetCountFieldSet(int version, CIdArray& ids) const
{
    ids = AppointmentVersionFields(version).counts;
}
