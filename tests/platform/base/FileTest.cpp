/*
 * Exercises disk files through CFile and CStdioFile, and in-memory files through CMemFile. The
 * disk tests share a fixture whose scratch folder supplies the paths; they act through the file
 * classes, then compare the bytes or folder entries left behind. Where a disk failure is wanted, a
 * CFileFaultScope makes a chosen operation fail while it lives, and FileExceptionCause turns the
 * exception into a pair that can be compared. A writer must be closed, or leave its block, before
 * a test relies on buffered text being on disk.
 */
#include "platform/base/MemFile.h"
#include "platform/base/StdioFile.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <utility>

namespace {

class TempFolder : public ::testing::Test
{
protected:
    CString Path(const char* name) const { return m_folder.Path(name); }
    std::string Bytes(const char* name) const { return ReadBytes(Path(name)); }

    CScratchFolder m_folder;
};

// The cause and system error of the file exception that `body` raises; cause -1 when none is raised.
std::pair<int, LONG> FileExceptionCause(const std::function<void()>& body)
{
    // Only CFileException is caught, so an exception of another type passes through and fails the
    // calling test.
    try {
        body();
    } catch (CFileException& e) {
        return {e.m_cause, e.m_lOsError};
    }
    return {-1, 0};
}

} // namespace

using File = TempFolder;

TEST_F(File, TextModeWritesCrLfAndReadsLinesBack)
{
    {
        // The inner block destroys the writer, and so closes it, before the file is read.
        CStdioFile out(Path("lines.txt"), CFile::modeCreate | CFile::modeWrite);
        out.WriteString("one\ntwo\n\nlast");
    }
    // Three newlines each gain a carriage return, so 13 characters become 16 bytes; the
    // unterminated last line gains nothing.
    EXPECT_EQ(Bytes("lines.txt"), "one\r\ntwo\r\n\r\nlast");
    CStdioFile in(Path("lines.txt"), CFile::modeRead);
    CString line;
    std::vector<CString> lines;
    // ReadString must return true for the blank line and for "last", which has no line end;
    // stopping at an empty result would lose both "" and "last".
    while (in.ReadString(line))
        lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<CString>{"one", "two", "", "last"}));
}

TEST_F(File, BinaryModeKeepsBytes)
{
    // With typeBinary neither the bare \n nor the bare \r is translated, so the three bytes
    // written are the three on disk.
    CStdioFile out(Path("raw.bin"), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
    out.WriteString("a\nb\r");
    out.Close();
    EXPECT_EQ(Bytes("raw.bin"), "a\nb\r");
}

TEST_F(File, OpenFailureReportsCauseWithoutThrowing)
{
    CFile file;
    CFileException error;
    EXPECT_FALSE(file.Open(Path("missing/none.dat"), CFile::modeRead, &error));
    EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
    EXPECT_FALSE(file.Open(Path(""), CFile::modeRead, &error));
    // A constructor has no result to return, so the failure that Open reports through its return
    // value and `error` arrives here as an exception.
    EXPECT_THROW(CFile(Path("absent.dat"), CFile::modeRead), CFileException);
}

TEST_F(File, NonAsciiNamesGoToTheFileSystemAsUtf8)
{
    {
        CFile out(Path("caf\xC3\xA9.dat"), CFile::modeCreate | CFile::modeWrite);
        out.Write("xy", 2);
    }
    EXPECT_TRUE(std::filesystem::exists(m_folder / "caf\xC3\xA9.dat"));
    CFile in(Path("caf\xC3\xA9.dat"), CFile::modeRead);
    EXPECT_EQ(in.GetLength(), 2u);
    // The expected names hold é as the single byte E9, while the entry on disk has the UTF-8 pair
    // C3 A9.
    EXPECT_EQ(in.GetFileName(), "caf\xE9.dat");
    EXPECT_EQ(in.GetFileTitle(), "caf\xE9");
}

TEST_F(File, WritesThatFailOrTakeNothingRaiseDiskFull)
{
    const std::pair<int, LONG> diskFull(CFileException::diskFull, ENOSPC);
    const struct
    {
        CFileFault fault;
        // Which write the fault strikes, counted from 1. With writeNothing and 2, "ab" goes
        // through and "cd" fails, which leaves "ab" in the file.
        int nth;
        const char* written;
    } cases[] = {
        {CFileFault::write, 1, ""}, {CFileFault::writeNothing, 1, ""}, {CFileFault::writeNothing, 2, "ab"}};
    for (const auto& c : cases) {
        CFile out(Path("full.dat"), CFile::modeCreate | CFile::modeWrite);
        // Declared after `out`, so it is destroyed first and the file closes with the fault
        // already lifted.
        const CFileFaultScope fault(c.fault, c.nth);
        EXPECT_EQ(FileExceptionCause([&] {
                      out.Write("ab", 2);
                      out.Write("cd", 2);
                  }),
                  diskFull)
            << c.nth;
        // `out` is still open here, so what was written must reach the file without waiting for
        // Close.
        EXPECT_EQ(Bytes("full.dat"), c.written);
    }
}

TEST_F(File, AnythingButARegularFileIsRefusedAtOnce)
{
    // An ordinary blocking open of a pipe for reading waits for a writer. None ever comes here, so
    // such an open would hang the test instead of failing it.
    const CString pipe = m_folder.Pipe("pipe");
    const struct
    {
        CString path;
        UINT flags;
    } cases[] = {
        {pipe, CFile::modeRead},
        {pipe, CFile::modeWrite},
        {pipe, CFile::modeCreate | CFile::modeReadWrite},
        {m_folder.Path(), CFile::modeRead},
        {"/dev/null", CFile::modeRead},
        {"/dev/zero", CFile::modeRead},
        {"/dev/full", CFile::modeCreate | CFile::modeWrite},
    };
    for (const auto& c : cases) {
        CStdioFile file;
        CFileException error;
        EXPECT_FALSE(file.Open(c.path, c.flags, &error)) << c.path.ToUtf8();
        EXPECT_FALSE(file.IsOpen());
        EXPECT_EQ(error.m_cause, CFileException::notRegularFile) << c.path.ToUtf8();
        EXPECT_EQ(error.GetErrorMessage(), c.path + " is not a file: it is a folder, a device or a pipe.");
    }
    // The modeCreate case must not have replaced the pipe with a regular file.
    EXPECT_TRUE(std::filesystem::is_fifo(m_folder / "pipe"));
    EXPECT_EQ(FileExceptionCause([&] { CFile(pipe, CFile::modeRead); }).first,
              CFileException::notRegularFile);

    // A regular file reached through a link is a regular file, and reads as one.
    m_folder.Write("herd.dat", "xy");
    std::filesystem::create_symlink(m_folder / "herd.dat", m_folder / "link.dat");
    CFile linked(Path("link.dat"), CFile::modeRead);
    char bytes[2] = {};
    EXPECT_EQ(linked.Read(bytes, 2), 2u);
    EXPECT_EQ(std::string(bytes, 2), "xy");
}

TEST_F(File, FlushAndRenameFailOnceWhereTheSeamSays)
{
    CFile out(Path("a.dat"), CFile::modeCreate | CFile::modeWrite);
    out.Write("x", 1);
    {
        const CFileFaultScope fault(CFileFault::flush, 1);
        EXPECT_EQ(FileExceptionCause([&] { out.Flush(); }).first, CFileException::hardIO);
        // The fault covers only the first flush, so this second one succeeds although the scope is
        // still alive.
        out.Flush();
    }
    out.Close();
    {
        // Counting to 2 lets a.dat become b.dat and stops the next rename, after which the source
        // must still be there and the target must not.
        const CFileFaultScope fault(CFileFault::rename, 2);
        CFile::Rename(Path("a.dat"), Path("b.dat"));
        EXPECT_EQ(FileExceptionCause([&] { CFile::Rename(Path("b.dat"), Path("c.dat")); }).first,
                  CFileException::hardIO);
    }
    EXPECT_EQ(Bytes("b.dat"), "x");
    EXPECT_FALSE(std::filesystem::exists(m_folder / "c.dat"));
}

TEST_F(File, CreateNewRefusesAnythingAlreadyAtThePath)
{
    // The temporary stream is destroyed at the end of the statement, so the text is on disk before
    // the next line.
    std::ofstream(m_folder / "old.dat") << "old";
    // The link's target does not exist. A check that follows links would call the name free, yet
    // creation must still be refused with EEXIST.
    std::filesystem::create_symlink(m_folder / "nowhere", m_folder / "link");
    for (const char* name : {"old.dat", "link"}) {
        CFile file;
        CFileException error;
        EXPECT_FALSE(file.Open(Path(name), CFile::modeCreateNew | CFile::modeReadWrite, &error)) << name;
        EXPECT_EQ(error.m_lOsError, EEXIST) << name;
    }
    EXPECT_EQ(Bytes("old.dat"), "old");
    EXPECT_FALSE(std::filesystem::exists(m_folder / "nowhere")); // the link was not followed

    CFile fresh;
    ASSERT_TRUE(fresh.Open(Path("new.dat"), CFile::modeCreateNew | CFile::modeReadWrite));
    fresh.Write("new", 3);
    fresh.Close();
    EXPECT_EQ(Bytes("new.dat"), "new");
}

TEST_F(File, RenameNoReplaceNeverTakesANameSomethingHas)
{
    std::ofstream(m_folder / "new.dat") << "new";
    std::ofstream(m_folder / "old.dat") << "old";
    std::filesystem::create_symlink(m_folder / "nowhere", m_folder / "link");
    for (const char* name : {"old.dat", "link"}) {
        EXPECT_EQ(FileExceptionCause([&] { CFile::RenameNoReplace(Path("new.dat"), Path(name)); }),
                  std::make_pair(int(CFileException::accessDenied), LONG(EEXIST)))
            << name;
    }
    EXPECT_EQ(Bytes("old.dat"), "old");
    // is_symlink looks at the link itself; exists would follow it to the absent target and return
    // false even with the link intact.
    EXPECT_TRUE(std::filesystem::is_symlink(m_folder / "link"));

    // This also shows that both refusals left new.dat in place, since it is still there to be
    // renamed.
    CFile::RenameNoReplace(Path("new.dat"), Path("free.dat"));
    EXPECT_EQ(Bytes("free.dat"), "new");
    EXPECT_FALSE(std::filesystem::exists(m_folder / "new.dat"));
}

TEST(MemFile, GrowsSeeksAndDetaches)
{
    CMemFile file(4);
    file.Write("abcdef", 6);
    EXPECT_EQ(file.GetLength(), 6u);
    // Seeking past the end leaves a gap at offsets 6 to 9 that must read as zeros; the byte at
    // offset 10 makes the length 11.
    file.Seek(10, CFile::begin);
    file.Write("z", 1);
    EXPECT_EQ(file.GetLength(), 11u);
    file.SeekToBegin();
    char buffer[16] = {};
    EXPECT_EQ(file.Read(buffer, sizeof buffer), 11u);
    EXPECT_EQ(std::string(buffer, 6), "abcdef");
    EXPECT_EQ(std::string(buffer + 6, 4), std::string(4, '\0'));
    // Detach hands the buffer to the caller, who must release it with free, and leaves the file
    // empty.
    BYTE* data = file.Detach();
    EXPECT_EQ(data[10], 'z');
    std::free(data);
    EXPECT_EQ(file.GetLength(), 0u);
}

TEST(MemFile, FixedCallerBufferRefusesToGrow)
{
    BYTE buffer[4] = {1, 2, 3, 4};
    // The four bytes count as content from the start. The array is on the stack and cannot be
    // reallocated, so a write at its end has to throw.
    CMemFile file(buffer, 4);
    EXPECT_EQ(file.GetLength(), 4u);
    file.SeekToEnd();
    EXPECT_THROW(file.Write("x", 1), CMemoryException);
}
