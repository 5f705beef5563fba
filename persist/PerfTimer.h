#pragma once
// CPerfTimer: measures elapsed time in counts of a monotonic clock, for code that times itself (the
// pedigree linkage analysis reports its time in milliseconds). The clock never goes back and does not
// follow changes of the wall-clock time.

#include "platform/base/Types.h"

class CPerfTimer
{
public:
    // Starts the timer: gives up the rest of the time slice, so that the readings are not split by a
    // switch to another thread, then reads the counter twice and keeps the cost of one reading.
    void Start();

    // The counter now, in counts of ReadFrequency a second.
    static LONGLONG ReadCounter();
    // Counts a second.
    static LONGLONG ReadFrequency();

    LONGLONG m_nStart = 0;     // the counter when the timer started
    LONGLONG m_nLatest = 0;    // the counter at the latest reading
    LONGLONG m_nFrequency = 0; // counts a second
    LONGLONG m_nOverhead = 0;  // what one reading of the counter itself costs, in counts
};
