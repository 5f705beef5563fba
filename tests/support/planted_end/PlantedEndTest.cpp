// A test program that ends badly on purpose, as PELLIDOR_PLANTED_END says ("signal": a crash; "hang": a
// wait for ever), so that EndReports.cmake can check what the test programs' main says about it.

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

// The name reported is the running test's, not the first one's.
TEST(PlantedEnd, PassesBeforeTheOneThatEnds) {}

TEST(PlantedEnd, EndsAsTold)
{
    const char* how = std::getenv("PELLIDOR_PLANTED_END");
    const std::string end = how ? how : "";
    std::printf("about to end by: %s", end.c_str());
    if (end == "signal") std::raise(SIGSEGV);
    if (end == "hang")
        for (;;)
            pause();
}
