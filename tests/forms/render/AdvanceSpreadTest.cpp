/*
 * Checks SpreadExtraWidth, which changes an array of character advances in place so that their sum
 * grows or shrinks by a given amount. A table of small cases pins exact results, and a longer run
 * of words shows that narrow spaces survive a squeeze.
 */
#include "forms/render/AdvanceSpread.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace {

struct SpreadCase
{
    const char* what;
    std::vector<int> advances;
    int extra;
    std::vector<int> spread;
};

} // namespace

TEST(AdvanceSpread, TheRunEndsAtItsEdgeAndANarrowerOneKeepsItsSpaces)
{
    // "Date Record" as a small font measures it: capitals 5, small letters 3 or 4, the space 2.
    const std::vector<int> words = {5, 3, 2, 3, 2, 5, 3, 3, 3, 4, 4};
    // The wider case adds 7 to three characters: 7 / 3 is 2 each, and the last takes 2 + 1. The
    // narrower one takes 5 from a width of 20, so each 8 gives 2 and the 4 gives 1.
    const SpreadCase cases[] = {
        {"nothing to spread", {4, 2, 4}, 0, {4, 2, 4}},
        {"wider: an even share each, the last takes what is left", {4, 2, 4}, 7, {6, 4, 7}},
        {"narrower: each gives in proportion to its width", {8, 4, 8}, -5, {6, 3, 6}},
        {"one character takes it all", {9}, -4, {5}},
        {"narrower than nothing stops at nothing", {3, 3}, -9, {0, 0}},
        {"a fifth narrower keeps a pixel of each space", words, -8, {4, 3, 1, 3, 1, 4, 3, 2, 2, 3, 3}},
    };
    for (const SpreadCase& c : cases) {
        std::vector<int> advances = c.advances;
        SpreadExtraWidth(advances.data(), int(advances.size()), c.extra);
        EXPECT_EQ(advances, c.spread) << c.what;
    }
}

TEST(AdvanceSpread, NoSpaceGoesToNothingWhenAWideFontIsSqueezedIntoItsRun)
{
    // Taken evenly, about a pixel from each character, the spaces of 1 pixel would be left with none.
    std::vector<int> advances;
    // Each word is 13 wide with a space of 1 after it, so six make 84. A fifth less is 16, which
    // leaves 68.
    for (int word = 0; word < 6; ++word) {
        advances.insert(advances.end(), {4, 3, 3, 3});
        advances.push_back(1);
    }
    const int total = std::accumulate(advances.begin(), advances.end(), 0);
    SpreadExtraWidth(advances.data(), int(advances.size()), -total / 5);
    EXPECT_EQ(std::accumulate(advances.begin(), advances.end(), 0), total - total / 5);
    for (size_t i = 4; i < advances.size(); i += 5)
        EXPECT_GE(advances[i], 0) << i;
    int spaceWidth = 0;
    for (size_t i = 4; i < advances.size(); i += 5)
        spaceWidth += advances[i];
    // The six spaces start with 6 pixels between them, and at most two may be lost.
    EXPECT_GE(spaceWidth, 4);
}
