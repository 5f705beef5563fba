// pellidor_savekill [--animals N] [--kills K] [--seed S] FOLDER
// Kills a saving process K times at random moments of its save of a generated database of N animals
// in FOLDER (made, with the database, when missing) and prints how each kill left the database.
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
    std::printf("save of %d animals: %.3f s\n", options.animals, result.saveSeconds);
    std::printf("kills %d: state before the save %d, after it %d (of which %d killed after the save "
                "ended), failures %zu\n",
                result.kills, result.before, result.after, result.lateKills, result.failures.size());
    for (const std::string& failure : result.failures)
        std::printf("FAILED %s\n", failure.c_str());
    return result.failures.empty() && result.kills == options.kills ? 0 : 1;
}
