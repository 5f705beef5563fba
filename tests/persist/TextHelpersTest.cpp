/*
 * Checks small text helpers: joining parts with a separator, finding and fetching entries of a
 * comma-separated list, scanning for a character outside a set, and writing dates. The list
 * helpers count entries from 0, and the searches return -1 when nothing is found.
 */
#include "persist/TextHelpers.h"

#include <gtest/gtest.h>

TEST(TextHelpers, AppendAddsTheSeparatorOnlyBetweenTwoParts)
{
    CString text;
    AppendWithComma(text, "Smith");
    EXPECT_EQ(text, "Smith");
    AppendWithComma(text, "John");
    EXPECT_EQ(text, "Smith, John");
    // An empty or null part adds nothing, not even its separator, so optional parts can be
    // appended without a check.
    AppendWithComma(text, "");
    AppendWithSpace(text, nullptr);
    EXPECT_EQ(text, "Smith, John");
    AppendWithSpace(text, "Jr");
    EXPECT_EQ(text, "Smith, John Jr");
    // A null separator joins the part directly to the text.
    AppendWithSeparator(text, "!", nullptr);
    EXPECT_EQ(text, "Smith, John Jr!");
}

TEST(TextHelpers, FindsCommaListEntriesIgnoringCase)
{
    const char* months = "January,February,March";
    const struct
    {
        const char* item;
        BOOL allowPrefix;
        // With allowPrefix the item may be the start of an entry, so "Ma" finds March at 2. It
        // does not work the other way: "Marching" is longer than the entry and finds nothing.
        int index;
    } cases[] = {
        {"march", FALSE, 2},   {"mar", FALSE, -1},     {"mar", TRUE, 2}, {"Ma", TRUE, 2},
        {"JANUARY", FALSE, 0}, {"Marching", TRUE, -1}, {"j", TRUE, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindCommaListItem(months, c.item, c.allowPrefix), c.index) << c.item;

    // An empty entry inside the list is an entry; one after a final comma is not.
    EXPECT_EQ(FindCommaListItem("a,,b", "", FALSE), 1);
    EXPECT_EQ(FindCommaListItem("a,b,", "", FALSE), -1);
    EXPECT_EQ(FindCommaListItem("", "a", TRUE), -1);
    // Case ignored beyond ASCII too.
    EXPECT_EQ(FindCommaListItem("Ao\xFBt,D\xE9"
                                "cembre",
                                "D\xC9"
                                "CEMBRE",
                                FALSE),
              1);
}

TEST(TextHelpers, GetsCommaListEntriesByIndex)
{
    EXPECT_EQ(GetCommaListItem("a,b", 0), "a");
    EXPECT_EQ(GetCommaListItem("a,b", 1), "b");
    // An index past the end or below 0 gives the same empty text as an empty entry, so the result
    // alone does not tell them apart.
    EXPECT_EQ(GetCommaListItem("a,b", 2), "");
    EXPECT_EQ(GetCommaListItem("a,,c", 1), "");
    EXPECT_EQ(GetCommaListItem("a,,c", 2), "c");
    EXPECT_EQ(GetCommaListItem("a,b", -1), "");
}

TEST(TextHelpers, FindFirstOfCharsFindsTheFirstCharacterOutsideTheSet)
{
    // The three characters in the set are passed over and the index of "1" is returned. With an
    // empty or null set the first character is already outside it, which gives 0.
    EXPECT_EQ(FindFirstOfChars("abc1", "abc"), 3);
    EXPECT_EQ(FindFirstOfChars("abc", "abc"), -1);
    EXPECT_EQ(FindFirstOfChars("", "abc"), -1);
    EXPECT_EQ(FindFirstOfChars(nullptr, "abc"), -1);
    EXPECT_EQ(FindFirstOfChars("abc", ""), 0);
    EXPECT_EQ(FindFirstOfChars("abc", nullptr), 0);
}

TEST(TextHelpers, DateTimeTextWritesTheAskedParts)
{
    std::tm when{};
    // std::tm counts years from 1900 and months from 0, so 2 is March.
    when.tm_year = 2026 - 1900;
    when.tm_mon = 2;
    when.tm_mday = 5;
    when.tm_wday = 4;
    when.tm_hour = 9;
    when.tm_min = 7;
    // 30 is 2 + 4 + 8 + 16: month, day, time and year, without the weekday that 1 adds. A
    // one-digit day is padded with a space, hours and minutes with a zero.
    EXPECT_EQ(DateTimeText(when, 30), "Mar  5 2026, 09:07");
    EXPECT_EQ(DateTimeText(when, 8), "09:07");
    EXPECT_EQ(DateTimeText(when, 1 | 2 | 4 | 8 | 16), "Thu Mar  5 2026, 09:07");
    EXPECT_EQ(DateTimeText(when, 16), "2026");
    when.tm_mday = 25;
    EXPECT_EQ(DateTimeText(when, 4), "25");
    // The current time is not known to the test, so it checks the length of a text such as
    // "09:07".
    EXPECT_EQ(CurrentDateTimeText(8).GetLength(), 5);
}
