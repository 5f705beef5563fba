/*
 * Checks how start parameters become flags, a shell command and a file name, and how a relative
 * name is completed with the start folder. Parse fills a fresh result for each call, but the
 * Windows version level is a global that the parser sets, so the fixture puts it back around each
 * test. Without a file the shell command is FileNew; a file name turns it into FileOpen, or
 * FilePrint with the print switch.
 */
#include "app/ProgramCommandLine.h"
#include "text/WindowsVersion.h"

#include <gtest/gtest.h>

namespace {

// Parses a command line with the level set to 7 beforehand, and gives the level back afterwards.
class ProgramCommandLineTest : public ::testing::Test
{
protected:
    void SetUp() override { WindowsVersionLevel = 7; }
    void TearDown() override { WindowsVersionLevel = 7; }

    CProgramCommandLine Parse(std::vector<CString> params)
    {
        CProgramCommandLine line;
        ParseCommandLine(params, line);
        return line;
    }
};

TEST_F(ProgramCommandLineTest, InstallIsASwitchWhateverItsCaseButAFileNameWithoutOne)
{
    for (const char* param : {"/INSTALL", "-Install", "/install"}) {
        const CProgramCommandLine line = Parse({param});
        EXPECT_TRUE(line.m_bInstall) << param;
        EXPECT_EQ(line.m_nShellCommand, CCommandLineInfo::FileNew) << param;
    }
    const CProgramCommandLine plain = Parse({"install"});
    EXPECT_FALSE(plain.m_bInstall);
    EXPECT_EQ(plain.m_nShellCommand, CCommandLineInfo::FileOpen);
    EXPECT_EQ(plain.m_strFileName, CString("install"));
}

TEST_F(ProgramCommandLineTest, WinverSetsALevelFromOneToSevenAndOpensNoFile)
{
    struct Case
    {
        const char* param;
        int level;
    };
    // Only levels 1 to 7 are taken, and a space before the digit does no harm. 0, 8, a letter or
    // nothing leave the level at 7, yet the parameter still counts as a switch and never as a file
    // name.
    for (const Case& c :
         {Case{"/winver=5", 5}, Case{"/winver= 3", 3}, Case{"-WINVER=1", 1}, Case{"/winver=0", 7},
          Case{"/winver=8", 7}, Case{"/winver=x", 7}, Case{"/winver=", 7}}) {
        // SetUp runs once for the whole loop, so without this the 1 set by "-WINVER=1" would still
        // stand when "/winver=0" is checked.
        WindowsVersionLevel = 7;
        const CProgramCommandLine line = Parse({c.param});
        EXPECT_EQ(WindowsVersionLevel, c.level) << c.param;
        EXPECT_EQ(line.m_nShellCommand, CCommandLineInfo::FileNew) << c.param;
        EXPECT_TRUE(line.m_strFileName.IsEmpty()) << c.param;
    }
}

TEST_F(ProgramCommandLineTest, DisableCheckStaysSetWhenAFileFollows)
{
    // The file stands between the switches, so neither it nor the switch after it may clear what
    // was read before.
    const CProgramCommandLine line = Parse({"/disablecheck", "herd.vdb", "-resetprinters"});
    EXPECT_TRUE(line.m_bDisableCheck);
    EXPECT_TRUE(line.m_bResetPrinters);
    EXPECT_EQ(line.m_strFileName, CString("herd.vdb"));
    EXPECT_EQ(line.m_nShellCommand, CCommandLineInfo::FileOpen);
}

TEST_F(ProgramCommandLineTest, AnAbsolutePathIsAFileNotASwitch)
{
    // A leading slash also marks a switch, so the parser has to tell a path from one. "/tmp" after
    // it does not replace the file already named.
    const CProgramCommandLine line = Parse({"/home/breeder/Herd.vdb", "/tmp"});
    EXPECT_EQ(line.m_strFileName, CString("/home/breeder/Herd.vdb"));
    EXPECT_EQ(line.m_nShellCommand, CCommandLineInfo::FileOpen);
}

TEST_F(ProgramCommandLineTest, PrintSwitchPrintsTheFileNamed)
{
    const CProgramCommandLine line = Parse({"-p", "herd.vdb"});
    EXPECT_EQ(line.m_nShellCommand, CCommandLineInfo::FilePrint);
    EXPECT_EQ(line.m_strFileName, CString("herd.vdb"));
}

// A relative name becomes the full path of the folder it was typed in, as typed otherwise: its own
// spaces stay, since " herd.vdb" is another file.
TEST(FullStartName, ARelativeNameIsTheFileOfTheStartFolder)
{
    // Leading "./" parts and the extra slashes between them are dropped, but "../" stays as typed,
    // and ".herd.vdb" is a name and not such a part. The root folder gets no second slash, an
    // absolute name ignores the folder, and an empty name stays empty. Bytes beyond ASCII pass
    // through unchanged.
    const struct
    {
        const char* name;
        const char* folder;
        const char* full;
    } cases[] = {{"herd.vdb", "/home/b/shows", "/home/b/shows/herd.vdb"},
                 {" herd.vdb ", "/home/b/shows", "/home/b/shows/ herd.vdb "},
                 {"2024/Z\xFCrich.vdb", "/home/j\xFCrgen", "/home/j\xFCrgen/2024/Z\xFCrich.vdb"},
                 {"./herd.vdb", "/home/b", "/home/b/herd.vdb"},
                 {".//./herd.vdb", "/home/b", "/home/b/herd.vdb"},
                 {"../herd.vdb", "/home/b", "/home/b/../herd.vdb"},
                 {".herd.vdb", "/home/b", "/home/b/.herd.vdb"},
                 {"herd.vdb", "/", "/herd.vdb"},
                 {"/home/a/herd.vdb", "/home/b", "/home/a/herd.vdb"},
                 {"", "/home/b", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(FullStartName(c.name, c.folder), CString(c.full)) << c.name;
}

} // namespace
