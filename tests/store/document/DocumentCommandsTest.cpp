// The commands that act on the database as a whole: Save As, Database Properties and Clear History
// Fields, reached through the document's command routing.

#include "persist/UserPrompts.h"
#include "platform/base/CmdTarget.h"
#include "platform/base/MessageMap.h"
#include "resources/document_commands.h"
#include "resources/main_window.h"
#include "store/document/DatabaseDocument.h"
#include "store/document/DatabaseProperties.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Notes where it was saved; a save to "fail.cav" fails.
class CSavingDatabase : public CDatabaseDocument
{
public:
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
        const auto previous = CDocument::SetSavePrompt([&](const CString&, CString& path) {
            proposed = path;
            if (!c.answer) return FALSE;
            path = c.answer;
            return TRUE;
        });
        CSavingDatabase doc;
        doc.SetPathName("/db/herd.cav");
        doc.SetModifiedFlag(TRUE);
        EXPECT_TRUE(doc.OnCmdMsg(ID_FILE_SAVE_AS, CN_COMMAND, nullptr, nullptr));
        CDocument::SetSavePrompt(previous);
        EXPECT_EQ(proposed, CString("/db/herd.cav")) << "the prompt proposes the database's own path";
        EXPECT_EQ(doc.m_saves.size(), c.saves) << (c.answer ? c.answer : "cancelled");
        EXPECT_EQ(doc.GetPathName(), CString(c.pathAfter)) << (c.answer ? c.answer : "cancelled");
        EXPECT_EQ(doc.IsModified(), CString(c.pathAfter) == "/db/herd.cav");
    }
}

TEST(DocumentCommands, DatabasePropertiesShowsTheDocumentThroughTheInstalledViewer)
{
    static const CRegistersDocument* shown = nullptr;
    CDatabaseDocument doc;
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
        SetAskYesNoHook(confirm ? [](LPCTSTR) { return TRUE; } : [](LPCTSTR) { return FALSE; });
        CDatabaseDocument doc;
        doc.SetModifiedFlag(FALSE);
        doc.OnCmdMsg(ID_TOOLS_CLEAR_HISTORY_FIELDS, CN_COMMAND, nullptr, nullptr);
        EXPECT_EQ(doc.IsModified(), confirm);
    }
    SetAskYesNoHook(nullptr);
}

} // namespace
