/*
 * Checks how ReportLoadSaveError turns an exception into the single warning the user sees. Each
 * case builds an exception and reports it with a path, a flag for saving or loading and the id of
 * a general text. The text, help context and style caught by CRecordingUi are then compared, and a
 * second test covers the failures that must stay silent.
 */
#include "persist/LoadSaveError.h"

#include "persist/FileFormatException.h"
#include "persist/LoadSaveTexts.h"
#include "resources/resource.h"
#include "tests/persist/RecordingUi.h"

#include <cerrno>
#include <functional>
#include <gtest/gtest.h>

TEST(LoadSaveError, WordsEachKindOfFailure)
{
    CRecordingUi ui;
    struct Case
    {
        // Each exception is created inside its own function because the types differ and the
        // object has to live only as long as the report.
        std::function<void()> report;
        std::string text;
        UINT help;
    };
    const Case cases[] = {
        {[] {
             // The same cause is reported twice, here for saving and next for loading. The flag
             // alone changes the wording from writing to reading and the help context from 61732
             // to 61731.
             CFileException e(CFileException::accessDenied, EACCES);
             ReportLoadSaveError("/c.vdb", &e, TRUE, kTextFailedToSave);
         },
         "Error saving /c.vdb. Unable to write to /c.vdb, it is read-only or opened by someone else.", 61732},
        {[] {
             CFileException e(CFileException::accessDenied, EACCES);
             ReportLoadSaveError("/c.vdb", &e, FALSE, kTextFailedToOpen);
         },
         "Error loading /c.vdb. Unable to read from /c.vdb, it is opened by someone else.", 61731},
        {[] {
             CFileException e(CFileException::diskFull, ENOSPC);
             ReportLoadSaveError("/c.vdb", &e, TRUE, kTextFailedToSave);
         },
         "Error saving /c.vdb. Destination disk drive is full.", 61730},
        {[] {
             // The sentence for a missing file starts with the path, so the path appears twice in
             // the whole message.
             CFileException e(CFileException::badPath);
             ReportLoadSaveError("/c.vdb", &e, FALSE, kTextFailedToOpen);
         },
         "Error loading /c.vdb. /c.vdb\nCannot find this file.\nPlease verify that the correct path and file "
         "name are given.",
         61729},
        {[] {
             // The error number adds the system's own description in brackets; EIO reads
             // "Input/output error".
             CFileException e(CFileException::hardIO, EIO);
             ReportLoadSaveError("/c.vdb", &e, FALSE, kTextFailedToOpen);
         },
         "Error loading /c.vdb. A hardware I/O error was reported while accessing /c.vdb. (Input/output "
         "error)",
         61697},
        {[] {
             // The end of the file has a text and help context of its own, since it means that the
             // file is not in the expected form.
             CArchiveException e(CArchiveException::endOfFile);
             ReportLoadSaveError("/c.vdb", &e, FALSE, kTextFailedToOpen);
         },
         "Error loading /c.vdb. Unexpected file format.", 61728},
        {[] {
             // Other archive errors have no text of their own, so the general text passed in is
             // used. The help context is then the general one, 61698 for saving and 61697 for
             // loading.
             CArchiveException e(CArchiveException::genericException);
             ReportLoadSaveError("/c.vdb", &e, TRUE, kTextFailedToSave);
         },
         "Error saving /c.vdb. Failed to save document.", 61698},
        {[] {
             CMemoryException e;
             ReportLoadSaveError("/c.vdb", &e, FALSE, kTextFailedToOpen);
         },
         "Error loading /c.vdb. Failed to open document.", 61697},
        {[] {
             // The message gives the exception's own text with the sub-code, here 1, in brackets.
             // The help context stays the general one.
             CFileFormatException e(IDS_FILE_UNSUPPORTED_ACCOUNTING_CONFIG_DATA_FORMAT, 1);
             ReportLoadSaveError("/c.vdb", &e, FALSE, kTextFailedToOpen);
         },
         "Error loading /c.vdb. Corrupt file (unsupported accounting config data format) (1)", 61697},
    };
    for (const Case& c : cases) {
        ui.m_messages.clear();
        c.report();
        // Stops the test before the first message is read when there is none, and rules out a
        // second one.
        ASSERT_EQ(ui.m_messages.size(), 1u) << c.text;
        EXPECT_EQ(ui.m_messages[0].m_text, c.text);
        EXPECT_EQ(ui.m_messages[0].m_nHelpContext, c.help) << c.text;
        EXPECT_EQ(ui.m_messages[0].m_nStyle, kMessageBoxWarning);
    }
}

TEST(LoadSaveError, ShowsNothingForWhatIsAlreadyTold)
{
    CRecordingUi ui;
    ReportLoadSaveError("/c.vdb", nullptr, FALSE, kTextFailedToOpen);
    // A CUserException means that the user has already been told, so a further message would
    // repeat it. A null exception has nothing to tell either.
    CUserException told;
    ReportLoadSaveError("/c.vdb", &told, FALSE, kTextFailedToOpen);
    CFileFormatException silent(-1, -1); // no message text
    ReportLoadSaveError("/c.vdb", &silent, FALSE, kTextFailedToOpen);
    EXPECT_TRUE(ui.m_messages.empty());
}
