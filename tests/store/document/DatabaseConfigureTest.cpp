#include "store/document/DatabaseConfigure.h"

#include "persist/PreferenceValues.h"
#include "persist/Terminology.h"
#include "platform/base/CmdTarget.h"
#include "platform/base/CmdUI.h"
#include "platform/base/MessageMap.h"
#include "resources/configure_commands.h"
#include "resources/database_import.h"
#include "store/document/DatabaseDocument.h"
#include "store/document/NamedListCollection.h"
#include "store/namedlists/DocumentNamedLists.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(DatabaseConfigure, ATickedSaveWithDatabaseBoxAlwaysMarksTheDatabase)
{
    struct Case
    {
        BOOL ownBefore;
        BOOL ok;
        int ticked;
        BOOL modified;
        BOOL ownAfter;
    };
    const Case cases[] = {
        {FALSE, TRUE, 1, TRUE, TRUE},   // ticked, nothing else changed
        {TRUE, TRUE, 1, TRUE, TRUE},    // already own terms: still marked
        {FALSE, TRUE, 0, FALSE, FALSE}, // unticked as before: untouched
        {TRUE, TRUE, 0, TRUE, FALSE},   // untaken: marked
        {TRUE, FALSE, 0, FALSE, TRUE},  // Cancel
    };
    for (const auto& c : cases) {
        int shown = -1;
        const CTerminologyEditor previous = SetTerminologyEditor([&](int& saveWithDatabase) {
            shown = saveWithDatabase;
            saveWithDatabase = c.ticked;
            return c.ok;
        });
        CDatabaseDocument doc;
        doc.m_bOwnTerminology = c.ownBefore;
        doc.SetModifiedFlag(FALSE);
        doc.OnCmdMsg(ID_CONFIGURE_TERMINOLOGY, CN_COMMAND, nullptr, nullptr);
        SetTerminologyEditor(previous);
        EXPECT_EQ(shown, c.ownBefore ? 1 : 0);
        EXPECT_EQ(doc.IsModified(), c.modified) << c.ownBefore << c.ok << c.ticked;
        EXPECT_EQ(doc.m_bOwnTerminology, c.ownAfter) << c.ownBefore << c.ok << c.ticked;
    }
}

TEST(DatabaseConfigure, AccountsSetUpMarksTheDatabaseOnlyForAChange)
{
    CDatabaseDocument doc;
    doc.GetAccountsConfig().m_strVatNumber = "GB 1";
    doc.SetModifiedFlag(FALSE);
    CAccountsConfig edited = doc.GetAccountsConfig();
    EXPECT_FALSE(doc.ApplyAccountsConfig(edited));
    EXPECT_FALSE(doc.IsModified());
    edited.m_strVatNumber = "gb 1";
    EXPECT_TRUE(doc.ApplyAccountsConfig(edited));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_STREQ(doc.GetAccountsConfig().m_strVatNumber, "gb 1");
}

// -1 until an update handler enables or disables the command.
int g_nEnabled = -1;

// Whether the document enables the command (1) or disables it (0) through the update handler of its
// message map; -1 when no handler answered.
int CommandEnabled(CDatabaseDocument& doc, UINT id)
{
    static const CCmdUIElementHandler recorder = {[](CCmdUI&, BOOL on) { g_nEnabled = on ? 1 : 0; }, nullptr,
                                                  nullptr, nullptr};
    SetCmdUIElementHandler(&recorder);
    g_nEnabled = -1;
    CCmdUI state;
    state.m_nID = id;
    doc.OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &state, nullptr);
    SetCmdUIElementHandler(nullptr);
    return g_nEnabled;
}

TEST(DatabaseConfigure, AutocompletionTermsChangeTheDatabaseOnlyWhenTheyDiffer)
{
    const BOOL wasEnabled = EnableAutoCompletion;
    CStringArray answer;
    BOOL ok = TRUE;
    int opened = 0;
    const CAutoCompleteTermsEditor previous = SetAutoCompleteTermsEditor([&](CStringArray& terms) {
        ++opened;
        terms.Copy(answer);
        return ok;
    });
    CDatabaseDocument doc;
    doc.GetAutoCompleteTerms().Add("Agouti");
    doc.GetAutoCompleteTerms().Add("Self");

    EnableAutoCompletion = FALSE;
    EXPECT_EQ(CommandEnabled(doc, ID_CONFIGURE_AUTOCOMPLETE_TERMS), 0);
    doc.OnCmdMsg(ID_CONFIGURE_AUTOCOMPLETE_TERMS, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(opened, 0);

    EnableAutoCompletion = TRUE;
    EXPECT_EQ(CommandEnabled(doc, ID_CONFIGURE_AUTOCOMPLETE_TERMS), 1);
    answer.Copy(doc.GetAutoCompleteTerms());
    doc.SetModifiedFlag(FALSE);
    doc.OnCmdMsg(ID_CONFIGURE_AUTOCOMPLETE_TERMS, CN_COMMAND, nullptr, nullptr);
    EXPECT_FALSE(doc.IsModified()) << "OK without a change";

    answer[1] = "SELF";
    ok = FALSE;
    doc.OnCmdMsg(ID_CONFIGURE_AUTOCOMPLETE_TERMS, CN_COMMAND, nullptr, nullptr);
    EXPECT_FALSE(doc.IsModified()) << "Cancel";
    ok = TRUE;
    doc.OnCmdMsg(ID_CONFIGURE_AUTOCOMPLETE_TERMS, CN_COMMAND, nullptr, nullptr);
    EXPECT_TRUE(doc.IsModified()) << "a change of case is a change";
    EXPECT_STREQ(doc.GetAutoCompleteTerms()[1], "SELF");
    EXPECT_EQ(opened, 3);

    SetAutoCompleteTermsEditor(previous);
    EnableAutoCompletion = wasEnabled;
}

// Counts the notifications of its document and keeps the last hint.
class CHintRecordingView : public CDocumentView
{
public:
    void OnDocumentUpdate(CDocumentView*, LPARAM hint, CObject*) override
    {
        ++m_nUpdates;
        m_lastHint = hint;
    }
    int m_nUpdates = 0;
    LPARAM m_lastHint = -1;
};

TEST(DatabaseConfigure, PreferencesClosedWithOkTellTheViews)
{
    for (BOOL ok : {FALSE, TRUE}) {
        const CPreferencesEditor previous = SetPreferencesEditor([ok] { return ok; });
        CDatabaseDocument doc;
        CHintRecordingView view;
        doc.AddView(&view);
        doc.OnCmdMsg(ID_CONFIGURE_PREFERENCES, CN_COMMAND, nullptr, nullptr);
        SetPreferencesEditor(previous);
        EXPECT_EQ(view.m_nUpdates, ok ? 1 : 0);
        if (ok) {
            EXPECT_EQ(view.m_lastHint, 1);
        }
        EXPECT_FALSE(doc.IsModified());
        doc.RemoveView(&view);
    }
}

TEST(DatabaseConfigure, StylesClosedWithOkTellTheViewsChangedOrNot)
{
    const auto previousMaker = InstallNamedListCollections();
    const struct
    {
        UINT id;
        EDocumentNamedList list;
        LPARAM hint;
    } cases[] = {{ID_CONFIGURE_TITLE_HIGHLIGHT_STYLES, kTitleHighlightStylesList, 1},
                 {ID_CONFIGURE_TEXT_STYLES, kTextStylesList, 0}};
    for (const auto& c : cases) {
        for (BOOL ok : {FALSE, TRUE}) {
            CDatabaseDocument doc;
            const CNamedItemType* opened = nullptr;
            const auto previous =
                SetNamedListConfigurer([&](CNamedItemType& list, CRegistersDocument&, CString&) {
                    opened = &list;
                    return ok;
                });
            CHintRecordingView view;
            doc.AddView(&view);
            EXPECT_TRUE(doc.OnCmdMsg(c.id, CN_COMMAND, nullptr, nullptr));
            SetNamedListConfigurer(previous);
            EXPECT_EQ(opened, &dynamic_cast<CNamedListCollection*>(doc.GetItemType(c.list))->GetList())
                << c.id;
            EXPECT_EQ(view.m_nUpdates, ok ? 1 : 0) << c.id;
            if (ok) {
                EXPECT_EQ(view.m_lastHint, c.hint) << c.id;
            }
            doc.RemoveView(&view);
        }
    }
    CDocumentCollection::SetMaker(previousMaker);
}

// The import of second-version databases has no dialog in the program.
TEST(DatabaseCommands, CommandsWithoutTheirDialogsAreAlwaysDisabled)
{
    CDatabaseDocument doc;
    EXPECT_EQ(CommandEnabled(doc, ID_IMPORT_VERSION2_DATABASE), 0);
}

// Genetics has no rule of its own (no update handler answers) and tells the views even when the
// dialog is cancelled, leaving the database unchanged.
TEST(DatabaseCommands, GeneticsRunsItsDialogAndTellsTheViews)
{
    CDatabaseDocument doc;
    EXPECT_EQ(CommandEnabled(doc, ID_CONFIGURE_GENETICS), -1);
    CDatabaseDocument* given = nullptr;
    const CGeneticsConfigurer previous = SetGeneticsConfigurer([&](CDatabaseDocument& d) { given = &d; });
    CHintRecordingView view;
    doc.AddView(&view);
    doc.OnCmdMsg(ID_CONFIGURE_GENETICS, CN_COMMAND, nullptr, nullptr);
    SetGeneticsConfigurer(previous);
    EXPECT_EQ(given, &doc);
    EXPECT_EQ(view.m_nUpdates, 1);
    EXPECT_EQ(view.m_lastHint, 1);
    EXPECT_FALSE(doc.IsModified());
    doc.RemoveView(&view);
}

// The breeds and titles editors save their own databases: the breeding database is not touched.
TEST(DatabaseCommands, BreedsAndTitlesReachTheirListEditors)
{
    std::vector<UINT> opened;
    const CLookupListConfigurer previous =
        SetLookupListConfigurer([&](UINT command) { opened.push_back(command); });
    CDatabaseDocument doc;
    for (UINT id : {UINT(ID_CONFIGURE_BREEDS), UINT(ID_CONFIGURE_TITLES)})
        doc.OnCmdMsg(id, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(opened, (std::vector<UINT>{ID_CONFIGURE_BREEDS, ID_CONFIGURE_TITLES}));
    EXPECT_FALSE(doc.IsModified());
    SetLookupListConfigurer(previous);
}

TEST(DatabaseCommands, TerminologyIsOfferedWhileThereAreTermsToChange)
{
    CTerminologyLists& lists = GetTerminologyLists();
    const CTerminologyLists saved = lists;
    CDatabaseDocument doc;
    lists = CTerminologyLists();
    EXPECT_EQ(CommandEnabled(doc, ID_CONFIGURE_TERMINOLOGY), 0);
    lists.m_names.Add("Animal");
    EXPECT_EQ(CommandEnabled(doc, ID_CONFIGURE_TERMINOLOGY), 1);
    lists = saved;
}

} // namespace
