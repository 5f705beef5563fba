#pragma once
// CDateTime: a date and a time of day together, as appointments hold them: minutes are added across
// midnight into the date, and the moment is compared with the present.

#include "values/PartialDate.h"
#include "values/TimeOfDayValue.h"

class CDateTime
{
public:
    // Moves by `minutes` (negative: back), carrying whole days into the date, whose missing day or
    // month becomes 1. Nothing changes for 0.
    void AddMinutes(int minutes);
    // TRUE when the date and time are not later than now. A month or day missing on either side makes
    // the dates count as equal from that part on, and the times decide.
    BOOL IsAtOrBeforeNow() const;

    CTimeOfDay m_time;
    CPartialDate m_date;
};
