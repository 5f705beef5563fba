/*
 * Checks that a set of shares is accepted only if each lies between 1 and 100 and they add up to
 * 100, the range being tested before the total. The result is an empty text on success and
 * otherwise a message.
 */
#include "values/PercentagesTotal.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<CFixedDecimal> Values(std::initializer_list<const char*> texts)
{
    std::vector<CFixedDecimal> values;
    for (const char* text : texts) {
        CFixedDecimal value;
        EXPECT_TRUE(value.Parse(text)) << text;
        values.push_back(value);
    }
    return values;
}

// Both messages are built around the words "share" and "shares" that the calls below pass in.
const char kOutOfRange[] = "All shares should be positive amounts between 1 and 100";
const char kNotHundred[] =
    "The shares given here must add up to 100.\n(each share is expressed as a percentage of "
    "the total share available)";

TEST(PercentagesTotal, ChecksRangeThenTotal)
{
    // Copied out of the temporary list, because the rows keep its address.
    const CFixedDecimal forty = Values({"40"})[0];
    const struct
    {
        std::vector<CFixedDecimal> values;
        // Null when there is no extra value. Otherwise it joins the total: 30 + 30 + 40 is 100,
        // but 50 + 50 + 40 is not.
        const CFixedDecimal* extra;
        const char* expected;
    } cases[] = {
        {Values({"30", "30"}), &forty, ""},
        {Values({"30", "30"}), nullptr, kNotHundred},
        {Values({"0", "50", "50"}), nullptr, kOutOfRange},
        {Values({"33.333", "33.333", "33.334"}), nullptr, ""},
        {Values({"100"}), nullptr, ""},
        {Values({"1", "99"}), nullptr, ""},
        {Values({"0.999", "99.001"}), nullptr, kOutOfRange},
        {Values({"100.001"}), nullptr, kOutOfRange},
        {Values({"60", "60"}), nullptr, kNotHundred},
        {Values({"50", "50"}), &forty, kNotHundred},
        {Values({"60"}), &forty, ""},
        {Values({"-10", "110"}), nullptr, kOutOfRange},
        {{}, nullptr, kNotHundred},
    };
    // Rows such as -10 and 110 add up to 100 and still get the range message. An empty list has
    // nothing out of range, so its total of 0 is reported.
    for (const auto& c : cases)
        EXPECT_EQ(CheckPercentagesTotal(int(c.values.size()), c.values.data(), c.extra, "share", "shares"),
                  c.expected)
            << c.values.size();
}

TEST(PercentagesTotal, TheExtraValueIsCheckedLast)
{
    const std::vector<CFixedDecimal> values = Values({"100"});
    const CFixedDecimal zero = Values({"0"})[0];
    EXPECT_EQ(CheckPercentagesTotal(1, values.data(), &zero, "share", "shares"), kOutOfRange);
}

} // namespace
