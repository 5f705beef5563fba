/*
 * Runs the kill loop on a small database in a scratch folder, passes on the failures it reports
 * and prints what the run measured.
 */
#include "tools/savekill/KillLoop.h"

#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <iostream>
#include <string>

namespace {

// A few kills of a small database; scripts/kill-during-save.sh runs the loop at full size.
TEST(KillLoop, AKilledSaveLeavesTheStateBeforeOrAfterIt)
{
    const CScratchFolder folder;
    CKillLoopOptions options;
    options.folder = folder.Path().ToUtf8();
    options.animals = 2000;
    options.kills = 4;
    const CKillLoopResult result = RunKillLoop(options);

    // ADD_FAILURE does not end the test, so the counts below are still printed.
    for (const std::string& failure : result.failures)
        ADD_FAILURE() << failure;
    EXPECT_EQ(result.kills, options.kills);
    // Each kill must be counted under one of the two states: with 4 kills, 3 before leaves 1
    // after.
    EXPECT_EQ(result.before + result.after, result.kills);
    std::cout << "kill loop: " << result.kills << " kills, " << result.before << " before, " << result.after
              << " after; save " << result.saveSeconds << " s, " << result.saveChanges << " changes\n";
    for (int landing = 0; landing < kKillLandingCount; ++landing)
        std::cout << "  killed " << KillLandingName(landing) << ": " << result.landed[landing] << "\n";
}

} // namespace
