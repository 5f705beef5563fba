// The test user's print system client and runtime folder are its own: a default printer the machine
// sets (lpoptions -d writes it to the print system's folder of settings) would otherwise change what
// the printing tests find, and a runtime folder shared with the desktop session would let its sockets in.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

TEST(TestUser, ThePrintSystemClientReadsTheTestUsersSettingsAlone)
{
    const std::filesystem::path home = Variable("HOME");
    const std::filesystem::path root = Variable("CUPS_SERVERROOT");
    ASSERT_FALSE(root.empty()) << "CUPS_SERVERROOT is not set: the client reads the machine's /etc/cups";
    EXPECT_EQ(home.parent_path(), root.parent_path()) << root;
    for (const char* file : {"lpoptions", "client.conf"})
        EXPECT_FALSE(std::filesystem::exists(root / file)) << file;
}

TEST(TestUser, TheRuntimeFolderIsTheTestUsersOwnAndOpenToNobodyElse)
{
    const std::filesystem::path home = Variable("HOME");
    const std::string runtime = Variable("XDG_RUNTIME_DIR");
    ASSERT_FALSE(runtime.empty()) << "XDG_RUNTIME_DIR is not set";
    EXPECT_EQ(home.parent_path(), std::filesystem::path(runtime).parent_path()) << runtime;
    struct stat info;
    ASSERT_EQ(0, ::stat(runtime.c_str(), &info)) << runtime;
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_uid, ::getuid());
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

} // namespace
