/*
 * Checks text comparison and matching through tables of cases, where each row gives two texts, a
 * number made of combined flags and the expected outcome. CompareTextEx and CompareTextN order
 * texts, from either end, and MatchTextEx looks for a pattern in one. Null pointers take part as
 * empty texts.
 */
#include "persist/TextCompare.h"

#include <gtest/gtest.h>

namespace {

// Reduces a comparison to -1, 0 or 1, since the tests rely on the sign of the result and not on
// its size.
int Sign(int value)
{
    return value < 0 ? -1 : value > 0 ? 1 : 0;
}

} // namespace

TEST(CompareTextEx, EmptyTextsSortFirstOrWithFlag2Last)
{
    struct Case
    {
        LPCTSTR a;
        LPCTSTR b;
        int flags;
        int sign;
    };
    // Flag 2 moves empty texts to the end, so 10, which is 8 + 2, turns the result of flag 8
    // round. With 31 all five flags are set, and two empty texts are still equal.
    const Case cases[] = {
        {"", "a", 0, -1},         {"", "a", 2, 1},  {"a", "", 0, 1}, {"a", "", 2, -1},
        {nullptr, "a", 0, -1},    {"", "", 0, 0},   {"", "", 2, 0},  {"", "", 31, 0},
        {nullptr, nullptr, 4, 0}, {"", "a", 4, 0}, // within a's length (none) both are empty
        {"", "a", 8, -1},         {"", "a", 10, 1},
    };
    // A null pointer is shown as "(null)" because it must not be streamed as text.
    for (const Case& c : cases)
        EXPECT_EQ(Sign(CompareTextEx(c.a, c.b, c.flags)), c.sign)
            << (c.a ? c.a : "(null)") << " / " << (c.b ? c.b : "(null)") << " flags " << c.flags;
}

TEST(CompareTextEx, PrefixEndAndCaseFlags)
{
    struct Case
    {
        LPCTSTR a;
        LPCTSTR b;
        int flags;
        int sign;
    };
    // Flag 1 ignores case and also accents, 4 limits the comparison to a's length, 8 to b's, and
    // 16 compares from the ends. 12 is 4 + 8, so "Goldfinch" and "Gold" are compared over four
    // characters. The literals are split after \xC9 because the "c" that follows would be read as
    // another hex digit.
    const Case cases[] = {
        {"Gold", "Goldfinch", 4, 0},  // only as many characters as a has
        {"Gold", "Goldfinch", 8, -1}, // as many as b has: a runs out first
        {"Goldfinch", "Gold", 12, 0}, // the shorter length
        {"Gold", "Goldfinch", 0, -1},
        {"gold", "Goldfinch", 5, 0},
        {"Smith", "smith", 16, -1}, // from the ends, case kept: S is below s
        {"Smith", "smith", 17, 0},
        {"son", "Johnson", 17, -1}, // equal endings: the shorter first
        {"\xC9"
         "clair",
         "eclair", 0, -1},
        {"\xC9"
         "clair",
         "eclair", 1, 0},
        {"Jansson", "Hansson", 16 | 4 | 8, 1}, // all seven characters from the end
    };
    for (const Case& c : cases)
        EXPECT_EQ(Sign(CompareTextEx(c.a, c.b, c.flags)), c.sign)
            << c.a << " / " << c.b << " flags " << c.flags;
}

TEST(CompareTextN, ComparesAtMostNCharacters)
{
    // Counted from the end, the six characters "ansson" are equal; the seventh, J against H, is
    // not reached.
    EXPECT_EQ(CompareTextN("Jansson", "Hansson", 6, 16), 0);
    EXPECT_EQ(CompareTextN("abc", "abd", 2, 0), 0);
    EXPECT_LT(CompareTextN("abc", "abd", 3, 0), 0);
    EXPECT_EQ(CompareTextN("abc", "xyz", 0, 0), 0);
}

TEST(MatchTextEx, WholePrefixSuffixAnywhereWithAndWithoutCase)
{
    struct Case
    {
        LPCTSTR text;
        LPCTSTR pattern;
        int mode;
        BOOL match;
    };
    // The low two bits choose the place: 0 the whole text, 1 its start, 2 its end, 3 anywhere.
    // Adding 4 ignores case and accents. An empty pattern matches an empty text but is not found
    // in "x".
    const Case cases[] = {
        {"Cinnamon", "NAM", 3 | 4, TRUE},
        {"Cinnamon", "NAM", 3, FALSE},
        {"Cinnamon", "nam", 3, TRUE},
        {"Cinnamon", "cinnamon", 0, FALSE},
        {"Cinnamon", "cinnamon", 4, TRUE},
        {"Cinnamon", "Cinna", 0, FALSE},
        {"Cinnamon", "cinn", 1 | 4, TRUE},
        {"Cinnamon", "inn", 1, FALSE},
        {"Cinnamon", "MON", 2 | 4, TRUE},
        {"Cinnamon", "mon", 2, TRUE},
        {"Cinnamon", "mo", 2, FALSE},
        {"Cr\xE8me", "CREME", 4, TRUE},
        {"", "", 0, TRUE},
        {"x", "", 3, FALSE},
        {nullptr, nullptr, 1, TRUE},
        {"ab", "abc", 3, FALSE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MatchTextEx(c.text, c.pattern, c.mode), c.match)
            << (c.text ? c.text : "(null)") << " / " << (c.pattern ? c.pattern : "(null)") << " mode "
            << c.mode;
}
