#include "platform/base/ReplacementFile.h"

#include "platform/base/FileSave.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <algorithm>
#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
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

// A link to a file whose name the program cannot spell is never followed to the file of its '?' name:
// the link is replaced itself, and both files stay as they were.
TEST_F(ReplacementFile, ALinkToANameThatCannotBeSpelledIsNeverTakenForAnother)
{
    const std::string polish = "\xC5\x81\xC3\xB3"
                               "d\xC5\xBA.vdb",
                      standIn = "?\xC3\xB3"
                                "d?.vdb";
    Put(polish.c_str(), "the real herd");
    Put(standIn.c_str(), "another herd");
    std::filesystem::create_symlink(m_folder / polish, m_folder / "link.vdb");
    CReplacementFile file;
    ASSERT_TRUE(file.Create(Path("link.vdb")));
    EXPECT_EQ(file.GetTargetPath(), Path("link.vdb"));
    file.Write("new", 3);
    file.Commit();
    auto bytesOf = [&](const std::string& name) {
        std::ifstream in(m_folder / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    EXPECT_EQ(bytesOf(standIn), "another herd");
    EXPECT_EQ(bytesOf(polish), "the real herd");
    EXPECT_EQ(bytesOf("link.vdb"), "new");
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

TEST_F(ReplacementFile, WhatInterruptedSavesLeftGoesUnderTheLockAndOnlyThen)
{
    Put("herd.vdb", "old");
    // Left by saves killed before their rename; the others are no new files of this target.
    const NameList leftovers = {".herd.vdb.aZ09bY18", ".herd.vdb.00000000"};
    const NameList others = {".herd.vdb.short", ".herd.vdb.aZ09bY18x", ".herd.vdbx.aZ09bY18",
                             "herd.vdb.aZ09bY18"};
    for (const NameList* names : {&leftovers, &others})
        for (const std::string& name : *names)
            Put(name.c_str(), "left");

    // While another process holds the lock, what lies there may be its new file: all stays.
    int locked[2];
    ASSERT_EQ(0, ::pipe(locked));
    const pid_t holder = ::fork();
    if (holder == 0) {
        CFileLock lock;
        if (lock.Acquire(Path("herd.vdb")) != CFileLock::EResult::acquired) ::_exit(1);
        (void)!::write(locked[1], "l", 1);
        ::pause();
        ::_exit(0);
    }
    char signal = 0;
    ASSERT_EQ(1, ::read(locked[0], &signal, 1));
    {
        CReplacementFile file;
        CFileException error;
        EXPECT_FALSE(file.Create(Path("herd.vdb"), &error));
        EXPECT_EQ(CFileException::sharingViolation, error.m_cause);
    }
    for (const std::string& name : leftovers)
        EXPECT_TRUE(std::filesystem::exists(m_folder / name)) << name;
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    ::close(locked[0]);
    ::close(locked[1]);

    CReplacementFile file;
    ASSERT_TRUE(file.Create(Path("herd.vdb")));
    for (const std::string& name : leftovers)
        EXPECT_FALSE(std::filesystem::exists(m_folder / name)) << name;
    file.Write("new", 3);
    EXPECT_TRUE(file.Commit());
    NameList expected = others;
    expected.push_back("herd.vdb");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Names(), expected); // the lock file went with the commit
    EXPECT_EQ(Bytes("herd.vdb"), "new");
}

// A save killed while its new file is written leaves it behind; the next save of the same target
// removes it at every length of the target's name, and never one of a target whose name shares its
// start, which may be that target's save under way.
TEST_F(ReplacementFile, TheNewFileOfAnInterruptedSaveGoesAtEveryNameLength)
{
    for (const size_t length : {60, 65, 200, 245, 246, 250, 255}) {
        m_folder.Clear();
        const std::string target = std::string(length - 4, 'h') + ".vdb";
        std::string sibling = target;
        sibling[length - 6] = 'H';
        const auto leftoverOf = [&](const std::string& name) {
            const std::string left =
                std::filesystem::path(NewReplacementPathOf(Path(name.c_str())).ToUtf8()).filename().string();
            EXPECT_LE(left.size(), 255u) << left;
            Put(left.c_str(), "left");
            return left;
        };
        Put(target.c_str(), "old");
        Put(sibling.c_str(), "other");
        const std::string own = leftoverOf(target);
        const std::string others = leftoverOf(sibling);
        EXPECT_TRUE(IsReplacementFileOf(Path(target.c_str()), CString::FromUtf8(own))) << length;
        EXPECT_FALSE(IsReplacementFileOf(Path(target.c_str()), CString::FromUtf8(others))) << length;

        CReplacementFile file;
        ASSERT_TRUE(file.Create(Path(target.c_str()))) << length;
        file.Write("new", 3);
        EXPECT_TRUE(file.Commit());
        NameList expected = {target, sibling, others};
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(Names(), expected) << length;
    }
}

namespace {

// What stands at a path: its kind and, for a device, which one.
std::pair<mode_t, dev_t> NodeAt(const CString& path)
{
    struct stat info
    {
    };
    ::lstat(path.ToUtf8().c_str(), &info);
    return {info.st_mode & S_IFMT, info.st_rdev};
}

// A save onto each path is refused as opening it would be, before anything is written: the node
// stays what it was and nothing appears beside it, not even a lock file.
void ExpectEverySaveRefused(const CScratchFolder& folder, const std::vector<CString>& targets)
{
    const NameList names = folder.Names();
    for (const CString& target : targets) {
        const auto node = NodeAt(target);
        CReplacementFile file;
        CFileException error;
        EXPECT_FALSE(file.Create(target, &error)) << target.ToUtf8();
        EXPECT_EQ(error.m_cause, CFileException::notRegularFile) << target.ToUtf8();
        const CString named = ResolveLinkedPath(target);
        EXPECT_EQ(error.GetErrorMessage(), named + " is not a file: it is a folder, a device or a pipe.");

        bool written = false;
        EXPECT_THROW(SaveFile(target, [&](CFile&) { written = true; }), CFileException) << target.ToUtf8();
        EXPECT_FALSE(written);
        EXPECT_EQ(NodeAt(target), node) << target.ToUtf8();
        EXPECT_EQ(folder.Names(), names) << target.ToUtf8();
    }
}

} // namespace

TEST_F(ReplacementFile, APipeAFolderOrALinkToOneIsNeverSavedOver)
{
    const CString pipe = m_folder.Pipe("herd.vdb");
    std::filesystem::create_directory(m_folder / "Herd folder.vdb");
    std::filesystem::create_symlink(m_folder / "herd.vdb", m_folder / "link.vdb");
    ExpectEverySaveRefused(m_folder, {pipe, Path("Herd folder.vdb"), Path("link.vdb")});
    EXPECT_TRUE(std::filesystem::is_symlink(m_folder / "link.vdb"));
}

TEST_F(ReplacementFile, ACharacterDeviceIsNeverSavedOver)
{
    // Copies of the system's nodes in the scratch folder: the real /dev is never touched.
    std::vector<CString> devices;
    for (const char* like : {"/dev/null", "/dev/zero", "/dev/full"}) {
        const CString node = m_folder.CharacterDevice(std::string(like + 5) + ".vdb", like);
        if (node.IsEmpty()) GTEST_SKIP() << "this process may not make device nodes (mknod needs CAP_MKNOD)";
        devices.push_back(node);
    }
    ExpectEverySaveRefused(m_folder, devices);
}

// A new file that something took the name of while it was written never replaces that thing.
TEST_F(ReplacementFile, ANewFileNeverTakesANameTakenMeanwhile)
{
    CReplacementFile file;
    ASSERT_TRUE(file.Create(Path("photo.jpg")));
    file.Write("ours", 4);
    Put("photo.jpg", "the breeder's");
    try {
        file.CommitAsNew();
        ADD_FAILURE() << "committed over a file";
    } catch (CFileException& e) {
        EXPECT_EQ(e.m_lOsError, EEXIST);
    }
    file.Discard();
    EXPECT_EQ(Bytes("photo.jpg"), "the breeder's");
    EXPECT_EQ(Names(), NameList{"photo.jpg"});

    EXPECT_THROW(SaveNewFile(Path("photo.jpg"), [](CFile& out) { out.Write("ours", 4); }), CFileException);
    EXPECT_EQ(Bytes("photo.jpg"), "the breeder's");
    SaveNewFile(Path("other.jpg"), [](CFile& out) { out.Write("ours", 4); });
    EXPECT_EQ(Bytes("other.jpg"), "ours");
}

// A second name is a link where the file system makes one, a whole copy where it refuses, and never
// anything over a name that is had; a link that fails for any other reason is not copied round.
TEST_F(ReplacementFile, LinkOrCopyGivesASecondNameByALinkOrByAWholeCopy)
{
    struct Case
    {
        const char* what;
        CFileFault fault;
        int nth; // the link the fault fails; 0: none
        bool kept;
        uintmax_t links; // of the kept name
    };
    const Case cases[] = {
        {"a link", CFileFault::link, 0, true, 2},
        {"links refused: a copy", CFileFault::linkRefused, 1, true, 1},
        {"a link failing for want of space", CFileFault::link, 1, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_folder.Clear();
        Put("herd.dat", "the bytes");
        {
            const CFileFaultScope fault(c.fault, c.nth);
            if (c.kept)
                LinkOrCopyFile(Path("herd.dat"), Path("herd.dat.bad"));
            else
                EXPECT_THROW(LinkOrCopyFile(Path("herd.dat"), Path("herd.dat.bad")), CFileException);
        }
        EXPECT_EQ(Bytes("herd.dat"), "the bytes");
        if (!c.kept) {
            EXPECT_EQ(Names(), NameList{"herd.dat"});
            continue;
        }
        EXPECT_EQ(Bytes("herd.dat.bad"), "the bytes");
        EXPECT_EQ(std::filesystem::hard_link_count(m_folder / "herd.dat.bad"), c.links);
        EXPECT_EQ(Names(), (NameList{"herd.dat", "herd.dat.bad"}));
    }

    // A name that is had, even by a dangling link, is left alone whichever way is tried.
    for (const int refused : {0, 1}) {
        m_folder.Clear();
        Put("herd.dat", "the bytes");
        Put("herd.dat.bad", "kept before");
        std::filesystem::create_symlink(m_folder / "nowhere", m_folder / "herd.dat.bad-2");
        for (const char* name : {"herd.dat.bad", "herd.dat.bad-2"}) {
            const CFileFaultScope armed(CFileFault::linkRefused, refused);
            try {
                LinkOrCopyFile(Path("herd.dat"), Path(name));
                ADD_FAILURE() << name;
            } catch (CFileException& e) {
                EXPECT_EQ(e.m_lOsError, EEXIST) << name;
            }
        }
        EXPECT_EQ(Bytes("herd.dat.bad"), "kept before");
        EXPECT_TRUE(std::filesystem::is_symlink(m_folder / "herd.dat.bad-2"));
        EXPECT_EQ(Names(), (NameList{"herd.dat", "herd.dat.bad", "herd.dat.bad-2"}));
    }
}
