// The private user moved into the folder a run names (PELLIDOR_TEST_USERS, here one named with accented
// letters), as the test programs' main does before the first test: its folders made there, the runtime
// folder open to the user alone, and the environment naming them; what lies outside the build folder
// (the fonts' file, the test's sources) stays where it is.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

std::string Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "(not set)";
}

TEST(PrivateUserInside, ItsFoldersAreMadeInTheFolderAskedForAndNamedThere)
{
    namespace fs = std::filesystem;
    const std::string user = Variable("PELLIDOR_MOVED_USER");
    const struct
    {
        const char* variable;
        std::string value;
    } cases[] = {
        {"HOME", user + "/home"},
        {"XDG_CONFIG_HOME", user + "/config"},
        {"XDG_DATA_HOME", user + "/data"},
        {"XDG_CACHE_HOME", user + "/cache"},
        {"XDG_STATE_HOME", user + "/state"},
        {"XDG_RUNTIME_DIR", user + "/runtime"},
        {"CUPS_SERVER", user + "/cups/cups.sock"},
        {"CUPS_SERVERROOT", user + "/cups"},
        {"PELLIDOR_CONFIG_HOME", Variable("PELLIDOR_MOVED_CONFIG")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Variable(c.variable), c.value) << c.variable;
    EXPECT_TRUE(fs::is_directory(user + "/home"));
    EXPECT_TRUE(fs::is_directory(user + "/cups"));
    ASSERT_TRUE(fs::is_directory(user + "/runtime"));
    EXPECT_EQ(fs::status(user + "/runtime").permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_EQ(Variable("FONTCONFIG_FILE"), Variable("PELLIDOR_TEST_DATA") + "/fonts.conf");
}

} // namespace
