#include "persist/FileCopier.h"

#include "persist/UserPrompts.h"
#include "platform/base/File.h"
#include "tests/persist/RecordingUi.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The copier only hands its parent window on to the progress window, which here is the test's.
char g_parentStandIn;
CWnd* const kParent = reinterpret_cast<CWnd*>(&g_parentStandIn);

void SetOldTime(const CString& path)
{
    const timespec times[2] = {{1000000000, 123456789}, {1000000000, 123456789}};
    ::utimensat(AT_FDCWD, path.ToUtf8().c_str(), times, 0);
}

BOOL AnswerYes(LPCTSTR, LPCTSTR, EAnswer)
{
    return TRUE;
}

using CopierNames = std::vector<std::string>;

} // namespace

TEST(FileCopier, ReadsOneBufferAtATimeAndCarriesTheWriteTime)
{
    CScratchFolder scratch;
    CRecordingUi ui;
    const std::string exact(32768, 'a'), over = std::string(32768, 'b') + "c";
    CFileCopier copier;
    copier.AddPair(scratch.Write("exact", exact), scratch.Path("exact.bak"));
    copier.AddPair(scratch.Write("over", over), scratch.Path("over.bak"));
    copier.AddPair(scratch.Write("empty", ""), scratch.Path("empty.bak"));
    for (LPCTSTR name : {"exact", "over", "empty"})
        SetOldTime(scratch.Path(name));
    ASSERT_TRUE(copier.Execute(kParent, "Backup Database", 1501));

    for (LPCTSTR name : {"exact.bak", "over.bak", "empty.bak"}) {
        struct stat info;
        ASSERT_EQ(::stat(scratch.Path(name).ToUtf8().c_str(), &info), 0);
        EXPECT_EQ(info.st_mtim.tv_sec, 1000000000) << name;
        EXPECT_EQ(info.st_mtim.tv_nsec, 123456789) << name;
        EXPECT_EQ(info.st_atim.tv_sec, 1000000000) << name;
        EXPECT_EQ(info.st_atim.tv_nsec, 123456789) << name;
    }
    // Read after the times were looked at: reading moves the access time.
    EXPECT_EQ(ReadBytes(scratch.Path("exact.bak")), exact);
    EXPECT_EQ(ReadBytes(scratch.Path("over.bak")), over);
    EXPECT_EQ(ReadBytes(scratch.Path("empty.bak")), "");

    ASSERT_EQ(ui.m_progress.size(), 1u);
    const CProgressRecord& window = *ui.m_progress[0];
    EXPECT_EQ(window.m_nIconId, 1501u);
    EXPECT_EQ(window.m_title, "Backup Database");
    EXPECT_EQ(window.m_nFlags, 92u);
    EXPECT_EQ(window.m_nPumps, 3); // one read for 32768 bytes, two for 32769, none for 0
    const std::vector<std::pair<LONGLONG, LONGLONG>> ranges = {
        {0, 65537}, {32768, 65537}, {65536, 65537}, {65537, 65537}};
    EXPECT_EQ(window.m_ranges, ranges);
    ASSERT_EQ(window.m_titles.size(), 3u);
    EXPECT_EQ(window.m_titles[0],
              "Copying\n   " + scratch.Path("exact").Str() + "\nto\n   " + scratch.Path("exact.bak").Str());
    EXPECT_TRUE(window.m_bClosed);
    EXPECT_TRUE(ui.m_messages.empty());
}

TEST(FileCopier, ChecksTheWholeBatchBeforeCopyingAnything)
{
    CScratchFolder scratch;
    CRecordingUi ui;
    std::filesystem::create_directory(scratch.Path("folder").ToUtf8());
    {
        CFileCopier copier;
        copier.AddPair(scratch.Write("one", "1"), scratch.Path("one.bak"));
        copier.AddPair(scratch.Write("two", "2"), scratch.Path("two.bak"));
        copier.AddPair(scratch.Path("three"), scratch.Path("three.bak"));
        EXPECT_FALSE(copier.Execute(nullptr, nullptr, 0));
        EXPECT_FALSE(PathExists(scratch.Path("one.bak")));
        ASSERT_EQ(ui.m_messages.size(), 1u);
        EXPECT_EQ(ui.m_messages[0].m_text, "Can't access source file " + scratch.Path("three").Str() +
                                               " - it either doesn't exist or is not a normal file.");
    }
    {
        CFileCopier copier;
        copier.AddPair(scratch.Path("one"), scratch.Path("folder"));
        EXPECT_FALSE(copier.Execute(nullptr, nullptr, 0));
        EXPECT_EQ(ui.m_messages.back().m_text,
                  scratch.Path("folder").Str() + " exists but is not a normal file.");
    }
    EXPECT_FALSE(CFileCopier().Execute(nullptr, nullptr, 0)); // nothing to copy
    EXPECT_TRUE(ui.m_progress.empty());
}

TEST(FileCopier, RefusesToCopyAFileOntoItself)
{
    CScratchFolder scratch;
    CRecordingUi ui;
    const CString source = scratch.Write("cavies.vdb", "precious");
    ::symlink(source.ToUtf8().c_str(), scratch.Path("link.vdb").ToUtf8().c_str());
    for (const CString& destination : {source, scratch.Path("link.vdb")}) {
        CFileCopier copier;
        copier.m_bConfirmOverwrite = FALSE;
        copier.AddPair(source, destination);
        EXPECT_FALSE(copier.Execute(nullptr, nullptr, 0));
        EXPECT_EQ(ui.m_messages.back().m_text, source.Str() + " cannot be copied onto itself.");
    }
    EXPECT_EQ(ReadBytes(source), "precious");
}

TEST(FileCopier, ReplacesAnExistingDestinationOnlyWhenAllowed)
{
    CScratchFolder scratch;
    CRecordingUi ui;
    const CString source = scratch.Write("source", "new");
    const CString destination = scratch.Write("destination", "old");
    {
        CFileCopier copier; // the question's default answer is No
        copier.AddPair(source, destination);
        EXPECT_FALSE(copier.Execute(nullptr, nullptr, 0));
        EXPECT_EQ(ReadBytes(destination), "old");
    }
    {
        SetAskYesNoHook(AnswerYes);
        CFileCopier copier;
        copier.AddPair(source, destination);
        EXPECT_TRUE(copier.Execute(nullptr, nullptr, 0));
        SetAskYesNoHook(nullptr);
        EXPECT_EQ(ReadBytes(destination), "new");
    }
    {
        scratch.Write("source", "newer");
        CFileCopier copier;
        copier.m_bConfirmOverwrite = FALSE;
        copier.AddPair(source, destination);
        EXPECT_TRUE(copier.Execute(nullptr, nullptr, 0));
        EXPECT_EQ(ReadBytes(destination), "newer");
    }
}

TEST(FileCopier, ACancelledCopyLeavesNoPartialFileAndCanRemoveTheCompletedOnes)
{
    CScratchFolder scratch;
    CRecordingUi ui;
    ui.m_nCancelAfterPumps = 2; // cancelled in the middle of the second file
    CFileCopier copier;
    copier.m_bDeleteCopiesOnFailure = TRUE;
    copier.AddPair(scratch.Write("first", "small"), scratch.Path("first.bak"));
    copier.AddPair(scratch.Write("second", std::string(100000, 'x')), scratch.Path("second.bak"));
    copier.AddPair(scratch.Write("third", "small"), scratch.Path("third.bak"));
    EXPECT_FALSE(copier.Execute(kParent, "Backup Database", 1501));
    for (LPCTSTR name : {"first.bak", "second.bak", "third.bak"})
        EXPECT_FALSE(PathExists(scratch.Path(name))) << name;
    EXPECT_TRUE(ui.m_messages.empty()); // a cancel is no error

    ui.m_nCancelAfterPumps = 2;
    copier.m_bDeleteCopiesOnFailure = FALSE;
    EXPECT_FALSE(copier.Execute(kParent, "Backup Database", 1501));
    EXPECT_EQ(ReadBytes(scratch.Path("first.bak")), "small");
    EXPECT_FALSE(PathExists(scratch.Path("second.bak")));
}

TEST(FileCopier, ACancelledReplaceKeepsTheOldFilesAndLeavesNothingBehind)
{
    CScratchFolder scratch;
    CRecordingUi ui;
    const CString smallSource = scratch.Write("small.new", "new small");
    const CString bigSource = scratch.Write("big.new", std::string(200 * 1024, 'n'));
    for (const BOOL deleteCopies : {FALSE, TRUE}) {
        const CString small = scratch.Write("small.vdb", "old small");
        const CString herd = scratch.Write("herd.vdb", "the database before the restore");
        ui.m_nCancelAfterPumps = 2; // the small file whole, then cancelled in the middle of the big one
        CFileCopier copier;
        copier.m_bConfirmOverwrite = FALSE;
        copier.m_bDeleteCopiesOnFailure = deleteCopies;
        copier.AddPair(smallSource, small);
        copier.AddPair(bigSource, herd);
        EXPECT_FALSE(copier.Execute(kParent, "Restore Database", 1508));
        EXPECT_EQ(ReadBytes(herd), "the database before the restore");
        // The whole copy before it takes its place, unless the batch is to leave nothing behind.
        EXPECT_EQ(ReadBytes(small), deleteCopies ? "old small" : "new small");
        EXPECT_EQ(scratch.Names(), (CopierNames{"big.new", "herd.vdb", "small.new", "small.vdb"}));
    }
    EXPECT_TRUE(ui.m_messages.empty());
}

TEST(FileCopier, AFailedReplaceKeepsTheOldFileAndSaysWhy)
{
    CScratchFolder scratch;
    CRecordingUi ui;
    const CString source = scratch.Write("source", "new");
    const CString destination = scratch.Path("destination");
    const struct
    {
        CFileFault fault;
        int nth;
        std::string message;
    } cases[] = {
        {CFileFault::write, 1, "Failed to write to file " + destination.Str() + ".  - is this disk full?"},
        {CFileFault::writeNothing, 1,
         "Failed to write to file " + destination.Str() + ".  - is this disk full?"},
        {CFileFault::flush, 1, "Failed to close file " + destination.Str() + "."},
        {CFileFault::rename, 1, "Failed to rename file " + destination.Str() + "."},
    };
    for (const auto& c : cases) {
        scratch.Write("destination", "old");
        ui.m_messages.clear();
        const CFileFaultScope fault(c.fault, c.nth);
        CFileCopier copier;
        copier.m_bConfirmOverwrite = FALSE;
        copier.AddPair(source, destination);
        EXPECT_FALSE(copier.Execute(nullptr, nullptr, 0)) << c.message;
        EXPECT_EQ(ReadBytes(destination), "old") << c.message;
        EXPECT_EQ(scratch.Names(), (CopierNames{"destination", "source"})) << c.message;
        ASSERT_EQ(ui.m_messages.size(), 1u) << c.message;
        EXPECT_EQ(ui.m_messages[0].m_text, c.message);
    }
}

TEST(FileCopier, ABatchThatFailsLateRemovesTheNewCopiesItPutInPlace)
{
    CScratchFolder scratch;
    CRecordingUi ui;
    const CFileFaultScope fault(CFileFault::rename, 2);
    CFileCopier copier;
    copier.m_bDeleteCopiesOnFailure = TRUE;
    copier.AddPair(scratch.Write("first", "1"), scratch.Path("first.bak"));
    copier.AddPair(scratch.Write("second", "2"), scratch.Path("second.bak"));
    EXPECT_FALSE(copier.Execute(nullptr, nullptr, 0));
    EXPECT_EQ(scratch.Names(), (CopierNames{"first", "second"}));
}

TEST(FileCopier, AnUnwritableDestinationIsReported)
{
    CScratchFolder scratch;
    CRecordingUi ui;
    CFileCopier copier;
    copier.AddPair(scratch.Write("source", "x"), scratch.Path("missing/destination"));
    EXPECT_FALSE(copier.Execute(nullptr, nullptr, 0));
    ASSERT_EQ(ui.m_messages.size(), 1u);
    EXPECT_EQ(ui.m_messages[0].m_text, "Failed to open file " + scratch.Path("missing/destination").Str() +
                                           " for write access.  - is this disk full?");
}
