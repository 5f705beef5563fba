// The texts of time-of-day values: shown, typed, imported and printed, on the clock of the preferences.

#include "persist/ObjectOwnerArray.h"
#include "persist/PreferenceValues.h"
#include "store/schema/TimeField.h"

#include <memory>

// Turns times into text and typed text back into times, following the clock preference. GetText
// checks the empty flag itself, while the other writers pass the minutes straight to FormatTime,
// as NO_TIME for an empty value. The canonical text uses the 24-hour clock whatever the
// preference.
void CTimeFieldType::GetText(CString& text, const CRecordSchema& schema) const
{
    text = m_bEmpty ? CString() : FormatTime(m_nMinutes, Use24HourClock);
}

void CTimeFieldType::GetEntryText(CString& text, const CRecordSchema& schema) const
{
    text = FormatTime(m_nMinutes, Use24HourClock);
}

int CTimeFieldType::ParseText(const CRecordSchema& schema, LPCTSTR text, LPCTSTR format,
                              CObjectOwnerArray& values) const
{
    values.DeleteAll();
    int minutes = NO_TIME;
    // An empty text skips the parser and keeps NO_TIME, which SetMinutes turns into an empty
    // value. On failure the array stays empty.
    if (text && *text && !ParseTime(text, minutes, Use24HourClock)) return 0;
    auto value = std::make_unique<CTimeFieldType>();
    value->m_nFieldId = m_nFieldId;
    value->SetMinutes(minutes);
    values.Add(value.release());
    return 1;
}

void CTimeFieldType::GetOutputText(CString& text, const CRecordSchema& schema, int recordNumber,
                                   const CStringArray& options, int mode) const
{
    text = FormatTime(m_nMinutes, Use24HourClock);
}

void CTimeFieldType::GetCanonicalText(CString& text) const
{
    text = FormatTime(m_nMinutes, TRUE);
}
