/*
 * Checks that WrapText puts its two marker characters around a string, and that the extended set
 * of name characters starts with the plain set.
 */
#include "forms/WrapText.h"

#include "text/NameCharacters.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(WrapText, MarkersGoAroundTheTextAndZeroAddsNothing)
{
    // A null text counts as empty.
    const struct
    {
        char open;
        const char* text;
        char close;
        const char* wrapped;
    } cases[] = {
        {'<', "Name", '>', "<Name>"},
        {0, "Name", '>', "Name>"},
        {'<', "", '>', "<>"},
        {'<', nullptr, 0, "<"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(WrapText(c.open, c.text, c.close), c.wrapped) << c.wrapped;
}

TEST(NameCharacters, TheExtendedSetAddsPunctuationToThePlainOne)
{
    // Equal over the plain set's length means it is a prefix, so the next check can skip it.
    EXPECT_EQ(std::strncmp(kExtendedNameCharacters, kNameCharacters, std::strlen(kNameCharacters)), 0);
    EXPECT_STREQ(kExtendedNameCharacters + std::strlen(kNameCharacters), ",;&$*()@+#/'%");
    EXPECT_EQ(std::strchr(kNameCharacters, ','), nullptr);
}

} // namespace
