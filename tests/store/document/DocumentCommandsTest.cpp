// The commands that act on the database as a whole: Save As, Database Properties and Clear History
// Fields, reached through the document's command routing.

#include "persist/PreferenceValues.h"
#include "persist/UserPrompts.h"
#include "platform/base/CmdTarget.h"
#include "platform/base/MessageMap.h"
#include "resources/configure_commands.h"
#include "resources/document_commands.h"
#include "resources/main_window.h"
#include "store/document/DatabaseDocument.h"
#include "store/document/DatabaseConfigure.h"
#include "store/document/DatabaseProperties.h"
#include "store/document/NamedListCollection.h"
#include "store/namedlists/DocumentNamedLists.h"
#include "tests/persist/RecordingUi.h"
#include "tests/platform/base/TempSettingsFolder.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Notes where it was saved; a save to "fail.cav" fails.
class CSavingDatabase : public CDatabaseDocument
{
public:
    // The path is noted before the outcome is decided, so a failed save counts as an attempt.
    // Success clears the modified flag, which the Save As test relies on to tell a completed save
    // from one that failed or was never begun.
    BOOL OnSaveDocument(LPCTSTR path) override
    {
        m_saves.push_back(path);
        if (CString(path) == "/db/fail.cav") return FALSE;
        SetModifiedFlag(FALSE);
        return TRUE;
    }
    std::vector<CString> m_saves;
};

TEST(DocumentCommands, SaveAsProposesTheDatabasesPathAndTakesTheNewOneOnlyWhenSaved)
{
    const CTempSettingsFolder settings; // a Save As writes the settings of both paths
    // A cancelled prompt must lead to no save at all, while a failing save is tried once and
    // leaves the document with its old path.
    const struct
    {
        const char* answer; // null: the prompt is cancelled
        const char* pathAfter;
        size_t saves;
    } cases[] = {
        {"/db/copy.cav", "/db/copy.cav", 1},
        {"/db/fail.cav", "/db/herd.cav", 1},
        {nullptr, "/db/herd.cav", 0},
    };
    for (const auto& c : cases) {
        CString proposed;
        // The path comes in as the proposal and goes out as the answer, and FALSE means the user
        // cancelled. The lambda refers to locals of this pass, so the previous prompt is put back
        // before they go out of scope.
        const auto previous = CDocument::SetSavePrompt([&](const CString&, CString& path) {
            proposed = path;
            if (!c.answer) return FALSE;
            path = c.answer;
            return TRUE;
        });
        CSavingDatabase doc;
        doc.SetPathName("/db/herd.cav");
        doc.SetModifiedFlag(TRUE);
        // TRUE says that the command was handled, not that anything was saved, so it is expected
        // for the failed and the cancelled case too.
        EXPECT_TRUE(doc.OnCmdMsg(ID_FILE_SAVE_AS, CN_COMMAND, nullptr, nullptr));
        CDocument::SetSavePrompt(previous);
        EXPECT_EQ(proposed, CString("/db/herd.cav")) << "the prompt proposes the database's own path";
        EXPECT_EQ(doc.m_saves.size(), c.saves) << (c.answer ? c.answer : "cancelled");
        EXPECT_EQ(doc.GetPathName(), CString(c.pathAfter)) << (c.answer ? c.answer : "cancelled");
        // The document stays modified exactly where it kept its old path, since nothing was
        // written in those cases.
        EXPECT_EQ(doc.IsModified(), CString(c.pathAfter) == "/db/herd.cav");
    }
}

TEST(DocumentCommands, DatabasePropertiesShowsTheDocumentThroughTheInstalledViewer)
{
    // Static, so that the viewer below can set it without capturing anything.
    static const CRegistersDocument* shown = nullptr;
    CDatabaseDocument doc;
    // With no viewer installed the command still counts as handled; it simply shows nothing.
    const auto previous = SetDatabasePropertiesViewer(nullptr);
    EXPECT_TRUE(doc.OnCmdMsg(ID_DATABASE_PROPERTIES, CN_COMMAND, nullptr, nullptr)) << "nothing to show it";
    SetDatabasePropertiesViewer([](const CRegistersDocument& document) { shown = &document; });
    doc.OnCmdMsg(ID_DATABASE_PROPERTIES, CN_COMMAND, nullptr, nullptr);
    SetDatabasePropertiesViewer(previous);
    EXPECT_EQ(shown, &doc);
}

TEST(DocumentCommands, ClearHistoryFieldsAsksFirstAndMarksTheDatabaseModifiedOnlyWhenConfirmed)
{
    for (const BOOL confirm : {FALSE, TRUE}) {
        // The two lambdas have different types, but since neither captures anything both convert
        // to the same function pointer type, which lets the conditional choose between them. Each
        // stands in for the user's answer.
        SetAskYesNoHook(confirm ? [](LPCTSTR, LPCTSTR, EAnswer) { return TRUE; }
                                : [](LPCTSTR, LPCTSTR, EAnswer) { return FALSE; });
        CDatabaseDocument doc;
        // Cleared first, so that a set flag afterwards can come from the command alone.
        doc.SetModifiedFlag(FALSE);
        doc.OnCmdMsg(ID_TOOLS_CLEAR_HISTORY_FIELDS, CN_COMMAND, nullptr, nullptr);
        EXPECT_EQ(doc.IsModified(), confirm);
    }
    SetAskYesNoHook(nullptr);
}

TEST(DocumentCommands, EachConfiguredListCommandOpensItsOwnList)
{
    // The casts in listOf need CNamedListCollection objects, which the installed maker supplies.
    // The earlier maker is restored at the end because it is shared by all documents.
    const auto previousMaker = InstallNamedListCollections();
    CDatabaseDocument doc;
    // Holds addresses, so the comparisons below check that the very list of this document was
    // opened, not one with equal contents.
    std::vector<const CNamedItemType*> opened;
    const auto previous =
        SetNamedListConfigurer([&](CNamedItemType& list, CRegistersDocument& document, CString&) {
            EXPECT_EQ(&document, &doc);
            opened.push_back(&list);
            return TRUE;
        });
    auto listOf = [&](EDocumentNamedList list) {
        return &dynamic_cast<CNamedListCollection*>(doc.GetItemType(list))->GetList();
    };
    const struct
    {
        UINT id;
        EDocumentNamedList list;
    } cases[] = {{ID_CONFIGURE_EXPENSE_TYPES, kExpenseTypesList},
                 {ID_CONFIGURE_VAT_CODES, kVatCodesList},
                 {ID_CONFIGURE_CONTACT_TITLES, kContactTitlesList},
                 {ID_CONFIGURE_SHOW_STATUSES, kShowStatusesList},
                 {ID_CONFIGURE_DECODING_FORMATS, kThirdDecodingFormatsList}};
    for (const auto& c : cases) {
        // Emptied for each command, so that a size of 1 proves this command opened one list and no
        // more.
        opened.clear();
        EXPECT_TRUE(doc.OnCmdMsg(c.id, CN_COMMAND, nullptr, nullptr)) << c.id;
        ASSERT_EQ(opened.size(), 1u) << c.id;
        EXPECT_EQ(opened[0], listOf(c.list)) << c.id;
    }

    // The field formats only while they are in use; otherwise a warning and nothing opened.
    const BOOL savedMasks = MaskFieldsEnabled;
    for (const BOOL masks : {FALSE, TRUE}) {
        MaskFieldsEnabled = masks;
        // Made anew in each pass, so its messages come from that pass alone.
        CRecordingUi ui;
        opened.clear();
        // The order of the two commands matters: the phone formats must come first both in the
        // opened lists and in the warnings.
        doc.OnCmdMsg(ID_CONFIGURE_PHONE_FORMATS, CN_COMMAND, nullptr, nullptr);
        doc.OnCmdMsg(ID_CONFIGURE_ADDRESS_FORMATS, CN_COMMAND, nullptr, nullptr);
        if (masks) {
            EXPECT_TRUE(ui.m_messages.empty());
            EXPECT_EQ(opened, (std::vector<const CNamedItemType*>{listOf(kFirstDecodingFormatsList),
                                                                  listOf(kSecondDecodingFormatsList)}));
        } else {
            EXPECT_TRUE(opened.empty());
            ASSERT_EQ(ui.m_messages.size(), 2u);
            EXPECT_EQ(ui.m_messages[0].m_text.find("Before you can "), 0u);
            EXPECT_NE(ui.m_messages[0].m_text.find("the phone field formats"), std::string::npos);
            EXPECT_NE(ui.m_messages[1].m_text.find("the address field formats"), std::string::npos);
            EXPECT_EQ(ui.m_messages[0].m_text.find('~'), std::string::npos);
        }
    }
    MaskFieldsEnabled = savedMasks;
    SetNamedListConfigurer(previous);
    CDocumentCollection::SetMaker(previousMaker);
}

TEST(DocumentCommands, PrinterPaperConfigurationsOpenOnTheGivenNameAndGiveBackTheChosenOne)
{
    const auto previousMaker = InstallNamedListCollections();
    CDatabaseDocument doc;
    const CNamedItemType* printers =
        &dynamic_cast<CNamedListCollection*>(doc.GetOwnItemType(CDocumentCollection::kPrinterPaperConfigs))
             ->GetList();
    std::vector<std::pair<const CNamedItemType*, CString>> opened;
    // Captured by reference, so a later change of this variable changes the configurer's reply
    // without installing another one.
    BOOL answer = FALSE;
    const auto previous =
        SetNamedListConfigurer([&](CNamedItemType& list, CRegistersDocument&, CString& selected) {
            // The name is copied into the record before the next line overwrites it, so the record
            // shows what the caller passed in.
            opened.emplace_back(&list, selected);
            selected = "Default-Labels";
            return answer;
        });

    // The Configure menu's command opens them on no name.
    EXPECT_TRUE(doc.OnCmdMsg(ID_CONFIGURE_PRINTER_PAPER, CN_COMMAND, nullptr, nullptr));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].first, printers);
    EXPECT_EQ(opened[0].second, CString());

    // A chooser's button opens them on its choice and takes the name chosen after OK.
    for (const BOOL ok : {FALSE, TRUE}) {
        answer = ok;
        // Set again in each pass because the configurer writes to it.
        CString selected = "Default-Portrait";
        EXPECT_EQ(doc.ConfigurePrinterPaperConfigs(selected), ok);
        EXPECT_EQ(opened.back().second, CString("Default-Portrait"));
    }
    // With no configurer there is nobody to choose a name, and the call reports FALSE just as for
    // a cancelled choice.
    SetNamedListConfigurer(nullptr);
    CString selected;
    EXPECT_FALSE(doc.ConfigurePrinterPaperConfigs(selected)) << "nothing installed to open them";
    SetNamedListConfigurer(previous);
    CDocumentCollection::SetMaker(previousMaker);
}

// Like the printer paper configurations, this list is fetched with GetOwnItemType, whereas the
// lists in the table of commands above come from GetItemType.
TEST(DocumentCommands, LabelSheetTypesOpenTheirOwnList)
{
    const auto previousMaker = InstallNamedListCollections();
    CDatabaseDocument doc;
    const CNamedItemType* opened = nullptr;
    const auto previous = SetNamedListConfigurer([&](CNamedItemType& list, CRegistersDocument&, CString&) {
        opened = &list;
        return TRUE;
    });
    EXPECT_TRUE(doc.OnCmdMsg(ID_CONFIGURE_LABEL_SHEET_TYPES, CN_COMMAND, nullptr, nullptr));
    SetNamedListConfigurer(previous);
    // The configurer kept just an address; the document that holds the list is still alive here,
    // so the two can be compared.
    EXPECT_EQ(opened,
              &dynamic_cast<CNamedListCollection*>(doc.GetOwnItemType(CDocumentCollection::kLabelSheetTypes))
                   ->GetList());
    CDocumentCollection::SetMaker(previousMaker);
}

} // namespace
