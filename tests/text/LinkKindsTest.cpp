#include "text/LinkKinds.h"

#include <gtest/gtest.h>

TEST(LinkKinds, GroupsShowTheirOnlyKindOrTheFamilyTheyShare)
{
    struct Case
    {
        std::vector<int> kinds;
        int combined;
    };
    const Case cases[] = {
        {{}, 0},          {{42}, 42},         {{41, 41, 41}, 41}, {{100, 102}, 81}, {{81, 100, 101}, 81},
        {{104, 105}, 41}, {{40, 42, 40}, 41}, {{81, 40}, 0},      {{9, 17}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CombinedLinkKind(c.kinds), c.combined) << ::testing::PrintToString(c.kinds);
}

TEST(LinkKinds, KindsBorrowTheMenuPictureOfACommand)
{
    EXPECT_EQ(CommandForLinkKind(8), 33135u);
    EXPECT_EQ(CommandForLinkKind(46), CommandForLinkKind(8));
    EXPECT_EQ(CommandForLinkKind(122), 35263u); // the last kind of the table
    EXPECT_EQ(CommandForLinkKind(88), 33224u);
    EXPECT_EQ(CommandForLinkKind(0), 0u);
    EXPECT_EQ(CommandForLinkKind(7), 0u);
    EXPECT_EQ(CommandForLinkKind(123), 0u);
    EXPECT_EQ(CommandForLinkKind(0xFFFFFFFFu), 0u);
}
