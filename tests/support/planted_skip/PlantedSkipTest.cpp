// A planted test program for the list of skipped cases and for a missing tool: one case passes, one
// skips with its reason, one needs a program that no machine has (SkipList.cmake runs it).

#include "tests/support/NeededTools.h"

#include <gtest/gtest.h>

TEST(PlantedSkip, Passes)
{
    SUCCEED();
}

TEST(PlantedSkip, SkipsWithItsReason)
{
    GTEST_SKIP() << "its reason,\nin two lines";
}

TEST(PlantedSkip, NeedsAMissingTool)
{
    REQUIRE_TOOL("pellidor-planted-missing-tool");
    ADD_FAILURE() << "ran without its tool";
}
