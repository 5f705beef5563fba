// pellidor_savekill [--animals N] [--kills K] [--seed S] FOLDER
// Kills a saving process K times inside its save of a generated database of N animals in FOLDER (made,
// with the database, when missing) and prints how each kill left the database and where it fell.
// Exit status 0 only when every check held.

#include "tools/savekill/KillLoop.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
    CKillLoopOptions options;
    const char* folder = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--animals") == 0 && i + 1 < argc)
            options.animals = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--kills") == 0 && i + 1 < argc)
            options.kills = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc)
            options.seed = std::uint32_t(std::strtoul(argv[++i], nullptr, 10));
        else if (argv[i][0] != '-' && !folder)
            folder = argv[i];
        else
            folder = nullptr, argc = 0;
    }
    if (!folder || options.animals < 100 || options.kills < 1) {
        std::fprintf(stderr, "usage: pellidor_savekill [--animals N] [--kills K] [--seed S] FOLDER\n");
        return 2;
    }
    options.folder = folder;
    options.progress = [](const std::string& line) {
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    };
    const CKillLoopResult result = RunKillLoop(options);
    std::printf("save of %d animals: %.3f s, %d changes to the disk\n", options.animals, result.saveSeconds,
                result.saveChanges);
    std::printf("kills %d: state before the save %d, after it %d, failures %zu\n", result.kills,
                result.before, result.after, result.failures.size());
    for (int landing = 0; landing < kKillLandingCount; ++landing)
        std::printf("  killed %s: %d\n", KillLandingName(landing), result.landed[landing]);
    for (const std::string& failure : result.failures)
        std::printf("FAILED %s\n", failure.c_str());
    return result.failures.empty() && result.kills == options.kills ? 0 : 1;
}
