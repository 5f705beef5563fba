#pragma once
// Test helper: the programs a test runs beside the code under test (xmllint, pdftoppm, python3 ...).
// scripts/setup.sh installs every one. Where a program is missing the test cannot check anything, so it
// skips, naming what is missing, and ./test lists it at the end of the run; under continuous
// integration (CI=true), whose machine that script set up, a missing program is a fault of the set-up
// and the test fails. A program that is there but fails is the test's failure, never a reason to skip.

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include <unistd.h>

// Whether the run promises every program a test needs (CI=true, as continuous integration sets it).
inline bool EveryToolIsPromised()
{
    const char* ci = std::getenv("CI");
    return ci && std::string_view(ci) == "true";
}

// The program's path on PATH, where the shell and QProcess look for it; empty when it is not there.
inline std::string FindTool(std::string_view name)
{
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        if (folder.empty()) continue;
        const std::string candidate = folder + "/" + std::string(name);
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return std::string();
}

// Ends the test when something it needs from the machine is missing: a skip with `reason`, or under
// CI=true a failure with it.
#define SKIP_OR_FAIL_IN_CI(reason)                                                                           \
    do {                                                                                                     \
        if (EveryToolIsPromised()) FAIL() << (reason) << " (CI=true: scripts/setup.sh installs it)";         \
        GTEST_SKIP() << (reason);                                                                            \
    } while (false)

// Ends the test, as above, when the program `name` (a string literal) is not installed.
#define REQUIRE_TOOL(name)                                                                                   \
    do {                                                                                                     \
        if (FindTool(name).empty()) SKIP_OR_FAIL_IN_CI(name " is not installed");                            \
    } while (false)
