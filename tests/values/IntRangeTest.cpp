/*
 * Checks whole numbers limited to 1 to 10, which are clamped when shown but reported when typed;
 * NO_INT_VALUE and an empty text stand for each other.
 */
#include "values/IntRange.h"

#include <gtest/gtest.h>

namespace {

TEST(IntRange, ShowsTheClampedValueOrNothing)
{
    // The variable itself is clamped along with the text. NO_INT_VALUE has to be handled before
    // the limits, or it would turn into one of them.
    int value = 15;
    EXPECT_EQ(IntRangeToText(value, 1, 10), "10");
    EXPECT_EQ(value, 10);
    value = -3;
    EXPECT_EQ(IntRangeToText(value, 1, 10), "1");
    EXPECT_EQ(value, 1);
    value = NO_INT_VALUE;
    EXPECT_EQ(IntRangeToText(value, 1, 10), "");
    EXPECT_EQ(value, NO_INT_VALUE);
}

TEST(IntRange, ChecksTypedTextsInOrder)
{
    // A number outside the limits is stored although the call fails, so 11 replaces 42; text that
    // is no number leaves 42. INTRANGE_NO_CHECKS makes each of its rows succeed, even with
    // INTRANGE_REQUIRED.
    const struct
    {
        const char* text;
        int flags;
        BOOL ok;
        int value;
        const char* error;
    } cases[] = {
        {"7", 0, TRUE, 7, ""},
        {" 7 ", 0, TRUE, 7, ""},
        {"abc", 0, FALSE, 42, "A number is expected here"},
        {"1 0", 0, FALSE, 42, "A number is expected here"},
        {"+5", 0, FALSE, 42, "A number is expected here"},
        {"99999999999", 0, FALSE, 42, "A number is expected here"},
        {"11", 0, FALSE, 11, "The maximum value you may enter here is 10"},
        {"0", 0, FALSE, 0, "The minimum value you may enter here is 1"},
        {"", 0, TRUE, NO_INT_VALUE, ""},
        {"  ", INTRANGE_REQUIRED, FALSE, 42, "A number is expected here"},
        {"", INTRANGE_REQUIRED | INTRANGE_NO_CHECKS, TRUE, NO_INT_VALUE, ""},
        {"11", INTRANGE_NO_CHECKS, TRUE, 11, ""},
        {"abc", INTRANGE_NO_CHECKS, TRUE, 42, ""},
    };
    for (const auto& c : cases) {
        int value = 42;
        CString error;
        EXPECT_EQ(IntRangeFromText(c.text, value, 1, 10, c.flags, &error), c.ok) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

} // namespace
