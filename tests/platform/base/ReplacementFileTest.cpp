#include "platform/base/ReplacementFile.h"

#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

class ReplacementFile : public ::testing::Test
{
protected:
    CString Path(const char* name) const { return m_folder.Path(name); }
    void Put(const char* name, const std::string& bytes) const { m_folder.Write(name, bytes); }
    std::string Bytes(const char* name) const { return ReadBytes(Path(name)); }
    // Every name in the folder, sorted: stray files show here.
    std::vector<std::string> Names() const { return m_folder.Names(); }

    CScratchFolder m_folder;
};

using NameList = std::vector<std::string>;

} // namespace

TEST_F(ReplacementFile, TakesTheTargetsPlaceWithItsAccessRightsOnlyWhenCommitted)
{
    Put("herd.vdb", "old");
    ::chmod(Path("herd.vdb").ToUtf8().c_str(), 0640);
    CReplacementFile file;
    ASSERT_TRUE(file.Create(Path("herd.vdb")));
    file.Write("new bytes", 9);
    EXPECT_NE(file.GetFilePath(), Path("herd.vdb"));
    EXPECT_EQ(file.GetFilePath().Left(Path(".herd.vdb.").GetLength()), Path(".herd.vdb."));
    EXPECT_EQ(Bytes("herd.vdb"), "old"); // nothing changes until the commit
    file.Commit();
    EXPECT_EQ(Bytes("herd.vdb"), "new bytes");
    EXPECT_EQ(std::filesystem::status(m_folder / "herd.vdb").permissions() & std::filesystem::perms::all,
              std::filesystem::perms(0640));
    EXPECT_EQ(Names(), NameList{"herd.vdb"});
}

TEST_F(ReplacementFile, AFileThroughALinkIsReplacedAndTheLinkStays)
{
    Put("real.vdb", "old");
    std::filesystem::create_symlink(m_folder / "real.vdb", m_folder / "link.vdb");
    CReplacementFile file;
    ASSERT_TRUE(file.Create(Path("link.vdb")));
    EXPECT_EQ(file.GetTargetPath(), Path("real.vdb"));
    file.Write("new", 3);
    file.Commit();
    EXPECT_TRUE(std::filesystem::is_symlink(m_folder / "link.vdb"));
    EXPECT_EQ(Bytes("real.vdb"), "new");
}

TEST_F(ReplacementFile, AFailureOrNoCommitLeavesTheOldFileAndNoStrayFile)
{
    const struct
    {
        CFileFault fault; // the nth operation of the kind fails; 0: none, and no commit
        int nth;
    } cases[] = {{CFileFault::write, 2},
                 {CFileFault::writeNothing, 1},
                 {CFileFault::flush, 1},
                 {CFileFault::rename, 1},
                 {CFileFault::write, 0}};
    for (const auto& c : cases) {
        Put("herd.vdb", "old");
        {
            const CFileFaultScope fault(c.fault, c.nth);
            CReplacementFile file;
            ASSERT_TRUE(file.Create(Path("herd.vdb")));
            if (c.nth == 0) {
                file.Write("new", 3); // and dropped without a commit
            } else {
                EXPECT_THROW(
                    {
                        file.Write("new", 3);
                        file.Write("er", 2);
                        file.Commit();
                    },
                    CFileException)
                    << int(c.fault);
            }
        }
        EXPECT_EQ(Bytes("herd.vdb"), "old") << int(c.fault);
        EXPECT_EQ(Names(), NameList{"herd.vdb"}) << int(c.fault);
    }
    {
        CReplacementFile file; // no target yet: discarding makes none
        ASSERT_TRUE(file.Create(Path("fresh.vdb")));
        file.Discard();
    }
    EXPECT_EQ(Names(), NameList{"herd.vdb"});
}

TEST_F(ReplacementFile, ATargetThatCannotBeWrittenIsRefused)
{
    CReplacementFile file;
    CFileException error;
    EXPECT_FALSE(file.Create(Path("missing/herd.vdb"), &error));
    EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
    EXPECT_EQ(error.m_strFileName, Path("missing/herd.vdb"));

    // Marked read-only: refused also to a process whose rights pass over the mark.
    Put("herd.vdb", "old");
    ::chmod(Path("herd.vdb").ToUtf8().c_str(), 0444);
    EXPECT_FALSE(file.Create(Path("herd.vdb"), &error));
    EXPECT_EQ(error.m_cause, CFileException::accessDenied);
    EXPECT_EQ(Names(), NameList{"herd.vdb"});
}
