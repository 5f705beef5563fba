#include "tools/savekill/KillLoop.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <unistd.h>

namespace {

// A few kills of a small database; scripts/kill-during-save.sh runs the loop at full size.
TEST(KillLoop, AKilledSaveLeavesTheStateBeforeOrAfterIt)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("pellidor-savekill-test-" + std::to_string(::getpid()));
    CKillLoopOptions options;
    options.folder = folder.string();
    options.animals = 2000;
    options.kills = 4;
    const CKillLoopResult result = RunKillLoop(options);
    std::filesystem::remove_all(folder);

    for (const std::string& failure : result.failures)
        ADD_FAILURE() << failure;
    EXPECT_EQ(result.kills, options.kills);
    EXPECT_EQ(result.before + result.after, result.kills);
    std::cout << "kill loop: " << result.kills << " kills, " << result.before << " before, " << result.after
              << " after (" << result.lateKills << " after the save had ended); save " << result.saveSeconds
              << " s\n";
}

} // namespace
