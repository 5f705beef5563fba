// What an appointment derives from its other fields: whether it has taken place, its repeat period in
// words and its colour in the record list.

#include "persist/PreferenceValues.h"
#include "records/diary/AppointmentRecord.h"
#include "records/diary/AppointmentMoments.h"
#include "records/diary/DiaryFields.h"
#include "store/registers/Register.h"

using namespace diary_fields;

namespace {

constexpr int kMinutesPerHour = 60;
constexpr int kMinutesPerDay = 1440;
// The colour preference's value for "no colour of its own".
constexpr COLORREF kNoOwnColour = 0xFF000000;

} // namespace

void CAppointmentRecord::UpdateDerivedFields(int /*transactionMode*/)
{
    UpdateTakenPlace();
}

void CAppointmentRecord::RefreshDerivedFields()
{
    UpdateTakenPlace();
}

void CAppointmentRecord::UpdateTakenPlace()
{
    if (IsFieldEmpty(kDate, CFieldType::kCurrentValues) || IsFieldEmpty(kTime, CFieldType::kCurrentValues))
        return;
    const BOOL past = IsMomentDue(ReadMoment(*this, kDate, kTime));
    // Written only when it changes, so that an unchanged flag leaves no earlier value behind.
    if (IsFieldEmpty(kTakenPlace, CFieldType::kCurrentValues) ||
        GetFieldInt(kTakenPlace, 0, CFieldType::kCurrentValues) != past)
        SetFieldFlag(kTakenPlace, past);
}

CString CAppointmentRecord::GetComputedFieldValue(LPCTSTR name, LPCTSTR arguments, int options)
{
    if (!name || CString(name).CompareNoCase("PrettyRepeatPeriod") != 0)
        return CRecord::GetComputedFieldValue(name, arguments, options);
    return DescribeRepeatPeriod(GetFieldInt(kRepeatPeriod, 0, CFieldType::kCurrentValues));
}

CString DescribeRepeatPeriod(int minutes)
{
    CString text;
    if (minutes <= 0)
        text = "not set";
    else if (minutes % kMinutesPerDay == 0)
        text.Format("%d day(s)", minutes / kMinutesPerDay);
    else if (minutes % kMinutesPerHour != 0)
        text.Format("%d minute(s)", minutes);
    else
        text.Format("%d hour(s)", minutes / kMinutesPerHour);
    return text;
}

void CAppointmentRecord::GetEntryColours(CRegister& reg, int r, BOOL selected, COLORREF& textColour,
                                         COLORREF& /*backColour*/) const
{
    // The selected row keeps the selection's own text colour: blue on the blue bar could not be read.
    if (selected || r == CRegister::kNoRecord || NotDoneApptEntColour == kNoOwnColour) return;
    CRecord* record = reg.GetRecord(r);
    if (record && record->GetFieldInt(kDone, 0, CFieldType::kCurrentValues) == 0)
        textColour = NotDoneApptEntColour;
}
