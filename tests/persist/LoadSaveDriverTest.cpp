/*
 * Checks the functions that save an object to a file and load it back while showing progress and
 * reporting failures. A CBlob is the object: its Serialize writes or reads the bytes, and an
 * exception it throws comes back to the test as a false result and one message. CRecordingUi keeps
 * the windows and messages so that they can be examined afterwards, and is therefore created
 * before the driver is called. The files live in a scratch folder, whose content shows what a
 * failed save left behind. The last test drives the progress archive directly over a memory file.
 */
#include "persist/LoadSaveDriver.h"

#include "persist/FileFormatException.h"
#include "persist/LoadSaveTexts.h"
#include "persist/ProgressArchive.h"
#include "platform/base/File.h"
#include "platform/base/MemFile.h"
#include "resources/resource.h"
#include "tests/persist/RecordingUi.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// A stored object: a dword length and its bytes; it counts what it stores so that saving shows
// progress. It can be made to fail after writing its length.
class CBlob : public CObject
{
public:
    // The length is written first because loading needs it to size the buffer before reading the
    // bytes.
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring()) {
            ar << DWORD(m_bytes.size());
            if (m_bFail) {
                // Runs after the length has gone to the archive and before the throw, so the other
                // file is already in place when the driver cleans up.
                if (m_replaceBeforeFailing) m_replaceBeforeFailing();
                ThrowFileFormatError(IDS_FILE_UNSUPPORTED_ACCOUNTING_CONFIG_DATA_FORMAT, 1);
            }
            ar.Write(m_bytes.data(), UINT(m_bytes.size()));
            return;
        }
        DWORD size;
        ar >> size;
        m_bytes.resize(size);
        // A short read has to be raised here, or a cut-off file would load as a blob padded with
        // zeros.
        if (ar.Read(m_bytes.data(), size) != size) AfxThrowArchiveException(CArchiveException::endOfFile);
    }
    // Must agree with what Serialize writes: 4 for the length plus the bytes, so 10000 bytes count
    // as 10004, the end of the progress range checked below.
    void CountStoredBytes(CArchive& ar) override { ar.CountBytes(int(4 + m_bytes.size())); }

    std::string m_bytes;
    bool m_bFail = false;
    std::function<void()> m_replaceBeforeFailing; // puts another file where the save writes
};

using DriverNames = std::vector<std::string>;
// Both places show the display name passed to the driver, not the path of the file.
const char kCannotWrite[] =
    "Error saving Cavies. Unable to write to Cavies, it is read-only or opened by someone else.";

} // namespace

TEST(LoadSaveDriver, SavesAndLoadsUnderAProgressWindow)
{
    CScratchFolder scratch;
    CRecordingUi ui;
    const CString path = scratch.Path("cavies.tmp");
    CBlob saved;
    saved.m_bytes = std::string(10000, 'g');
    ASSERT_TRUE(SaveWithProgress(path, "Cavies", &saved));
    // 10000 is 0x2710, stored low byte first as 10 27 00 00. The explicit length 4 keeps the two
    // zeros in the expected string.
    EXPECT_EQ(ReadBytes(path), std::string("\x10\x27\0\0", 4) + saved.m_bytes); // nothing of the driver's own

    CBlob loaded;
    // A null text and an icon of 0 select the usual loading message and icon; the third call
    // passes its own, and the window shows those instead.
    ASSERT_TRUE(LoadWithProgress(path, "Cavies", &loaded, nullptr, 0));
    EXPECT_EQ(loaded.m_bytes, saved.m_bytes);

    CBlob tested;
    ASSERT_TRUE(LoadWithProgress(path, "Cavies", &tested, "Testing %s", kIconTesting));

    ASSERT_EQ(ui.m_progress.size(), 3u);
    EXPECT_EQ(ui.m_progress[0]->m_message, "Saving " + path.Str());
    EXPECT_EQ(ui.m_progress[0]->m_nIconId, 1509u);
    EXPECT_EQ(ui.m_progress[1]->m_message, "Loading " + path.Str());
    EXPECT_EQ(ui.m_progress[1]->m_nIconId, 1506u);
    EXPECT_EQ(ui.m_progress[2]->m_message, "Testing " + path.Str());
    EXPECT_EQ(ui.m_progress[2]->m_nIconId, 1511u);
    // Saving and loading must announce the same range, 0 to 10004: the one comes from
    // CountStoredBytes, the other matches the size of the file.
    for (const auto& window : ui.m_progress) {
        EXPECT_EQ(window->m_nFlags, 92u);
        EXPECT_EQ(window->m_title, "");
        EXPECT_EQ(window->m_ranges.front(), (std::pair<LONGLONG, LONGLONG>(0, 10004)));
        EXPECT_TRUE(window->m_bClosed);
    }
    EXPECT_TRUE(ui.m_messages.empty());
}

TEST(LoadSaveDriver, NoProgressShowsNoWindow)
{
    CScratchFolder scratch;
    CRecordingUi ui;
    CBlob blob;
    blob.m_bytes = "abc";
    // The final TRUE is what suppresses the window; the save itself still has to succeed.
    ASSERT_TRUE(SaveWithProgress(scratch.Path("a.tmp"), "A", &blob, nullptr, nullptr, TRUE));
    EXPECT_TRUE(ui.m_progress.empty());
}

TEST(LoadSaveDriver, ReportsEachFailureOnceWithItsText)
{
    CScratchFolder scratch;
    CRecordingUi ui;
    const CString empty = scratch.Write("empty.vdb", "");
    const CString missing = scratch.Path("missing.vdb");
    const CString folder = scratch.Path(); // cannot be written as a file
    // A folder deep enough that its path alone is longer than a short buffer: the message names it whole.
    const std::string deepName = std::string(200, 'd') + "/" + std::string(200, 'e');
    // The path is built from two names of 200 characters since file systems commonly limit a
    // single name to 255 bytes.
    std::filesystem::create_directories(scratch.Folder() / deepName);
    const CString deep = scratch.Path(deepName);
    struct Case
    {
        BOOL storing;
        CString path;
        std::string message;
        UINT helpContext;
    };
    // The texts differ in what they name: the missing file appears under its display name, while a
    // folder is named by its real path. The same folder gives a different message for saving than
    // for loading.
    const Case cases[] = {
        {FALSE, empty, "Error loading Cavies. Unexpected file format.", 61728},
        {FALSE, missing,
         "Error loading Cavies. Cavies\nCannot find this file.\nPlease verify that the correct path and file "
         "name are "
         "given.",
         61729},
        {TRUE, folder, kCannotWrite, 61732},
        // A folder is no file to read: the message says what it is.
        {FALSE, folder,
         "Error loading Cavies. " + std::string(folder) +
             " is not a file: it is a folder, a device or a pipe.",
         61697},
        {FALSE, deep,
         "Error loading Cavies. " + std::string(deep) + " is not a file: it is a folder, a device or a pipe.",
         61697},
    };
    for (const Case& c : cases) {
        // The recorder keeps messages across calls, so without this the count of one would hold
        // only for the first case.
        ui.m_messages.clear();
        CBlob blob;
        EXPECT_FALSE(
            LoadSaveWithProgress(c.storing, c.path, "Cavies", &blob, nullptr, nullptr, FALSE, nullptr, 0));
        ASSERT_EQ(ui.m_messages.size(), 1u) << c.path;
        EXPECT_EQ(ui.m_messages[0].m_text, c.message);
        EXPECT_EQ(ui.m_messages[0].m_nHelpContext, c.helpContext);
        EXPECT_EQ(ui.m_messages[0].m_nStyle, kMessageBoxWarning);
    }
    EXPECT_TRUE(ui.m_progress.empty()); // an empty file has nothing to show progress over
}

TEST(LoadSaveDriver, AFailedSaveLeavesNoPartialFile)
{
    CScratchFolder scratch;
    CRecordingUi ui;
    scratch.Write("cavies.vdb", "the database");
    const CString path = scratch.Path("cavies.tmp");
    CBlob blob;
    blob.m_bytes = std::string(10000, 'x');
    // The blob fails only after writing its length, so the save has already begun when it is given
    // up.
    blob.m_bFail = true;
    EXPECT_FALSE(SaveWithProgress(path, "Cavies", &blob));
    // The temporary file is gone and the database beside it is untouched.
    EXPECT_EQ(scratch.Names(), DriverNames{"cavies.vdb"});
    ASSERT_EQ(ui.m_messages.size(), 1u);
    EXPECT_EQ(ui.m_messages[0].m_text,
              "Error saving Cavies. Corrupt file (unsupported accounting config data format) (1)");
    EXPECT_EQ(ui.m_messages[0].m_nHelpContext, 61698u);
    ASSERT_EQ(ui.m_progress.size(), 1u);
    // The window was opened before the failure, so the failing path has to close it too.
    EXPECT_TRUE(ui.m_progress[0]->m_bClosed);
}

TEST(LoadSaveDriver, ASaveNeverEmptiesNorRemovesAFileItDidNotCreate)
{
    CScratchFolder scratch;
    CRecordingUi ui;
    const CString database = scratch.Write("cavies.vdb", "the database");
    ::symlink(database.ToUtf8().c_str(), scratch.Path("link.tmp").ToUtf8().c_str());
    CBlob blob;
    blob.m_bytes = "abc";
    // Given a path where something is, the save refuses before writing a byte, failing or not.
    for (const CString& path : {database, scratch.Path("link.tmp")}) {
        // Serialize must not be reached. If it were, the blob set to fail would produce the
        // accounting text instead of the cannot-write text expected for both.
        for (const bool fail : {false, true}) {
            ui.m_messages.clear();
            blob.m_bFail = fail;
            EXPECT_FALSE(SaveWithProgress(path, "Cavies", &blob));
            ASSERT_EQ(ui.m_messages.size(), 1u);
            EXPECT_EQ(ui.m_messages[0].m_text, kCannotWrite);
        }
    }
    // The link leads to the database, so a save that followed it would show up as changed content
    // here.
    EXPECT_EQ(ReadBytes(database), "the database");
    EXPECT_EQ(scratch.Names(), (DriverNames{"cavies.vdb", "link.tmp"}));

    // A file that takes the temporary file's name while the save runs is not the save's to remove.
    const CString path = scratch.Path("cavies.tmp");
    blob.m_bFail = true;
    // The rename puts another file under the path while the save still has its own file open. From
    // then on the path alone does not tell whose file it is, so cleaning up by name would delete
    // the wrong one.
    blob.m_replaceBeforeFailing = [&] {
        std::filesystem::rename(scratch.Write("other", "someone else's").ToUtf8(), path.ToUtf8());
    };
    EXPECT_FALSE(SaveWithProgress(path, "Cavies", &blob));
    EXPECT_EQ(ReadBytes(path), "someone else's");
}

TEST(LoadSaveDriver, AFileOfTheCallersIsClosedOrAbortedButKept)
{
    CScratchFolder scratch;
    CRecordingUi ui;
    const CString path = scratch.Path("given.tmp");
    CFile file;
    ASSERT_TRUE(file.Open(path, CFile::modeCreate | CFile::modeReadWrite));
    CBlob blob;
    blob.m_bytes = "abc";
    // With a file passed in, the driver writes through it and closes it, even though the caller
    // opened it.
    ASSERT_TRUE(SaveWithProgress(path, "Given", &blob, &file));
    EXPECT_FALSE(file.IsOpen());
    // 4 bytes of length and 3 of content.
    EXPECT_EQ(ReadBytes(path).size(), 7u);

    // Opening the same CFile again relies on the driver having closed it.
    ASSERT_TRUE(file.Open(path, CFile::modeCreate | CFile::modeReadWrite));
    blob.m_bFail = true;
    EXPECT_FALSE(SaveWithProgress(path, "Given", &blob, &file));
    EXPECT_FALSE(file.IsOpen());
    EXPECT_TRUE(PathExists(path)); // the caller's file is the caller's to remove
}

TEST(ProgressArchive, StatusTextsReachAShownWindowOnly)
{
    CRecordingUi ui;
    // Declared before the archive so that it is destroyed after it; the archive writes through
    // this pointer.
    CMemFile memory;
    CProgressArchive ar(&memory, CArchive::store);
    // No window is open yet, so this text is dropped; the window opened below shows the text from
    // SetMessageF.
    ar.SetStatusText("ignored");
    ar.OnBeginProgress(0, 0); // nothing to show
    EXPECT_TRUE(ui.m_progress.empty());
    ar.SetMessageF("Saving %s", "/x");
    ar.OnBeginProgress(0, 100);
    ASSERT_EQ(ui.m_progress.size(), 1u);
    EXPECT_EQ(ui.m_progress[0]->m_message, "Saving /x");
    ar.SetStatusText("Writing animals");
    EXPECT_EQ(ui.m_progress[0]->m_message, "Writing animals");
    ar.SetStatusId(kTextLoading + 1);
    // A text set by its id is shown as it stands, with the %s not filled in.
    EXPECT_EQ(ui.m_progress[0]->m_message, "Saving %s");
    ar.OnUpdateProgress(50, 100);
    // One progress update lets the window handle its waiting messages once.
    EXPECT_EQ(ui.m_progress[0]->m_nPumps, 1);
    ar.OnEndProgress();
    EXPECT_TRUE(ui.m_progress[0]->m_bClosed);
}
