/*
 * Sends the configure, import, export and view commands of a database document through OnCmdMsg,
 * as a menu would, and checks the effect on the document, its modified flag and its views. Dialogs
 * are replaced by lambdas given to setter functions, which return the one installed before so that
 * the test can put it back. CommandEnabled reads a command's enabled state, a recording view
 * counts notifications and a host plays the record lists of the main window. Installed dialogs,
 * preferences and terminology lists are shared by the whole program, so a test that changes them
 * restores them.
 */
#include "store/document/DatabaseConfigure.h"

#include "persist/PreferenceValues.h"
#include "persist/Terminology.h"
#include "platform/base/CmdTarget.h"
#include "platform/base/CmdUI.h"
#include "platform/base/MessageMap.h"
#include "resources/configure_commands.h"
#include "resources/database.h"
#include "resources/database_import.h"
#include "resources/main_window.h"
#include "store/document/DatabaseDocument.h"
#include "store/document/DatabaseSettings.h"
#include "store/document/DatabaseTransfers.h"
#include "store/document/RecordPlaceHost.h"
#include "store/document/RecordPosition.h"
#include "store/document/NamedListCollection.h"
#include "store/namedlists/DocumentNamedLists.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The box travels by reference: the document passes its present state in as 1 or 0, and the lambda
// overwrites it with the user's answer. The document takes that answer only when the editor
// returns TRUE.
TEST(DatabaseConfigure, ATickedSaveWithDatabaseBoxAlwaysMarksTheDatabase)
{
    struct Case
    {
        BOOL ownBefore;
        BOOL ok;
        int ticked;
        BOOL modified;
        // In the Cancel row the lambda still writes 0 into the box, yet the flag must stay TRUE,
        // so an answer without OK has to be dropped.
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
        // Neither 0 nor 1, so a command that does not reach the editor fails the check on what was
        // shown.
        int shown = -1;
        const CTerminologyEditor previous = SetTerminologyEditor([&](int& saveWithDatabase) {
            shown = saveWithDatabase;
            saveWithDatabase = c.ticked;
            return c.ok;
        });
        CDatabaseDocument doc;
        doc.m_bOwnTerminology = c.ownBefore;
        // Clears the flag after the set-up, so that whatever is found later was set by the
        // command.
        doc.SetModifiedFlag(FALSE);
        doc.OnCmdMsg(ID_CONFIGURE_TERMINOLOGY, CN_COMMAND, nullptr, nullptr);
        // The lambda refers to locals of this pass, so it must be gone before they are.
        SetTerminologyEditor(previous);
        EXPECT_EQ(shown, c.ownBefore ? 1 : 0);
        EXPECT_EQ(doc.IsModified(), c.modified) << c.ownBefore << c.ok << c.ticked;
        EXPECT_EQ(doc.m_bOwnTerminology, c.ownAfter) << c.ownBefore << c.ok << c.ticked;
    }
}

// ApplyAccountsConfig reports whether the configuration it was given differs from the document's,
// and the modified flag follows that result.
TEST(DatabaseConfigure, AccountsSetUpMarksTheDatabaseOnlyForAChange)
{
    CDatabaseDocument doc;
    doc.GetAccountsConfig().m_strVatNumber = "GB 1";
    doc.SetModifiedFlag(FALSE);
    // A copy, so edits to it reach the document only through ApplyAccountsConfig.
    CAccountsConfig edited = doc.GetAccountsConfig();
    EXPECT_FALSE(doc.ApplyAccountsConfig(edited));
    EXPECT_FALSE(doc.IsModified());
    // The comparison heeds case: "GB 1" against "gb 1" is a change, and the new spelling is
    // stored.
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
    // Only the enable entry is filled in, so check marks and texts set by an update handler are
    // not recorded. The lambda captures nothing and reports through the global.
    static const CCmdUIElementHandler recorder = {[](CCmdUI&, BOOL on) { g_nEnabled = on ? 1 : 0; }, nullptr,
                                                  nullptr, nullptr};
    SetCmdUIElementHandler(&recorder);
    // Without this reset, a command that no handler answers would show the result of the call
    // before it.
    g_nEnabled = -1;
    CCmdUI state;
    state.m_nID = id;
    // An update request takes the same route as a command and differs only in its code; the state
    // object carries the id.
    doc.OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &state, nullptr);
    SetCmdUIElementHandler(nullptr);
    return g_nEnabled;
}

TEST(DatabaseConfigure, AutocompletionTermsChangeTheDatabaseOnlyWhenTheyDiffer)
{
    // The preference is global: it is kept here and put back at the end for the tests that follow.
    const BOOL wasEnabled = EnableAutoCompletion;
    CStringArray answer;
    BOOL ok = TRUE;
    int opened = 0;
    const CAutoCompleteTermsEditor previous = SetAutoCompleteTermsEditor([&](CStringArray& terms) {
        ++opened;
        // The list is overwritten even when the reply will be Cancel, which lets the test see
        // whether a cancelled edit leaks.
        terms.Copy(answer);
        return ok;
    });
    CDatabaseDocument doc;
    doc.GetAutoCompleteTerms().Add("Agouti");
    doc.GetAutoCompleteTerms().Add("Self");

    EnableAutoCompletion = FALSE;
    EXPECT_EQ(CommandEnabled(doc, ID_CONFIGURE_AUTOCOMPLETE_TERMS), 0);
    // OnCmdMsg delivers a command whether or not it is enabled, so the handler itself has to
    // refuse when completion is off.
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
    // Had the cancelled "SELF" already reached the document, this OK would find no difference and
    // leave the flag clear.
    doc.OnCmdMsg(ID_CONFIGURE_AUTOCOMPLETE_TERMS, CN_COMMAND, nullptr, nullptr);
    EXPECT_TRUE(doc.IsModified()) << "a change of case is a change";
    EXPECT_STREQ(doc.GetAutoCompleteTerms()[1], "SELF");
    // One opening each for the unchanged OK, the Cancel and the changed OK; the command sent while
    // completion was off adds none.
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
    // Starts at a value that is neither of the hints 0 and 1 expected in these tests.
    LPARAM m_lastHint = -1;
};

// OK notifies the views once with hint 1 and Cancel not at all; the database stays unmodified in
// both cases.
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
        // The view is declared after the document and so destroyed before it; taking it off first
        // leaves the document no pointer to a dead view.
        doc.RemoveView(&view);
    }
}

// The lambda edits nothing, so the notification after OK depends on the answer alone and not on a
// difference in the list.
TEST(DatabaseConfigure, StylesClosedWithOkTellTheViewsChangedOrNot)
{
    // Installed before the documents of the loop exist, because the check below expects their item
    // types to be CNamedListCollection objects.
    const auto previousMaker = InstallNamedListCollections();
    const struct
    {
        UINT id;
        EDocumentNamedList list;
        // The two commands differ here: title highlight styles send hint 1, text styles hint 0.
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
            // Addresses are compared, so the configurer has to receive the document's own list and
            // not a copy of it.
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

// The import of second-version databases has no dialog in the program; the debug menu's check has
// nothing to do.
TEST(DatabaseCommands, CommandsWithoutEffect)
{
    CDatabaseDocument doc;
    // The answer is 0 and not -1: an update handler exists and disables the command.
    EXPECT_EQ(CommandEnabled(doc, ID_IMPORT_VERSION2_DATABASE), 0);
    // The debug menu's Assert Document Valid is answered, and changes nothing.
    doc.SetModifiedFlag(FALSE);
    EXPECT_TRUE(doc.OnCmdMsg(ID_DEBUG_ASSERT_VALID, CN_COMMAND, nullptr, nullptr));
    EXPECT_FALSE(doc.IsModified());
}

// Genetics has no rule of its own (no update handler answers) and tells the views even when the
// dialog is cancelled, leaving the database unchanged.
TEST(DatabaseCommands, GeneticsRunsItsDialogAndTellsTheViews)
{
    CDatabaseDocument doc;
    EXPECT_EQ(CommandEnabled(doc, ID_CONFIGURE_GENETICS), -1);
    CDatabaseDocument* given = nullptr;
    // The configurer returns nothing, so the document cannot tell OK from Cancel and notifies the
    // views after either.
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
    // The casts give the braced list a single type, which the range loop needs to deduce it.
    for (UINT id : {UINT(ID_CONFIGURE_BREEDS), UINT(ID_CONFIGURE_TITLES)})
        doc.OnCmdMsg(id, CN_COMMAND, nullptr, nullptr);
    // Comparing the whole vector checks the order as well, and that each command opened its editor
    // exactly once.
    EXPECT_EQ(opened, (std::vector<UINT>{ID_CONFIGURE_BREEDS, ID_CONFIGURE_TITLES}));
    EXPECT_FALSE(doc.IsModified());
    SetLookupListConfigurer(previous);
}

TEST(DatabaseCommands, TerminologyIsOfferedWhileThereAreTermsToChange)
{
    // A reference to the program's own lists: emptying them below affects every user of them until
    // the saved copy is put back.
    CTerminologyLists& lists = GetTerminologyLists();
    const CTerminologyLists saved = lists;
    CDatabaseDocument doc;
    lists = CTerminologyLists();
    EXPECT_EQ(CommandEnabled(doc, ID_CONFIGURE_TERMINOLOGY), 0);
    // One name is enough to turn the command from 0 to 1.
    lists.m_names.Add("Animal");
    EXPECT_EQ(CommandEnabled(doc, ID_CONFIGURE_TERMINOLOGY), 1);
    lists = saved;
}

// The record lists of the main window as far as the import, export and view restore commands ask them:
// the animal list's index and current record, which register is in front, what was restored.
class CAnimalListHost : public CRecordPlaceHost
{
public:
    BOOL GetCurrentPlace(CRecordPosition&) override { return FALSE; }
    BOOL GoToRecord(int, LPCTSTR, int) override { return FALSE; }
    int TrackHistoryMenu(const CStringArray&, const std::vector<int>&) override { return -1; }
    void Beep() override {}
    void ActivateQuickSearch() override {}
    BOOL GetRegisterPlace(int registerNumber, CRecordPosition& place) override
    {
        if (registerNumber != CDatabaseDocument::kAnimalRegister) return FALSE;
        // Succeeds even when the record is kNoRecord, so a caller must look at the record number
        // and not just at the result.
        place = CRecordPosition(registerNumber, "s-a-byname", m_nCurrentAnimal);
        return TRUE;
    }
    BOOL SelectRegisterTab(int registerNumber) override
    {
        m_nFront = registerNumber;
        return TRUE;
    }
    BOOL RestoreRecordViews(int rememberedRegister) override
    {
        // Recorded before the answer is given, so a call that is told there are no views still
        // counts.
        m_restored.push_back(rememberedRegister);
        return m_bHasViews;
    }
    int m_nCurrentAnimal = CRecordPosition::kNoRecord;
    int m_nFront = -1;
    BOOL m_bHasViews = TRUE;
    std::vector<int> m_restored;
};

// Each import command hands its dialog the register the Text File (CSV) item names, -1 for the other
// sources; without an installed dialog it is disabled and does nothing. The import of second-version
// databases stays disabled whatever is installed.
TEST(DatabaseCommands, ImportsReachTheirDialogsWithTheirRegisters)
{
    const struct
    {
        UINT id;
        int registerNumber;
    } cases[] = {{ID_IMPORT_TEXT_CONTACTS, 0},      {ID_IMPORT_TEXT_ANIMALS, 1},
                 {ID_IMPORT_TEXT_MATINGS, 2},       {ID_IMPORT_TEXT_VACCINATIONS, 3},
                 {ID_IMPORT_TEXT_TRIAL_MATINGS, 4}, {ID_IMPORT_TEXT_VET_RECORDS, 5},
                 {ID_IMPORT_TEXT_DIARY, 6},         {ID_IMPORT_TEXT_ACCOUNTS, 7},
                 {ID_IMPORT_TEXT_SHOWS, 8},         {ID_IMPORT_TEXT_PEDIGREE, -1},
                 {ID_IMPORT_DATABASE, -1},          {ID_IMPORT_XML, -1},
                 {ID_IMPORT_COMPUPED, -1},          {ID_IMPORT_GEDCOM, -1}};
    CDatabaseDocument doc;
    for (const auto& c : cases) {
        // The state before installing is checked for each id, which also shows that no runner of
        // an earlier pass is left behind.
        EXPECT_EQ(CommandEnabled(doc, c.id), 0) << c.id;
        // Since -1 is a register value that some commands really pass, "not called" needs another
        // number.
        int given = -2;
        CDatabaseDocument* run = nullptr;
        const CImportDialogRunner previous = SetImportDialogRunner(c.id, [&](CDatabaseDocument& d, int reg) {
            run = &d;
            given = reg;
        });
        EXPECT_EQ(CommandEnabled(doc, c.id), 1) << c.id;
        EXPECT_EQ(CommandEnabled(doc, ID_IMPORT_VERSION2_DATABASE), 0);
        doc.OnCmdMsg(c.id, CN_COMMAND, nullptr, nullptr);
        SetImportDialogRunner(c.id, previous);
        EXPECT_EQ(run, &doc) << c.id;
        EXPECT_EQ(given, c.registerNumber) << c.id;
    }
    EXPECT_FALSE(doc.IsModified());
}

// Export > Web Database and XML are offered only while the animal list has a current record, and run
// from the animal list brought to the front, with its index and record.
TEST(DatabaseCommands, ExportsNeedACurrentAnimal)
{
    CDatabaseDocument doc;
    CAnimalListHost host;
    doc.SetRecordPlaceHost(&host);
    for (UINT id : {UINT(ID_EXPORT_WEB_DATABASE), UINT(ID_EXPORT_XML)}) {
        // Holds copies of the places, which stay readable after the command has returned.
        std::vector<CRecordPosition> runs;
        const CExportDialogRunner previous = SetExportDialogRunner(
            id, [&](CDatabaseDocument&, const CRecordPosition& place) { runs.push_back(place); });
        host.m_nCurrentAnimal = CRecordPosition::kNoRecord;
        EXPECT_EQ(CommandEnabled(doc, id), 0) << id;
        doc.OnCmdMsg(id, CN_COMMAND, nullptr, nullptr);
        EXPECT_TRUE(runs.empty()) << "a shortcut reaches the command while it is grey";

        host.m_nCurrentAnimal = 7;
        // Another register is put in front first, so finding the animal register there afterwards
        // proves that the command switched to it.
        host.m_nFront = 0;
        EXPECT_EQ(CommandEnabled(doc, id), 1) << id;
        doc.OnCmdMsg(id, CN_COMMAND, nullptr, nullptr);
        EXPECT_EQ(host.m_nFront, CDatabaseDocument::kAnimalRegister);
        ASSERT_EQ(runs.size(), 1u);
        EXPECT_EQ(runs[0].m_nRegister, 1);
        EXPECT_STREQ(runs[0].m_strIndexName, "s-a-byname");
        EXPECT_EQ(runs[0].m_nRecord, 7);

        // A null runner takes the dialog away while record 7 is still current, so the dialog alone
        // decides the next answer.
        SetExportDialogRunner(id, nullptr);
        EXPECT_EQ(CommandEnabled(doc, id), 0) << "no export dialog installed";
        SetExportDialogRunner(id, previous);
    }
    // The host is destroyed before the document, so it is detached here; without one there is no
    // current record to export.
    doc.SetRecordPlaceHost(nullptr);
    EXPECT_EQ(CommandEnabled(doc, ID_EXPORT_XML), 0) << "no record lists";
}

// View restore hands the record views the record type the database was last worked with, then tells
// the views with hint 0; without record views it does nothing.
TEST(DatabaseCommands, ViewRestoreShowsTheRememberedRecordType)
{
    CDatabaseDocument doc;
    CAnimalListHost host;
    CHintRecordingView view;
    doc.AddView(&view);
    // No host is set yet, so there is nothing to restore and the views hear nothing.
    doc.OnCmdMsg(ID_VIEW_RESTORE, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(view.m_nUpdates, 0);

    doc.SetRecordPlaceHost(&host);
    static_cast<CDatabaseSettings*>(doc.GetSettings())->m_nLastRecordType = 2;
    doc.OnCmdMsg(ID_VIEW_RESTORE, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(host.m_restored, std::vector<int>{2});
    EXPECT_EQ(view.m_nUpdates, 1);
    EXPECT_EQ(view.m_lastHint, 0);

    host.m_bHasViews = FALSE;
    doc.OnCmdMsg(ID_VIEW_RESTORE, CN_COMMAND, nullptr, nullptr);
    // The host was asked a second time, but its FALSE kept the views at one notification.
    EXPECT_EQ(host.m_restored.size(), 2u);
    EXPECT_EQ(view.m_nUpdates, 1) << "no record views to restore";
    doc.SetRecordPlaceHost(nullptr);
    doc.RemoveView(&view);
}

} // namespace
