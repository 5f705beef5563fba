// Days written as weeks and days.

#include "values/PeriodText.h"

#include <gtest/gtest.h>

TEST(PeriodText, DaysAreWrittenAsWeeksAndTheDaysLeftOver)
{
    // A part that is zero is left out, so 14 gives "2 weeks" and 23, or 21 + 2, gives both parts.
    // Negative counts read as "0 days".
    const struct
    {
        int days;
        const char* text;
    } cases[] = {
        {-5, "0 days"},       {0, "0 days"},          {1, "1 day"},    {3, "3 days"},           {7, "1 week"},
        {8, "1 week, 1 day"}, {10, "1 week, 3 days"}, {14, "2 weeks"}, {23, "3 weeks, 2 days"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(FormatDaysAsWeeks(c.days), c.text) << c.days;
}
