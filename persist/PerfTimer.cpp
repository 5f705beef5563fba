/*
 * Reads the monotonic clock in nanoseconds, with two readings in a row at the start to measure
 * what a reading costs.
 */
#include "persist/PerfTimer.h"

#include <thread>
#include <time.h>

void CPerfTimer::Start()
{
    m_nFrequency = ReadFrequency();
    std::this_thread::yield();
    m_nStart = ReadCounter();
    m_nLatest = ReadCounter();
    m_nOverhead = m_nLatest - m_nStart;
}

LONGLONG CPerfTimer::ReadCounter()
{
    // CLOCK_MONOTONIC always exists on Linux: starting a timer never fails.
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // Widened before multiplying: 2 s and 5 ns give 2000000005.
    return LONGLONG(now.tv_sec) * 1000000000 + now.tv_nsec;
}

LONGLONG CPerfTimer::ReadFrequency()
{
    return 1000000000;
}
