/*
 * Sends show commands through the record type router and checks when they are enabled and what the
 * wizard command does. The fixture builds a whole program document, with the record types and
 * commands registered first. AddEntry stores records in it, and Enabled asks for a command's state
 * without running it. For the wizard, two small recorders take the place of the main window's
 * record lists and of a document view.
 */
#include "records/shows/gui/ShowCommands.h"

#include "app/ProgramDatabase.h"
#include "app/RecordTypes.h"
#include "persist/CmdUIRecorder.h"
#include "platform/base/MessageMap.h"
#include "records/shows/ShowFields.h"
#include "records/shows/ShowIndexes.h"
#include "resources/shows.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/registers/TableTransaction.h"
#include "tests/persist/RecordingUi.h"
#include "tests/platform/base/TempSettingsFolder.h"
#include "tests/support/ModalDialogs.h"
#include "records/shows/gui/ShowRecordsWizardDlg.h"
#include "store/document/RecordPlaceHost.h"
#include "ui/recordview/RecordTypeCommands.h"
#include "ui/recordview/RecordViewBar.h"
#include "ui/recordview/RecordViewPlaces.h"
#include "store/indexes/RecordIndex.h"

#include <gtest/gtest.h>

namespace {

using namespace show_fields;

// The record types described and the show commands installed before the database is made.
struct CShowTypesReady
{
    CShowTypesReady()
    {
        InstallRecordIndexes();
        RegisterRecordTypes();
        InstallShowCommands();
    }
};

class ShowCommands : public ::testing::Test
{
protected:
    // The indexes are made here because the shows register belongs to the document, which exists
    // only once the members are constructed.
    void SetUp() override { CreateShowIndexes(Shows()); }

    CRegister& Shows() { return *m_doc.GetRegister(kShowRecords); }

    int AddEntry(LPCTSTR show, int day, LPCTSTR className)
    {
        // Each entry has a transaction of its own, ended before the function returns, so the next
        // state query already sees the record.
        BeginTableTransaction(m_doc.GetRegisterTable(), 1);
        CRecord* record = Shows().CreateRecord(nullptr, nullptr, 0, nullptr);
        record->SetFieldText(kShowName, show);
        record->SetFieldDate(kShowDate, CPartialDate(2024, 6, day));
        record->SetFieldText(kClassName, className);
        const int r = record->m_nRecordNumber;
        Shows().CommitNewRecord(record);
        EndTableTransaction(m_doc.GetRegisterTable(), TRUE, 1, FALSE);
        return r;
    }

    // The command's state; -1 when the router did not answer it.
    int Enabled(int r, UINT id)
    {
        CCmdUIRecorder state;
        state.m_nID = id;
        // The state is asked for record r; kNoRecord may be given too, as the wizard check does.
        const CRecordCommandContext context{m_doc, Shows(), r, &m_places, nullptr};
        if (!RouteRecordTypeCommand(context, id, int(CN_UPDATE_COMMAND_UI), &state)) return -1;
        return state.m_bEnabled ? 1 : 0;
    }

    // Members are constructed in the order written: the settings folder and the recording
    // interface, then the registered types, then the document that relies on them. The places come
    // last because they are built from the document and the bar.
    CTempSettingsFolder m_settings;
    CRecordingUi m_ui;
    CShowTypesReady m_ready;
    CProgramDatabaseDocument m_doc;
    CRecordViewBar m_bar;
    CRecordViewPlaces m_places{m_doc, m_bar};
};

// The first entry is asked about three times as others join it. Alone it has nothing to find; an
// entry with the same name on day 9 changes nothing; "SUMMER" on day 8 enables the commands.
TEST_F(ShowCommands, TheSameShowNeedsAnotherRecordOfItsNameInAnyCaseAndItsDate)
{
    const int first = AddEntry("Summer", 8, "Adult");
    for (UINT id : {ID_SHOW_SEARCH_SAME_SHOW, ID_SHOW_TAG_SAME_SHOW, ID_SHOW_SEARCH_SAME_CLASS})
        EXPECT_EQ(Enabled(first, id), 0) << id << ": the only record of its show";
    AddEntry("Summer", 9, "Adult");
    EXPECT_EQ(Enabled(first, ID_SHOW_SEARCH_SAME_SHOW), 0) << "another date is another show";
    // Both the show and the class differ in case from the first entry, so this one record must
    // enable the show and the class commands alike.
    AddEntry("SUMMER", 8, "adult");
    for (UINT id :
         {ID_SHOW_SEARCH_SAME_SHOW, ID_SHOW_TAG_SAME_SHOW, ID_SHOW_SEARCH_SAME_CLASS, ID_SHOW_TAG_SAME_CLASS})
        EXPECT_EQ(Enabled(first, id), 1) << id;
    // AddEntry sets neither an animal nor a judge, so these two stay disabled although a related
    // record now exists.
    EXPECT_EQ(Enabled(first, ID_SHOW_SEARCH_SAME_ANIMAL), 0) << "no animal";
    EXPECT_EQ(Enabled(first, ID_SHOW_SEARCH_SAME_JUDGE), 0) << "no judge";
    EXPECT_EQ(Enabled(CRegister::kNoRecord, ID_SHOW_RECORDS_WIZARD), 1) << "the wizard needs no record";
}

// The record lists of the main window as far as the wizard asks them: which register came to the front.
class CFrontRecorder : public CRecordPlaceHost
{
public:
    BOOL GetCurrentPlace(CRecordPosition&) override { return FALSE; }
    BOOL GoToRecord(int, LPCTSTR, int) override { return FALSE; }
    int TrackHistoryMenu(const CStringArray&, const std::vector<int>&) override { return -1; }
    void Beep() override {}
    void ActivateQuickSearch() override {}
    // Notes the requested register and reports success, so the wizard command can carry on as if
    // the tab had changed.
    BOOL SelectRegisterTab(int registerNumber) override
    {
        m_nFront = registerNumber;
        return TRUE;
    }
    // -1 means that no register has been brought to the front yet.
    int m_nFront = -1;
};

// Counts the updates and keeps the last hint. The hint starts at -1, so an update with hint 1
// cannot be mistaken for the starting value.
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

// The wizard, from the show list or an animal's Tools menu, brings the show records to the front first
// and tells the views with hint 1 even when it is cancelled.
TEST_F(ShowCommands, TheWizardShowsTheShowRecordsAndTellsTheViewsWhateverItEndsWith)
{
    CFrontRecorder host;
    CHintRecordingView view;
    // The host and the view are locals while the document belongs to the fixture and outlives
    // them, so both are taken out again at the end of the test.
    m_doc.SetRecordPlaceHost(&host);
    m_doc.AddView(&view);
    int frontWhenShown = -1;
    auto watch = WhenDialogShows([&](CDialog* dialog) {
        // Read at the moment the dialog shows, which proves that the register was selected before
        // the wizard opened and not after it closed.
        frontWhenShown = host.m_nFront;
        EXPECT_NE(dynamic_cast<CShowRecordsWizardDlg*>(dialog), nullptr);
        ClickButton(dialog, IDCANCEL);
    });
    // No record is selected, since the wizard can be started without one.
    const CRecordCommandContext context{m_doc, Shows(), CRegister::kNoRecord, &m_places, nullptr};
    EXPECT_TRUE(RouteRecordTypeCommand(context, ID_SHOW_RECORDS_WIZARD, int(CN_COMMAND), nullptr));
    EXPECT_EQ(frontWhenShown, int(kShowRecords));
    // Exactly one update is expected, although the callback cancelled the wizard.
    EXPECT_EQ(view.m_nUpdates, 1);
    EXPECT_EQ(view.m_lastHint, 1);
    m_doc.RemoveView(&view);
    m_doc.SetRecordPlaceHost(nullptr);
}

} // namespace
