/*
 * Checks loading and saving of text files as arrays of lines, and the opening of plain file
 * streams, on real files in a scratch folder. Failures are reported in one of two ways: through
 * the error text if the caller passes one, otherwise in a message caught by CRecordingUi. Saves
 * are also run with injected faults, to show that the old file is replaced completely or not at
 * all.
 */
#include "persist/TextFiles.h"

#include "persist/FileErrorMessage.h"
#include "platform/base/File.h"

#include "tests/persist/RecordingUi.h"
#include "tests/support/ScratchFolder.h"
#include "text/TermTable.h"

#include <gtest/gtest.h>

namespace {

// Copies the array into a standard vector, which can be compared whole and is printed by the test
// library on failure.
std::vector<std::string> Lines(const CStringArray& array)
{
    std::vector<std::string> lines;
    for (const CString& line : array)
        lines.push_back(line.Str());
    return lines;
}

} // namespace

TEST(TextFiles, LoadKeepsEveryLineTheLastWithoutItsEndToo)
{
    CScratchFolder scratch;
    CStringArray lines;
    // Both "\r\n" and "\n" end a line and are removed, while spaces stay because the last argument
    // is FALSE.
    ASSERT_TRUE(LoadTextFileLines(lines, scratch.Write("a.txt", "  one \r\n\r\ntwo\nlast"), 16, 0, FALSE));
    EXPECT_EQ(Lines(lines), (std::vector<std::string>{"  one ", "", "two", "last"}));
    // With TRUE the spaces on both sides of a line go; the empty line is still kept.
    ASSERT_TRUE(LoadTextFileLines(lines, scratch.Path("a.txt"), 16, 0, TRUE));
    EXPECT_EQ(Lines(lines), (std::vector<std::string>{"one", "", "two", "last"}));
    // Two line ends make two lines; nothing follows the second, so there is no third.
    ASSERT_TRUE(LoadTextFileLines(lines, scratch.Write("b.txt", "\n\n"), 16, 0, FALSE));
    EXPECT_EQ(Lines(lines), (std::vector<std::string>{"", ""}));
}

TEST(TextFiles, LongLinesArriveInPiecesOfAtLeast255)
{
    CScratchFolder scratch;
    CStringArray lines;
    // The asked length of 10 is raised to 255, so 300 characters arrive as 255 and then 45.
    ASSERT_TRUE(
        LoadTextFileLines(lines, scratch.Write("long.txt", std::string(300, 'x') + "\n"), 0, 10, FALSE));
    ASSERT_EQ(lines.GetSize(), 2);
    EXPECT_EQ(lines[0].GetLength(), 255);
    EXPECT_EQ(lines[1].GetLength(), 45);
}

TEST(TextFiles, AMissingFileFailsWithItsMessageAndAnEmptyArray)
{
    CScratchFolder scratch;
    CRecordingUi ui;
    CStringArray lines;
    // The old contents show that a failed load empties the array and does not leave the caller
    // with lines of another file.
    lines.Add("stale");
    CString error = "stale";
    const CString missing = scratch.Path("missing.txt");
    EXPECT_FALSE(LoadTextFileLines(lines, missing, 16, 0, FALSE, &error));
    EXPECT_TRUE(lines.IsEmpty());
    EXPECT_EQ(error, "Failed to open text file " + missing + " for read access. ");
    // The caller got the error text, so the user must not be told as well.
    EXPECT_TRUE(ui.m_messages.empty());

    // Without an error text the user is told.
    EXPECT_FALSE(LoadTextFileLines(lines, missing, 0, 0, FALSE));
    ASSERT_EQ(ui.m_messages.size(), 1u);
    EXPECT_EQ(ui.m_messages[0].m_text, "Failed to open file " + missing.Str() + " for read access.");
    EXPECT_EQ(ui.m_messages[0].m_nStyle, kMessageBoxWarning);
}

TEST(TextFiles, SaveWritesCrLfLinesAndNothingForAnEmptyArray)
{
    CScratchFolder scratch;
    CStringArray lines;
    CString error = "stale";
    ASSERT_TRUE(SaveTextFileLines(lines, scratch.Path("empty.txt"), 16, &error));
    // A successful save clears the error text, so an earlier message cannot be taken for a new
    // one.
    EXPECT_EQ(error, "");
    EXPECT_TRUE(PathExists(scratch.Path("empty.txt")));
    EXPECT_EQ(ReadBytes(scratch.Path("empty.txt")), "");

    lines.Add("Bramble");
    lines.Add("");
    // The byte above ASCII must reach the file as that same single byte, without conversion.
    lines.Add("Agouti \xe9");
    ASSERT_TRUE(SaveTextFileLines(lines, scratch.Path("lines.txt"), 16));
    EXPECT_EQ(ReadBytes(scratch.Path("lines.txt")), "Bramble\r\n\r\nAgouti \xe9\r\n");
    CStringArray loaded;
    ASSERT_TRUE(LoadTextFileLines(loaded, scratch.Path("lines.txt"), 16, 0, FALSE));
    EXPECT_EQ(Lines(loaded), Lines(lines));

    EXPECT_FALSE(SaveTextFileLines(lines, scratch.Path("missing/lines.txt"), 16, &error));
    EXPECT_EQ(error, "Failed to open text file " + scratch.Path("missing/lines.txt") + " for write access. ");
}

TEST(TextFiles, StreamsOpenRelativeNamesInTheInstallationFolder)
{
    CScratchFolder scratch;
    scratch.Write("breeds.txt", "x");
    // OpenFileStream looks up a relative name in the folder this term gives, not in the current
    // directory.
    AddTerm("InstDir", scratch.Path(), 0);
    FILE* stream = OpenFileStream("breeds.txt", "rb");
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(CloseFileStream(stream), 0);
    // An empty or blank name is refused; joined to the folder it would name the folder itself.
    EXPECT_EQ(OpenFileStream("", "rb"), nullptr);
    EXPECT_EQ(OpenFileStream("   ", "rb"), nullptr);
}

TEST(TextFiles, APipeFolderOrDeviceIsRefusedWithoutWaiting)
{
    CScratchFolder scratch;
    // Opening a pipe for reading normally waits for a writer, and /dev/zero has no end, so either
    // could hang a loader that did not check the kind of file first.
    for (const CString& path : {scratch.Pipe("lines.txt"), scratch.Path(), CString("/dev/zero")}) {
        EXPECT_EQ(OpenFileStream(path, "rt"), nullptr) << path.ToUtf8();
        // Appending is refused too, so the check is not limited to reading.
        EXPECT_EQ(OpenFileStream(path, "ab"), nullptr) << path.ToUtf8();
        CStringArray lines;
        CString error;
        EXPECT_FALSE(LoadTextFileLines(lines, path, 16, 0, FALSE, &error));
        EXPECT_EQ(error, "Failed to open text file " + path + " for read access. ");
    }
}

TEST(TextFiles, AFailedSaveLeavesTheOldFileByteForByte)
{
    CScratchFolder scratch;
    const std::string old = "Bramble\r\nold \xe9\r\n";
    const CString path = scratch.Write("lines.txt", old);
    CStringArray lines;
    lines.Add("Agouti");
    // Each way a replacement can fail: the new file refused, a write refused, the flush or the rename.
    const struct
    {
        CFileFault m_fault;
        int m_nErrorKind;
    } cases[] = {
        {CFileFault::create, FileErrorOpenWrite},
        {CFileFault::write, FileErrorWrite},
        {CFileFault::flush, FileErrorClose},
        {CFileFault::rename, FileErrorClose},
    };
    for (const auto& c : cases) {
        // The fault lasts for one pass of the loop; the save after the loop therefore runs without
        // one and succeeds.
        CFileFaultScope fault(c.m_fault, 1);
        CString error;
        EXPECT_FALSE(SaveTextFileLines(lines, path, 16, &error));
        // A failed flush and a failed rename are both reported as the close error.
        EXPECT_EQ(error, GetFileErrorMessage(c.m_nErrorKind, path, 16));
        EXPECT_EQ(ReadBytes(path), old);
        // The old file must be the only entry: a failed save also removes the new file it had
        // begun.
        EXPECT_EQ(scratch.Names(), (std::vector<std::string>{"lines.txt"}));
    }
    ASSERT_TRUE(SaveTextFileLines(lines, path, 16));
    EXPECT_EQ(ReadBytes(path), "Agouti\r\n");
}

TEST(TextFiles, ASaveRemovesWhatAKilledSaveLeftAndSaysAFolderThatCannotBeFlushed)
{
    CScratchFolder scratch;
    const CString path = scratch.Write("lines.txt", "old\r\n");
    // A dot, the target's name, another dot and eight characters: the next save of lines.txt
    // recognises such a leftover and removes it.
    scratch.Write(".lines.txt.aZ09bY18", "left by a killed save");
    CRecordingUi ui;
    CStringArray lines;
    lines.Add("Agouti");
    {
        // This fault strikes when the new file is already in place, so the save returns TRUE and
        // the doubt about the disk is told to the user instead.
        CFileFaultScope fault(CFileFault::folderFlush, 1);
        EXPECT_TRUE(SaveTextFileLines(lines, path, 16));
    }
    EXPECT_EQ(ReadBytes(path), "Agouti\r\n");
    EXPECT_EQ(scratch.Names(), (std::vector<std::string>{"lines.txt"}));
    ASSERT_EQ(ui.m_messages.size(), 1u);
    EXPECT_EQ(ui.m_messages[0].m_text, path.Str() +
                                           " was saved, but the system could not confirm that the change "
                                           "reached the disk, so it may not survive a power cut.");
}
