/*
 * Checks the database file byte by byte, and what a document makes of current, older, refused and
 * unwritable files. Contents are written as hex text, turned into a file or a memory archive,
 * loaded by a document and compared with its fields; saved files are turned back into hex. Small
 * subclasses replace the clock, the automatic repair and the user's answers, so that autosaves and
 * conversions run without waiting or asking. Fields in the hex stand low byte first: D1010000 is
 * 0x1D1, build 465.
 */
#include "store/document/DatabaseDocument.h"

#include "persist/FileFormatException.h"
#include "platform/base/Archive.h"
#include "platform/base/File.h"
#include "platform/base/MemFile.h"
#include "persist/PreferenceValues.h"
#include "resources/resource.h"
#include "store/document/DatabaseFileSave.h"
#include "tests/store/document/DatabaseFolderFixture.h"
#include "tests/support/HexBytes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// The header of a new database: tag, format 11, "ravo", build 465, the accounting configuration
// (version 0, numbering on, next number 1, VAT off, no VAT number), bytes A and B, no terminology.
constexpr const char* kNewHeaderHex = "13FD0B00"
                                      "047261766F"
                                      "D1010000"
                                      "0000"
                                      "01"
                                      "01000000"
                                      "00"
                                      "00"
                                      "0000"
                                      "00";
// The registers document of a document without collections or registers.
constexpr const char* kEmptyRegistersHex = "0CFD0700"
                                           "01"
                                           "0000"
                                           "0000"
                                           "00000000"
                                           "0000";

// Adds hex reading and writing of files in the scratch folder to the shared fixture; Hex and
// PutHex are each other's inverse for uppercase hex without spaces.
class DatabaseDocument : public DatabaseFolderFixture
{
protected:
    CString Path(const std::string& name) const { return m_folder.Path(name); }
    std::string Hex(const std::string& name) const
    {
        std::string hex;
        // Taken as unsigned char, a byte above 7F is not sign-extended and prints as exactly two
        // digits.
        for (unsigned char c : ReadBytes(Path(name))) {
            char two[3];
            std::snprintf(two, sizeof two, "%02X", c);
            hex += two;
        }
        return hex;
    }
    void PutHex(const std::string& name, const std::string& hex) const
    {
        const std::vector<BYTE> bytes = FromHex(hex);
        // Built from a range and not from a C string, so zero bytes inside the contents are kept.
        m_folder.Write(name, std::string(bytes.begin(), bytes.end()));
    }
};

TEST_F(DatabaseDocument, NewDatabaseBeginsWithTheHeaderThenTheRegistersDocument)
{
    CDatabaseDocument doc;
    ASSERT_TRUE(doc.OnNewDocument());
    ASSERT_TRUE(doc.OnSaveDocument(Path("herd.cav")));
    // The whole file is compared, so a byte between the two parts or after them would fail too.
    EXPECT_EQ(std::string(kNewHeaderHex) + kEmptyRegistersHex, Hex("herd.cav"));
}

// Each row breaks one thing: the tag is 14 for 13, the format 12 for 11, the build 466 for 465,
// and the name begins with a capital R.
TEST_F(DatabaseDocument, RefusedHeadersGiveTheirErrorAndAnEmptyDocument)
{
    const struct
    {
        std::string hex;
        // The sub code separates refusals that share a message: format 12 gives 1, the wrong name
        // 2.
        int id, subCode;
    } cases[] = {
        {"14FD0B00", IDS_FILE_APPNAME_DOCUMENT_EXPECTED, 1},
        {"13FD0C00", IDS_FILE_UNSUPPORTED_APPNAME_DOCUMENT_FORMAT, 1},
        {"13FD0B00"
         "047261766F"
         "D2010000",
         IDS_FILE_LATER_VERSION, 1},
        {"13FD0B00"
         "045261766F",
         IDS_FILE_UNSUPPORTED_APPNAME_DOCUMENT_FORMAT, 2},
    };
    for (const auto& c : cases) {
        const auto bytes = FromHex(c.hex);
        // The memory file reads the vector's own bytes, so the vector is declared first and
        // outlives it.
        CMemFile file(const_cast<BYTE*>(bytes.data()), UINT(bytes.size()));
        CArchive ar(&file, CArchive::load);
        CDatabaseDocument doc;
        // Contents from before the load: the refusal has to bring 99 back to 1 and the one term
        // down to none.
        doc.GetAccountsConfig().m_nNextInvoiceNumber = 99;
        doc.GetAutoCompleteTerms().Add("x");
        try {
            doc.Serialize(ar);
            // Reached only when Serialize accepts the header without throwing.
            ADD_FAILURE() << c.hex;
        } catch (CFileFormatException& e) {
            EXPECT_EQ(c.id, e.m_nMessageId) << c.hex;
            EXPECT_EQ(c.subCode, e.m_nSubCode) << c.hex;
        }
        EXPECT_EQ(1u, doc.GetAccountsConfig().m_nNextInvoiceNumber);
        EXPECT_EQ(0, doc.GetAutoCompleteTerms().GetSize());
    }
}

// Headers grew with the format. Format 0 has no build field and loads as build 302; format 1
// stores a build, here 2C010000 for 300; format 3 adds the two header bytes; format 4 adds the own
// terminology. The registers document follows directly in each.
TEST_F(DatabaseDocument, OlderHeadersReadWhatTheyHold)
{
    const std::string accounts = "0000"
                                 "01"
                                 "07000000"
                                 "00"
                                 "00";
    const std::string registers = "0CFD0600"
                                  "01"
                                  "0000"
                                  "0000"
                                  "00000000"
                                  "0000";
    const struct
    {
        std::string header;
        DWORD build;
        BYTE byteA;
        // Only the last row holds terms: flag 01, count 0100, then "A" and "B", each with its
        // length before it, which make one pair.
        BOOL own;
    } cases[] = {
        {"13FD0000"
         "047261766F" +
             accounts,
         302, 0, FALSE},
        {"13FD0100"
         "047261766F"
         "2C010000" +
             accounts,
         300, 0, FALSE},
        {"13FD0300"
         "047261766F"
         "2C010000" +
             accounts + "0506",
         300, 5, FALSE},
        {"13FD0400"
         "047261766F"
         "D1010000" +
             accounts +
             "0506"
             "01"
             "0100"
             "0141"
             "0142",
         465, 5, TRUE},
    };
    for (const auto& c : cases) {
        PutHex("old.cav", c.header + registers);
        CDatabaseDocument doc;
        // No row expects 9, so a header without the byte must set it to 0 and not leave it alone.
        doc.m_nHeaderByteA = 9;
        ASSERT_TRUE(doc.OnOpenDocument(Path("old.cav"))) << c.header;
        EXPECT_EQ(c.build, doc.GetLoadedBuild());
        EXPECT_EQ(7u, doc.GetAccountsConfig().m_nNextInvoiceNumber);
        EXPECT_EQ(c.byteA, doc.m_nHeaderByteA);
        EXPECT_EQ(c.own, doc.m_bOwnTerminology);
        EXPECT_EQ(c.own ? 1 : 0, int(doc.m_ownTerminology.GetCount()));
    }
}

// Fields are set to values that differ from a new document's, so one that was dropped on the way
// would show.
TEST_F(DatabaseDocument, SaveThenOpenGivesTheSameDocument)
{
    CDatabaseDocument saved;
    saved.GetAccountsConfig().m_bVatEnabled = TRUE;
    saved.GetAccountsConfig().m_strVatNumber = "GB1";
    saved.m_nHeaderByteA = 3;
    saved.m_nHeaderByteB = 4;
    saved.m_bOwnTerminology = TRUE;
    saved.m_ownTerminology.SetAt("animal", "cavy");
    saved.GetAutoCompleteTerms().Add("Self Black");
    saved.SetDatabaseFlags(4);
    saved.GetNamedTexts().SetAt("a", "b");
    ASSERT_TRUE(saved.OnSaveDocument(Path("herd.cav")));

    CDatabaseDocument loaded;
    ASSERT_TRUE(loaded.OnOpenDocument(Path("herd.cav")));
    EXPECT_TRUE(loaded.GetAccountsConfig().IsEqual(saved.GetAccountsConfig()));
    EXPECT_EQ(3, loaded.m_nHeaderByteA);
    EXPECT_EQ(4, loaded.m_nHeaderByteB);
    CString term;
    EXPECT_TRUE(loaded.m_ownTerminology.Lookup("animal", term));
    EXPECT_EQ(4u, loaded.GetDatabaseFlags());
    EXPECT_EQ(CString("Self Black"), loaded.GetAutoCompleteTerms()[0]);
    ASSERT_TRUE(loaded.OnSaveDocument(Path("again.cav")));
    // Saving the loaded document again covers whatever the file holds, including the named text,
    // which has no check of its own above.
    EXPECT_EQ(Hex("herd.cav"), Hex("again.cav"));
}

TEST_F(DatabaseDocument, RefusedNameOrFailedWriteKeepsTheFileAndTheModifiedFlag)
{
    CDatabaseDocument doc;
    // A first save gives the document its file and its lock, so the failures below happen over an
    // existing database.
    ASSERT_TRUE(doc.OnSaveDocument(Path("herd.cav")));
    const std::string before = Hex("herd.cav");
    // Makes the next contents differ from the file, so a write that slipped through would change
    // the bytes.
    doc.GetAutoCompleteTerms().Add("changed");
    doc.SetModifiedFlag();

    // A refused name is told in a message before anything is written; it adds nothing to the
    // reports counted at the end.
    EXPECT_FALSE(doc.OnSaveDocument(Path("Herd")));
    ASSERT_EQ(1u, m_ui.m_messages.size());
    EXPECT_EQ("Filename must have an extension.", m_ui.m_messages[0].m_text);

    const std::pair<CFileFault, int> faults[] = {
        {CFileFault::write, 1}, {CFileFault::flush, 1}, {CFileFault::rename, 1}};
    for (auto [fault, nth] : faults) {
        // The fault lasts for one pass, so each save meets only its own failure.
        CFileFaultScope failing(fault, nth);
        EXPECT_FALSE(doc.OnSaveDocument(Path("herd.cav")));
        EXPECT_TRUE(doc.IsModified());
        EXPECT_EQ(before, Hex("herd.cav"));
        // The database's lock file stays: the document saved the file before and holds its lock.
        EXPECT_EQ((std::vector<std::string>{".herd.cav.lock", "herd.cav"}), m_folder.Names());
    }
    // One report for each of the three faults.
    EXPECT_EQ(3u, m_reports.size());
}

// A database whose clock stands where the test puts it.
class CTimedDatabase : public CDatabaseDocument
{
public:
    // Replaces the clock in seconds, so the test moves time forward instead of waiting.
    LONGLONG GetCurrentSecond() const override { return m_nNow; }
    LONGLONG m_nNow = 0;
};

// The autosave makes the version; the user's save after it replaces the database file and leaves
// the versions as they are, so one stretch of work uses up one version.
TEST_F(DatabaseDocument, AfterAnAutosaveSavesReplaceTheFileWithoutRotation)
{
    // Both preferences are global and are put back at the end.
    const int savedMinutes = AutoSaveMinutes, savedCount = BackupCount;
    AutoSaveMinutes = 1;
    BackupCount = 2;
    CTimedDatabase doc;
    ASSERT_TRUE(doc.OnSaveDocument(Path("herd.cav")));
    // The test saves by explicit path, but an idle step has to find the path in the document.
    doc.SetPathName(Path("herd.cav"));
    doc.GetAutoCompleteTerms().Add("one");
    doc.SetModifiedFlag();
    doc.OnIdleStep(0);
    // With a limit of one minute, 61 seconds on the clock are just past it.
    doc.m_nNow += 61;
    doc.OnIdleStep(0);
    EXPECT_TRUE(doc.m_bAutosaved);
    // An autosave does not count as the user's save, so the document still has changes to save.
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(std::filesystem::exists(m_folder / "herd.ca1"));
    const std::string firstVersion = Hex("herd.ca1");

    doc.GetAutoCompleteTerms().Add("two");
    ASSERT_TRUE(doc.OnSaveDocument(Path("herd.cav")));
    // A rotation here would have moved herd.ca1 to herd.ca2 and put the autosaved file in its
    // place.
    EXPECT_EQ(firstVersion, Hex("herd.ca1"));
    EXPECT_FALSE(std::filesystem::exists(m_folder / "herd.ca2"));
    EXPECT_NE(firstVersion, Hex("herd.cav"));

    AutoSaveMinutes = savedMinutes;
    BackupCount = savedCount;
}

// A database that counts the automatic repairs its conversions start.
class CConvertedDatabase : public CDatabaseDocument
{
public:
    void RunAutomaticRepair() override { ++m_nRepairs; }
    int m_nRepairs = 0;
};

// Answers Yes or No to every question, and records what was shown.
class CAnsweringUi : public CRecordingUi
{
public:
    explicit CAnsweringUi(int answer) : m_nAnswer(answer) {}
    int ShowMessage(LPCTSTR text, UINT style, UINT helpContext) override
    {
        // Called for its recording only; its own answer is dropped for the one given to the
        // constructor.
        CRecordingUi::ShowMessage(text, style, helpContext);
        return m_nAnswer;
    }
    int m_nAnswer;
};

// Each file is built from hex parts that vary one thing: the header format, the build, the
// database flags or the version of the registers document. The test then checks the outcome of the
// open, the modified flag, the repairs and the messages.
TEST_F(DatabaseDocument, FilesOfOlderProgramsAreConvertedAfterLoading)
{
    // The usual Windows values of IDYES and IDNO.
    constexpr int kYes = 6, kNo = 7;
    const std::string accounts = "0000"
                                 "01"
                                 "07000000"
                                 "00"
                                 "00";
    const std::string current = "13FD0B00"
                                "047261766F"
                                "D1010000" +
                                accounts +
                                "0506"
                                "00";
    // Stops before the database flags, so a row can append flags of its own, such as 04000000 for
    // 4.
    const std::string registers = "0CFD0600"
                                  "01"
                                  "0000"
                                  "0000";
    const std::string noFlags = "00000000"
                                "0000";
    const struct
    {
        std::string file;
        // It changes the outcome only in the last two rows, where the same file opens on Yes and
        // is refused on No.
        int answer;
        // Marked modified: converted, or left with its contents lost by an abandoned read.
        bool opened, modified;
        // Only format 0 starts a repair; the rows with build C8010000, which is 456, are converted
        // without one.
        int repairs;
        // The start and the end of each message shown.
        std::vector<std::pair<std::string, std::string>> notices;
    } cases[] = {
        {current + registers + noFlags, kYes, true, false, 0, {}},
        // Format 0: the index notice, the automatic repair and the balances worked out again.
        {"13FD0000"
         "047261766F" +
             accounts + registers + noFlags,
         kYes,
         true,
         true,
         1,
         {{"This is a database written by an old version of", "This may take many minutes."}}},
        // An older writer is told about unless the database flags say not to.
        {"13FD0A00"
         "047261766F"
         "C8010000" +
             accounts + "050600" + registers + noFlags,
         kYes,
         true,
         true,
         0,
         {{"This is a database written by an old version of", "the speed of your computer."}}},
        {"13FD0A00"
         "047261766F"
         "C8010000" +
             accounts + "050600" + registers +
             "04000000"
             "0000",
         kYes,
         true,
         true,
         0,
         {}},
        // An old registers document: its indexes are made again, or the open fails quietly.
        {current + "0CFD0100"
                   "0000"
                   "0000",
         kYes,
         true,
         true,
         0,
         {{"old.cav was written by an old version of the program", "continue?"}}},
        {current + "0CFD0100"
                   "0000"
                   "0000",
         kNo,
         false,
         true,
         0,
         {{"old.cav was written by an old version of the program", "continue?"}}},
    };
    for (const auto& c : cases) {
        PutHex("old.cav", c.file);
        // A new one for each case, so its messages belong to this open alone.
        CAnsweringUi ui(c.answer);
        m_reports.clear();
        CConvertedDatabase doc;
        EXPECT_EQ(c.opened, bool(doc.OnOpenDocument(Path("old.cav")))) << c.file;
        EXPECT_EQ(c.modified, bool(doc.IsModified())) << c.file;
        EXPECT_EQ(c.repairs, doc.m_nRepairs) << c.file;
        // Holds for the refused open too: a user who answered No gets no error on top.
        EXPECT_TRUE(m_reports.empty()) << c.file;
        // Must hold before the loop below uses the index on both lists.
        ASSERT_EQ(c.notices.size(), ui.m_messages.size()) << c.file;
        for (size_t n = 0; n < c.notices.size(); ++n) {
            const std::string& text = ui.m_messages[n].m_text;
            EXPECT_EQ(0u, text.find(c.notices[n].first)) << text;
            // Tests the ending: in a text of 100 characters, the 9 of "continue?" must stand at
            // 91.
            EXPECT_EQ(text.size() - c.notices[n].second.size(), text.rfind(c.notices[n].second)) << text;
        }
    }
}

} // namespace
