#include "store/document/RegistersDocument.h"

#include "persist/FileChooserFolder.h"
#include "persist/FileFormatException.h"
#include "persist/TempFileName.h"
#include "resources/resource.h"
#include "platform/base/CmdUI.h"
#include "resources/record_list.h"
#include "store/document/RecordPlaceHost.h"
#include "store/registers/Register.h"
#include "tests/persist/RecordingUi.h"
#include "tests/store/document/StubIndex.h"
#include "tests/store/registers/RegisterFixtures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// A collection that counts what the document asks of it.
class CCountingCollection : public CDocumentCollection
{
public:
    void RemoveAllItems() override { ++m_nRemoved; }
    void NotifyConfigChanged() override { ++m_nConfigured; }
    void Serialize(CArchive&) override {}
    // Both counts run from the building of the collection, so a test expecting 1 also rules out a
    // second call.
    int m_nRemoved = 0;
    int m_nConfigured = 0;
};

// Installs a maker of counting collections for as long as it lives.
class CCountingCollections
{
public:
    CCountingCollections()
    {
        m_previous = CDocumentCollection::SetMaker(
            [](CDocumentCollection::EOwnCollection) { return std::make_unique<CCountingCollection>(); });
    }
    ~CCountingCollections() { CDocumentCollection::SetMaker(m_previous); }

private:
    CDocumentCollection::Maker m_previous;
};

// The cast holds only for a document built while a CCountingCollections object was alive.
CCountingCollection& Counting(CRegistersDocument& doc, int n)
{
    return *static_cast<CCountingCollection*>(doc.GetItemType(n));
}

// A document with one register of the registers' test type.
class CTestRegistersDocument : public CRegistersDocument
{
public:
    // The register uses the table of the base class. As a member of the derived class it is
    // destroyed before that table.
    CTestRegistersDocument() { m_register.Attach(GetRegisterTable(), TestRegisterSchema()); }
    CRegister m_register;
};

TEST(RegistersDocument, EntersDocumentListForItsLifetime)
{
    // Other documents may already be in the list, so the test compares with the size found here
    // instead of zero.
    const size_t before = CRegistersDocument::GetDocumentList().size();
    {
        CRegistersDocument doc;
        ASSERT_EQ(before + 1, CRegistersDocument::GetDocumentList().size());
        EXPECT_EQ(&doc, CRegistersDocument::GetDocumentList().back());
    }
    EXPECT_EQ(before, CRegistersDocument::GetDocumentList().size());
}

TEST(RegistersDocument, OwnCollectionsComeFromTheMakerAndFollowContents)
{
    {
        // This document has to come before the maker is installed: without a maker it has no
        // collections, and asking for one gives null.
        CRegistersDocument bare;
        EXPECT_EQ(0, bare.GetItemTypeCount());
        EXPECT_EQ(nullptr, bare.GetOwnItemType(CDocumentCollection::kTextStyles));
    }
    CCountingCollections maker;
    CRegistersDocument doc;
    ASSERT_EQ(CDocumentCollection::kOwnCollectionCount, doc.GetItemTypeCount());
    // The own collections are numbered in the order of their enumeration, so both ways of asking
    // reach the same object.
    EXPECT_EQ(doc.GetItemType(1), doc.GetOwnItemType(CDocumentCollection::kPrinterPaperConfigs));
    for (int n = 0; n < doc.GetItemTypeCount(); ++n)
        EXPECT_EQ(&doc, doc.GetItemType(n)->GetDocument());

    doc.GetAutoCompleteTerms().Add("Agouti");
    doc.GetNamedTexts().SetAt("Key", "Text");
    doc.SetDatabaseFlags(CRegistersDocument::kFlagNoCollections);
    doc.SetConverted();
    // Everything set above must be gone after this, the flags and the converted mark included, and
    // each collection is told to empty itself once.
    doc.DeleteContents();
    EXPECT_EQ(0, doc.GetAutoCompleteTerms().GetSize());
    EXPECT_EQ(0, doc.GetNamedTexts().GetCount());
    EXPECT_EQ(0u, doc.GetDatabaseFlags());
    EXPECT_FALSE(doc.IsConverted());
    EXPECT_EQ(1, Counting(doc, 3).m_nRemoved);

    EXPECT_TRUE(doc.OnNewDocument());
    // The count is 1 after both calls, so emptying the contents alone does not configure the
    // collections.
    EXPECT_EQ(1, Counting(doc, 0).m_nConfigured);
    EXPECT_FALSE(doc.IsModified());
}

TEST(RegistersDocument, AbandonedBulkUpdateRestoresModifiedFlagOfItsBeginning)
{
    for (BOOL modifiedAtBegin : {FALSE, TRUE}) {
        CTestRegistersDocument doc;
        doc.SetModifiedFlag(modifiedAtBegin);
        doc.BeginUpdate(3);
        EXPECT_TRUE(doc.IsInBulkUpdate());
        // The register learns of the bulk update through its hook, while the count of update locks
        // stays at zero: the two are kept apart.
        EXPECT_TRUE(doc.m_register.GetHook()->IsInUpdate());
        EXPECT_EQ(0, doc.GetUpdateLockCount());
        // The flag is set to the opposite of its first value, so the test covers both directions:
        // FALSE, set to TRUE, must return to FALSE, and the other way round.
        doc.SetModifiedFlag(!modifiedAtBegin);
        doc.EndUpdate(FALSE);
        EXPECT_EQ(modifiedAtBegin, doc.IsModified());
        EXPECT_FALSE(doc.IsInBulkUpdate());
        EXPECT_FALSE(doc.m_register.GetHook()->IsInUpdate());
    }
}

TEST(RegistersDocument, CommittedBulkUpdateKeepsChangesAndRestartsCheck)
{
    // The paging file is expected in the temporary folder, so the folder must be set up before the
    // file is asked for.
    InitTempFolder();
    CTestRegistersDocument doc;
    doc.BeginUpdate(1);
    CFile* paging = doc.GetPagingFile();
    ASSERT_NE(nullptr, paging);
    // Asking again gives the same file and does not make a second one.
    EXPECT_EQ(paging, doc.GetPagingFile());
    paging->Write("x", 1);
    const auto folder = std::filesystem::path(GetTempFolder().ToUtf8());
    // The folder is counted while the paging file exists. After EndUpdate there must be exactly
    // one file fewer, so the paging file is removed with the update.
    const auto filesDuring = std::distance(std::filesystem::directory_iterator(folder), {});
    doc.SetModifiedFlag();
    doc.EndUpdate(TRUE);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(-1, doc.GetCheckRegister());
    EXPECT_EQ(filesDuring - 1, std::distance(std::filesystem::directory_iterator(folder), {}));
}

TEST(RegistersDocument, UpdateLocksNestAndReleaseOnce)
{
    CRegistersDocument doc;
    {
        CUpdateLock outer(&doc);
        CUpdateLock inner(&doc);
        EXPECT_EQ(2, doc.GetUpdateLockCount());
        inner.Release();
        // The second call does nothing, and neither does the destructor of a released lock.
        // Otherwise the count would miss the 1 below and end under zero.
        inner.Release();
        EXPECT_EQ(1, doc.GetUpdateLockCount());
    }
    EXPECT_EQ(0, doc.GetUpdateLockCount());
}

TEST(RegistersDocument, FileFormatErrorShowsItsTextOrGenericCorruptFile)
{
    CRecordingUi ui;
    CRegistersDocument doc;
    // The number 3 ends up in brackets after the text of the message.
    CFileFormatException withText(IDS_FILE_INVALID_CLUSTER, 3);
    CFileFormatException withoutText(1, -1); // an id with no string
    doc.ReportSaveLoadException("/tmp/herd.cav", &withText, FALSE, 0);
    doc.ReportSaveLoadException("/tmp/herd.cav", &withoutText, FALSE, 0);
    ASSERT_EQ(2u, ui.m_messages.size());
    EXPECT_EQ("Corrupt file (invalid cluster) (3)", ui.m_messages[0].m_text);
    EXPECT_EQ("Corrupt file", ui.m_messages[1].m_text);
    EXPECT_EQ(kMessageBoxWarning, ui.m_messages[1].m_nStyle);
}

TEST(RegistersDocument, FailedOpenLeavesDocumentEmptiedAndConfigured)
{
    CCountingCollections maker;
    CRecordingUi ui;
    std::vector<CString> reports;
    // The reporter writes to a local vector, so the previous one is put back before that vector
    // goes away.
    auto previous = CDocument::SetErrorReporter([&](const CString& text) { reports.push_back(text); });
    CRegistersDocument doc;
    doc.GetAutoCompleteTerms().Add("Agouti");
    EXPECT_FALSE(doc.OnOpenDocument("/nonexistent/folder/herd.cav"));
    CDocument::SetErrorReporter(previous);
    EXPECT_EQ(0, doc.GetAutoCompleteTerms().GetSize());
    EXPECT_EQ(1u, reports.size());
    // Although opening failed, the emptied document is configured once, so it is left in the state
    // of a usable, empty one.
    EXPECT_EQ(1, Counting(doc, 0).m_nConfigured);

    // A secondary document is not configured, whatever comes of the opening.
    CRegistersDocument secondary;
    secondary.SetSecondary(TRUE);
    auto quiet = CDocument::SetErrorReporter([](const CString&) {});
    EXPECT_FALSE(secondary.OnOpenDocument("/nonexistent/folder/herd.cav"));
    CDocument::SetErrorReporter(quiet);
    EXPECT_EQ(0, Counting(secondary, 0).m_nConfigured);
}

TEST(RegistersDocument, NewAndEveryOpenGiveTheRegistersTheirDefaultIndexes)
{
    // Being static, the counter can be used by a lambda without captures. It keeps its value
    // between runs in one process, so it is set to zero here.
    static int made;
    made = 0;
    CRegister::SetDefaultIndexesMaker([](CRegister&) { ++made; });
    auto quiet = CDocument::SetErrorReporter([](const CString&) {});
    CTestRegistersDocument doc;
    EXPECT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(1, made);
    EXPECT_FALSE(doc.OnOpenDocument("/nonexistent/folder/herd.cav")); // whatever the outcome
    // The failed open counts too: one call for the new document and one for this attempt.
    EXPECT_EQ(2, made);
    CTestRegistersDocument secondary;
    secondary.SetSecondary(TRUE);
    secondary.OnOpenDocument("/nonexistent/folder/herd.cav");
    // A secondary document gets no default indexes, so the count stays at 2.
    EXPECT_EQ(2, made);
    CDocument::SetErrorReporter(quiet);
    // The maker is removed so that documents of later tests do not go on counting.
    CRegister::SetDefaultIndexesMaker(nullptr);
}

TEST(RegistersDocument, TheDatabasesFolderIsWhereTheNextFileChooserStarts)
{
    CTestRegistersDocument doc;
    // Setting the path has two effects checked here: the file chooser's folder becomes the path
    // without its last part, and the title becomes that last part.
    doc.SetPathName("/home/breeder/herds/Meadowsweet.vdb");
    EXPECT_EQ(GetFileChooserFolder(), "/home/breeder/herds");
    EXPECT_EQ(doc.GetTitle(), "Meadowsweet.vdb");
}

TEST(RegistersDocument, OnlyANewDatabaseGivesItsRegistersTheirTypesDefaults)
{
    // The list holds bare pointers to registers, which may be gone when the test is run again, so
    // it is cleared before use.
    static std::vector<CRegister*> given;
    given.clear();
    CRegister::SetDefaultColumnGroupsMaker([](CRegister& reg) { given.push_back(&reg); });
    auto quiet = CDocument::SetErrorReporter([](const CString&) {});
    CTestRegistersDocument doc;
    EXPECT_TRUE(doc.OnNewDocument());
    // The maker is called once, for the document's only register.
    EXPECT_EQ(given, std::vector<CRegister*>{&doc.m_register});
    doc.OnOpenDocument("/nonexistent/folder/herd.cav"); // an opened database keeps what it holds
    EXPECT_EQ(given.size(), 1u);
    CDocument::SetErrorReporter(quiet);
    CRegister::SetDefaultColumnGroupsMaker(nullptr);
}

} // namespace

namespace {

// An index that only has a name.
class CNamedIndex : public CStubIndex
{
public:
    using CStubIndex::CStubIndex;
    void Build() override {}
    BOOL RestartCheck() override { return TRUE; }
    BOOL IdleCheckStep(int&) override { return FALSE; }
    void Serialize(CArchive&) override {}
};

// A record list that shows record `current` of register 0 and records what it was asked to show.
class CRecordingPlaceHost : public CRecordPlaceHost
{
public:
    // The place names register 0, an empty index name and the record now shown. It always
    // succeeds, so each notification finds a place to note.
    BOOL GetCurrentPlace(CRecordPosition& place) override
    {
        place = CRecordPosition(0, "", m_nCurrent);
        return TRUE;
    }
    // Taking the record as the current one closes the loop: the next question for the current
    // place gives the record the history went to.
    BOOL GoToRecord(int, LPCTSTR, int record) override
    {
        m_nCurrent = record;
        return TRUE;
    }
    // The texts are copied so that the test can read them after the call. The returned -1 is no
    // position among them, so no place is chosen.
    int TrackHistoryMenu(const CStringArray& texts, const std::vector<int>&) override
    {
        m_texts.Copy(texts);
        return -1;
    }
    void Beep() override {}
    void ActivateQuickSearch() override { ++m_nQuickSearches; }
    int m_nCurrent = 0;
    int m_nQuickSearches = 0;
    CStringArray m_texts;
};

TEST(RegistersDocument, NavigationHistoryFollowsTheViewsAndTheContents)
{
    // The document is declared before the host and so outlives it, which is why the host is taken
    // out again at the end.
    CTestRegistersDocument doc;
    FillTestRegister(doc.m_register, 3);
    doc.m_register.AddIndex(new CNamedIndex("Sires & Dams"));
    CRecordingPlaceHost host;
    doc.SetRecordPlaceHost(&host);
    CNavigationHistory& history = doc.GetNavigationHistory();

    // This notes record 0. The second notification finds record 2, which becomes the place in
    // front, and record 0 moves into the entries; hence one entry and not two.
    doc.NotifyViews(nullptr);
    host.m_nCurrent = 2;
    doc.NotifyViews(nullptr);
    ASSERT_EQ(history.GetEntries().size(), 1u) << "each notification notes the place in front";
    history.AddToHistory(CRecordPosition(0, "Sires & Dams", CRecordPosition::kNoRecord));
    history.AddToHistory(CRecordPosition(0, "gone", CRecordPosition::kNoRecord));
    history.GoBackList();
    ASSERT_EQ(host.m_texts.GetSize(), 3);
    // The newest entry comes first. No index called "gone" exists, so its text is empty.
    EXPECT_EQ(host.m_texts[0], "");
    // The ampersand is doubled because a menu would take a single one as the mark of an access
    // key.
    EXPECT_EQ(host.m_texts[1], "'Sires && Dams' index - empty");
    EXPECT_EQ(host.m_texts[2], doc.m_register.GetRecordName(0));

    // The two index places have no record and are dropped on the next notification, which leaves
    // record 0 alone.
    doc.NotifyViews(nullptr);
    EXPECT_EQ(history.GetEntries().size(), 1u) << "places without a record are dropped";
    doc.m_register.DeleteAllRecords();
    EXPECT_TRUE(history.GetEntries().empty()) << "the register's records were deleted";
    // The history was just emptied, so it gets a new entry for ClearContents to remove.
    history.AddToHistory(CRecordPosition(0, "", 1));
    doc.ClearContents();
    EXPECT_TRUE(history.GetEntries().empty());
    // The place in front is forgotten along with the entries; register -1 means there is none.
    EXPECT_EQ(history.GetLastPlace().m_nRegister, -1);
    doc.SetRecordPlaceHost(nullptr);
}

} // namespace

namespace {

// Remembers what the command's update made of it.
class CEnableRecorder : public CCmdUI
{
public:
    void Enable(BOOL bOn) override { m_bOn = bOn; }
    // This is neither TRUE nor FALSE, so a value still at -1 means that Enable was not called.
    BOOL m_bOn = -1;
};

// Sends the command's update through the document as the framework would, with the recorder as the
// extra argument, and returns what the handler passed to Enable. A command that nobody handles
// fails the expectation, with its id in the message.
BOOL CommandEnabled(CRegistersDocument& doc, UINT id)
{
    CEnableRecorder state;
    state.m_nID = id;
    EXPECT_TRUE(doc.OnCmdMsg(id, int(CN_UPDATE_COMMAND_UI), &state, nullptr)) << id;
    return state.m_bOn;
}

TEST(RegistersDocument, HistoryCommandsFollowTheCursor)
{
    CTestRegistersDocument doc;
    FillTestRegister(doc.m_register, 3);
    CRecordingPlaceHost host;
    doc.SetRecordPlaceHost(&host);
    // Visiting the records in turn leaves 2 in front with 1 and 0 behind it, so there is something
    // to go back to and nothing ahead.
    for (int r : {0, 1, 2}) {
        host.m_nCurrent = r;
        doc.NotePosition();
    }
    EXPECT_TRUE(CommandEnabled(doc, ID_GO_BACK));
    EXPECT_TRUE(CommandEnabled(doc, ID_GO_BACK_LIST));
    EXPECT_FALSE(CommandEnabled(doc, ID_GO_FORWARD));
    ASSERT_TRUE(doc.OnCmdMsg(ID_GO_BACK, int(CN_COMMAND), nullptr, nullptr));
    // Going back moves the host to record 1 and puts record 2 ahead, which enables the forward
    // commands.
    EXPECT_EQ(host.m_nCurrent, 1);
    EXPECT_TRUE(CommandEnabled(doc, ID_GO_FORWARD_LIST));
    ASSERT_TRUE(doc.OnCmdMsg(ID_GO_FORWARD, int(CN_COMMAND), nullptr, nullptr));
    EXPECT_EQ(host.m_nCurrent, 2);
    // Record 2 is in front again and nothing lies ahead of it.
    EXPECT_FALSE(CommandEnabled(doc, ID_GO_FORWARD));

    // The document does not search by itself; it hands this command to the host, once.
    ASSERT_TRUE(doc.OnCmdMsg(ID_FOCUS_QUICK_SEARCH, int(CN_COMMAND), nullptr, nullptr));
    EXPECT_EQ(host.m_nQuickSearches, 1);
    // The host is a local and is destroyed before the document, so the document must let go of it
    // first.
    doc.SetRecordPlaceHost(nullptr);
}

} // namespace
