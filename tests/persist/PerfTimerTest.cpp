#include "persist/PerfTimer.h"

#include <gtest/gtest.h>

TEST(PerfTimer, StartsOnTheMonotonicClockWithoutFailing)
{
    CPerfTimer timer;
    timer.Start();
    EXPECT_EQ(timer.m_nFrequency, 1000000000);
    EXPECT_LE(timer.m_nStart, timer.m_nLatest);
    EXPECT_EQ(timer.m_nOverhead, timer.m_nLatest - timer.m_nStart);
    // Later readings never go back, whatever happens to the wall clock.
    LONGLONG previous = timer.m_nLatest;
    for (int i = 0; i < 1000; ++i) {
        const LONGLONG now = CPerfTimer::ReadCounter();
        ASSERT_GE(now, previous);
        previous = now;
    }
}
