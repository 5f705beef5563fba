/*
 * Exercises temporary names, the private folder that holds them, and what is removed when a name,
 * the name table or a whole process ends. The fixture redirects TMPDIR to a scratch folder before
 * InitTempFolder runs, so the tests can inspect what appears there. Names live in C++ scopes,
 * because leaving the scope is what releases the slot and deletes whatever stands at the path.
 * FreeTempNameTable or an ordinary process exit then removes the private folder if it is empty.
 */
#include "persist/TempFileName.h"

#include "tests/persist/RecordingUi.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Points TMPDIR at a folder for one test and puts the environment back afterwards.
class CTempFolderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The value is copied into a string because setenv may invalidate the pointer that getenv
        // returned.
        if (const char* old = std::getenv("TMPDIR")) m_oldTmpDir = old;
        ::setenv("TMPDIR", m_scratch.Path().ToUtf8().c_str(), 1);
    }
    void TearDown() override
    {
        // Runs while the scratch folder still exists, as the fixture's members are destroyed after
        // TearDown. It also makes the next test start with slot 0.
        FreeTempNameTable();
        if (m_oldTmpDir.empty())
            ::unsetenv("TMPDIR");
        else
            ::setenv("TMPDIR", m_oldTmpDir.c_str(), 1);
    }

    CScratchFolder m_scratch;
    CRecordingUi m_ui;
    std::string m_oldTmpDir;
};

} // namespace

TEST_F(CTempFolderTest, MakesAPrivateFolderInTheSystemsTemporaryFolder)
{
    EXPECT_EQ(InitTempFolder(), 1);
    const CString folder = GetTempFolder();
    EXPECT_EQ(folder.Left(m_scratch.Path().GetLength() + 1), m_scratch.Path() + "/");
    struct stat info;
    ASSERT_EQ(::lstat(folder.ToUtf8().c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_TRUE(m_ui.m_messages.empty());

    // Left empty at exit, the folder goes.
    FreeTempNameTable();
    EXPECT_FALSE(PathExists(folder));
}

// A process that ends without freeing the table (as every test program and tool does) takes its private
// folder with it when it left nothing there, and keeps one that still holds a file.
TEST_F(CTempFolderTest, AProcessEndingWithoutTheFreeLeavesNoEmptyFolderBehind)
{
    for (const bool leaveAFile : {false, true}) {
        // A real process end is needed here, so a child does the work and the parent looks at the
        // scratch folder afterwards.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            InitTempFolder();
            bool made = false;
            {
                // The inner scope ends the name before std::exit, which does not run the
                // destructors of local objects.
                CTempFileName name;
                made = name.CreateFile("tmp");
            }
            if (leaveAFile) std::ofstream((GetTempFolder() + "/left.txt").ToUtf8()) << "x";
            // std::exit runs the exit handlers but does not destroy the fixture, so the child
            // leaves the scratch folder for the parent to examine. The exit status carries the
            // result of CreateFile.
            std::exit(made ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        const std::vector<std::string> left = m_scratch.Names();
        if (!leaveAFile) {
            // left[0] is evaluated only if the check fails, when the vector has an element.
            EXPECT_TRUE(left.empty()) << left[0];
        } else {
            ASSERT_EQ(left.size(), 1u);
            EXPECT_TRUE(PathExists(m_scratch.Path(left[0] + "/left.txt"))) << "no file is deleted";
            m_scratch.Clear();
        }
    }
}

TEST_F(CTempFolderTest, AnUnusableFolderIsReportedOnce)
{
    ::setenv("TMPDIR", m_scratch.Path("missing").ToUtf8().c_str(), 1);
    InitTempFolder();
    ASSERT_EQ(m_ui.m_messages.size(), 1u);
    EXPECT_EQ(m_ui.m_messages[0].m_text, "Unable to determine temporary files folder.\n\nAssuming /tmp/");
    EXPECT_EQ(GetTempFolder().Left(5), "/tmp/");
}

TEST_F(CTempFolderTest, NamesAreUniquePerSlotAndKeepTheirFirstExtension)
{
    InitTempFolder();
    CString first;
    {
        CTempFileName name;
        EXPECT_EQ(name.GetSlot(), 0);
        name.MakeName("idx");
        name.MakeName("dat"); // an existing name stays
        first = name.GetPath();
        CString expected;
        // For process 1234 the name would end in "_vrel1234_0.idx": process number, slot, then the
        // extension given first.
        expected.Format("%s/_vrel%d_0.idx", GetTempFolder().GetString(), int(::getpid()));
        EXPECT_EQ(first, expected);
        CTempFileName other;
        EXPECT_EQ(other.GetSlot(), 1);
        // No MakeName was called on this one, so GetName makes the name itself, with the extension
        // "tmp".
        EXPECT_EQ(CString(other.GetName()).Right(6), "_1.tmp");
    }
    CTempFileName again;
    EXPECT_EQ(again.GetSlot(), 0); // slots are reused

    std::vector<std::unique_ptr<CTempFileName>> many;
    // "again" still holds slot 0, so these nine take 1 to 9.
    for (int i = 0; i < 9; ++i)
        many.push_back(std::make_unique<CTempFileName>());
    EXPECT_EQ(many.back()->GetSlot(), 9); // the table grew past its first 8 slots
}

TEST_F(CTempFolderTest, FilesAreCreatedExclusivelyAndDeletedWithTheirName)
{
    InitTempFolder();
    CString path;
    {
        CTempFileName name;
        ASSERT_TRUE(name.CreateFile("tmp"));
        path = name.GetPath();
        struct stat info;
        ASSERT_EQ(::stat(path.ToUtf8().c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0600u);
        // The first call made the file at this name, and creation never takes over an existing
        // one.
        EXPECT_FALSE(name.CreateFile()); // something is there already
    }
    EXPECT_FALSE(PathExists(path));
    {
        CTempFileName unused; // no name made: nothing to delete
    }
}

TEST_F(CTempFolderTest, AFolderTreeIsDeletedButALinkIsNeverFollowed)
{
    InitTempFolder();
    const CString precious = m_scratch.Write("precious.txt", "keep me");
    CString folder;
    {
        CTempFileName name;
        folder = name.GetName().GetPath();
        std::filesystem::create_directories((folder + "/sub").ToUtf8());
        std::ofstream((folder + "/sub/x.tmp").ToUtf8()) << "x";
        // The link sits inside the tree, so a recursive delete that followed it would reach the
        // file outside.
        std::filesystem::create_symlink(precious.ToUtf8(), (folder + "/sub/link").ToUtf8());
    }
    EXPECT_FALSE(PathExists(folder));
    CString linked;
    {
        CTempFileName name;
        linked = name.GetName().GetPath();
        std::filesystem::create_symlink(precious.ToUtf8(), linked.ToUtf8());
    }
    // The target still exists, so a link left behind would be seen whether or not PathExists
    // follows links.
    EXPECT_FALSE(PathExists(linked)); // the link goes, not what it points at
    EXPECT_EQ(ReadBytes(precious), "keep me");
}

TEST(EnvironmentText, GivesTheValueEvenWhenEmptyElseTheDefault)
{
    ::setenv("PELLIDOR_TEST_VALUE", "", 1);
    EXPECT_EQ(GetEnvironmentText("PELLIDOR_TEST_VALUE", "fallback"), "");
    ::unsetenv("PELLIDOR_TEST_VALUE");
    EXPECT_EQ(GetEnvironmentText("PELLIDOR_TEST_VALUE", "fallback"), "fallback");
    EXPECT_EQ(GetEnvironmentText("", nullptr), "");
}
