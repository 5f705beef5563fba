/*
 * Checks the wizard that lists the shows found in the show register and the classes of the
 * selected show. Shows and classes have no records of their own here: both are written into show
 * entries, and the wizard gathers its lines from those. Tests add entries, open the wizard through
 * Run and call its commands directly, with answers for the dialogs they open queued beforehand.
 * Results are checked in the list boxes while it is up and in the register after it closes.
 */
#include "persist/PreferenceValues.h"
#include "records/shows/ShowFields.h"
#include "records/shows/gui/ShowInfoDlg.h"
#include "records/shows/gui/ShowRecordsWizardDlg.h"
#include "resources/show_entry.h"
#include "resources/shows.h"
#include "tests/records/shows/gui/ShowTestRegisters.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/ListBoxRows.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace show_fields;

struct ShowWizard : CShowTestRegisters
{
    ShowWizard()
    {
        // List lines and questions spell dates with this global format, so the texts expected
        // below depend on it. It is separate from the entry format that the base fixture sets.
        m_keptOutputFormat = OutputDateFormat;
        OutputDateFormat = "dd/mm/yyyy";
    }
    ~ShowWizard() override { OutputDateFormat = m_keptOutputFormat; }

    // The dates fall in June 2024, so day 8 is listed as "08/06/2024".
    static CShowInfo Show(LPCTSTR name, int day, LPCTSTR location = "")
    {
        CShowInfo show;
        show.name = name;
        show.date = CPartialDate(2024, 6, day);
        show.location = location;
        return show;
    }
    static CClassInfo Class(LPCTSTR name)
    {
        CClassInfo info;
        info.name = name;
        return info;
    }
    int AddEntry(const CShowInfo& show, const CClassInfo& classInfo)
    {
        // Show and class go into the same record, which is what ties a class to its show in the
        // wizard.
        return Add(shows, [&](CRecord& record) {
            show.StoreToRecord(record);
            classInfo.StoreToRecord(record);
        });
    }
    // Runs the wizard with `act` once it shows, then closes it.
    void Run(const std::function<void(CShowRecordsWizardDlg&)>& act)
    {
        CShowRecordsWizardDlg wizard(nullptr, shows, &contacts, CShowEntryChoices{});
        WhenDialogShows([&](CDialog*) {
            act(wizard);
            // Cancel only closes the wizard. Edits and deletions made by its commands stay in the
            // register, where tests look for them after Run.
            ClickButton(&wizard, IDCANCEL);
        });
        wizard.DoModal();
    }
    // The Show Info dialog that the next command opens gets `edit`, then OK.
    static void AnswerShowInfo(const std::function<void(CShowInfoDlg&)>& edit)
    {
        // `edit` is captured by value because the callback runs after this function has returned,
        // when a reference to the argument could dangle.
        WhenDialogShows([edit](CDialog* open) {
            edit(*static_cast<CShowInfoDlg*>(open));
            ClickButton(open, IDOK);
        });
    }
    CString Location(int r)
    {
        return shows.GetRecord(r)->GetFieldTextOrDefault(kShowLocation, "", CFieldType::kCurrentValues);
    }

    CString m_keptOutputFormat;
};

bool Enabled(CWnd& dialog, int id)
{
    return dialog.GetDlgItem(id)->IsWindowEnabled() != FALSE;
}

// With no entries there is no line to select, so each command that needs a show or class is off.
TEST_F(ShowWizard, AnEmptyRegisterOffersOnlyNewShow)
{
    Run([](CShowRecordsWizardDlg& wizard) {
        EXPECT_EQ(wizard.m_showList.GetCount(), 0);
        EXPECT_EQ(wizard.m_classList.GetCount(), 0);
        EXPECT_TRUE(Enabled(wizard, IDC_SHOW_WIZARD_NEW_SHOW));
        for (int id : {IDC_SHOW_WIZARD_CLASSES, IDC_SHOW_WIZARD_SHOW_INFO, IDC_SHOW_WIZARD_DELETE_SHOW,
                       IDC_SHOW_WIZARD_NEW_CLASS, IDC_SHOW_WIZARD_CLASS_INFO, IDC_SHOW_WIZARD_DELETE_CLASS,
                       IDC_SHOW_WIZARD_CLASS_ENTRIES})
            EXPECT_FALSE(Enabled(wizard, id)) << id;
    });
}

// Four entries give two show lines. Location does not separate shows, so the one in "Other hall"
// joins the line for the 8th, and the two "Adult" entries there become one class line. A class
// given only a name is listed with "Both".
TEST_F(ShowWizard, OneNameOnTwoDatesGivesTwoLinesTheLaterFirstEachWithItsClasses)
{
    AddEntry(Show("Summer", 1), Class("Adult"));
    AddEntry(Show("Summer", 8), Class("Pairs"));
    AddEntry(Show("Summer", 8), Class("Adult"));
    AddEntry(Show("Summer", 8, "Other hall"), Class("Adult"));
    Run([](CShowRecordsWizardDlg& wizard) {
        SaveShot(&wizard, "show_records_wizard");
        EXPECT_EQ(ListBoxRows(wizard.m_showList), "Summer\t08/06/2024|Summer\t01/06/2024");
        // No line has been chosen yet, so this also shows that the wizard opens on its first show
        // with that show's classes filled in.
        EXPECT_EQ(ListBoxRows(wizard.m_classList), "Adult, Both|Pairs, Both");
        wizard.m_showList.SetCurSel(1);
        // SetCurSel sends no notification, so the message a user's click would cause is sent by
        // hand; the class list is refilled in answer to it.
        wizard.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_SHOW_WIZARD_SHOWS, LBN_SELCHANGE),
                           LPARAM(wizard.m_showList.m_hWnd));
        EXPECT_EQ(ListBoxRows(wizard.m_classList), "Adult, Both");
        EXPECT_TRUE(Enabled(wizard, IDC_SHOW_WIZARD_CLASS_ENTRIES));
    });
}

TEST_F(ShowWizard, NewShowForAListedShowOnlySelectsIt)
{
    AddEntry(Show("Summer", 8), Class("Adult"));
    AddEntry(Show("Winter", 1), Class("Adult"));
    Run([](CShowRecordsWizardDlg& wizard) {
        AnswerShowInfo([](CShowInfoDlg& dialog) {
            dialog.SetDlgItemText(IDC_SHOW_INFO_NAME, "Winter");
            dialog.SetDlgItemText(IDC_SHOW_INFO_DATE, "01/06/2024");
        });
        wizard.NewShow();
        EXPECT_EQ(wizard.m_showList.GetCount(), 2);
        EXPECT_EQ(wizard.m_showList.GetCurSel(), 1);
        AnswerShowInfo([](CShowInfoDlg& dialog) {
            dialog.SetDlgItemText(IDC_SHOW_INFO_NAME, "Autumn");
            dialog.SetDlgItemText(IDC_SHOW_INFO_DATE, "01/09/2024");
        });
        wizard.NewShow();
        EXPECT_EQ(ListBoxRows(wizard.m_showList), "Autumn\t01/09/2024|Summer\t08/06/2024|Winter\t01/06/2024");
        EXPECT_EQ(wizard.m_showList.GetCurSel(), 0);
        EXPECT_EQ(wizard.m_classList.GetCount(), 0) << "no record carries the new show";
    });
    // The two records are those added at the start; the "Autumn" line exists in the wizard alone
    // until an entry carries it.
    EXPECT_EQ(shows.m_allocated.GetCount(), 2) << "a new show writes nothing";
}

TEST_F(ShowWizard, EditingALocationRewritesTheShowsRecordsAndKeepsTheLine)
{
    const int first = AddEntry(Show("Summer", 8, "Hall"), Class("Adult"));
    const int second = AddEntry(Show("Summer", 8, "Hall"), Class("Pairs"));
    const int other = AddEntry(Show("summer", 8, "Hall"), Class("Adult"));
    Run([](CShowRecordsWizardDlg& wizard) {
        wizard.m_showList.SetCurSel(0);
        wizard.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_SHOW_WIZARD_SHOWS, LBN_SELCHANGE),
                           LPARAM(wizard.m_showList.m_hWnd));
        AnswerShowInfo([](CShowInfoDlg& dialog) { dialog.SetDlgItemText(IDC_SHOW_INFO_LOCATION, "Barn"); });
        wizard.EditShow();
        EXPECT_EQ(ListBoxRows(wizard.m_showList), "Summer\t08/06/2024|summer\t08/06/2024");
        EXPECT_EQ(wizard.m_showList.GetCurSel(), 0);
        // The wizard's own copy of the show has to change along with the records.
        EXPECT_EQ(wizard.Shows()[0].location, "Barn");
    });
    EXPECT_EQ(Location(first), "Barn");
    EXPECT_EQ(Location(second), "Barn");
    EXPECT_EQ(Location(other), "Hall") << "a show differing only in case is another show";
}

// The byte C9 is a capital E with an acute accent in the Windows Western code page. The two names
// sort as equal, so matching a show by sort order alone could take one for the other and ask about
// a merge.
TEST_F(ShowWizard, AShowSortingEqualToAnotherKeepsItsOwnLineWhenEdited)
{
    AddEntry(Show("Ete", 8, "Hall"), Class("Adult"));
    const int accented = AddEntry(Show("\xC9te", 8, "Hall"), Class("Adult"));
    CMessageRecorder recorder(IDNO);
    Run([](CShowRecordsWizardDlg& wizard) {
        // Both lines are edited, so the check does not rely on which of the equal names comes
        // first.
        for (int line = 0; line < 2; ++line) {
            wizard.m_showList.SetCurSel(line);
            AnswerShowInfo(
                [](CShowInfoDlg& dialog) { dialog.SetDlgItemText(IDC_SHOW_INFO_LOCATION, "Barn"); });
            wizard.EditShow();
            EXPECT_EQ(wizard.m_showList.GetCount(), 2) << line;
        }
    });
    EXPECT_TRUE(recorder.Messages().empty()) << "no merge question for the show itself";
    EXPECT_EQ(Location(accented), "Barn");
}

TEST_F(ShowWizard, RenamingOntoAListedShowAsksAndYesMergesIntoOneLine)
{
    const int summer = AddEntry(Show("Summer", 8), Class("Adult"));
    AddEntry(Show("Winter", 1), Class("Adult"));
    // No is tried first because it must leave the records as they were, which gives the Yes round
    // the same two shows to start from.
    for (int answer : {IDNO, IDYES}) {
        CMessageRecorder recorder(answer);
        std::string lines;
        Run([&](CShowRecordsWizardDlg& wizard) {
            AnswerShowInfo([](CShowInfoDlg& dialog) {
                dialog.SetDlgItemText(IDC_SHOW_INFO_NAME, "Winter");
                dialog.SetDlgItemText(IDC_SHOW_INFO_DATE, "01/06/2024");
            });
            // The wizard has just opened on its first line, so it is "Summer" that is being
            // renamed.
            wizard.EditShow();
            lines = LPCTSTR(ListBoxRows(wizard.m_showList));
        });
        ASSERT_EQ(recorder.Messages().size(), 1u);
        EXPECT_EQ(recorder.Messages()[0].text,
                  "There are already records for the show 'Winter, 01/06/2024'.\n\nDo "
                  "you mean to merge the records for the two shows together?");
        if (answer == IDNO) {
            EXPECT_EQ(lines, "Summer\t08/06/2024|Winter\t01/06/2024");
            EXPECT_EQ(
                shows.GetRecord(summer)->GetFieldTextOrDefault(kShowName, "", CFieldType::kCurrentValues),
                "Summer");
        } else {
            // After Yes the former "Summer" entry carries the name "Winter", and the two shows
            // share one line.
            EXPECT_EQ(lines, "Winter\t01/06/2024");
            EXPECT_EQ(
                shows.GetRecord(summer)->GetFieldTextOrDefault(kShowName, "", CFieldType::kCurrentValues),
                "Winter");
        }
    }
}

TEST_F(ShowWizard, ANewClassOpensItsEntriesAndGoesAgainWithoutOne)
{
    AddEntry(Show("Summer", 8), Class("Adult"));
    bool entriesOpened = false;
    Run([&](CShowRecordsWizardDlg& wizard) {
        // One handler serves two dialogs in turn, with `step` kept in the closure between calls.
        // The first names the class and returns true to wait for another; the second is the
        // entries window, which is cancelled, and false ends the wait.
        WhileDialogsShow([&, step = 0](CDialog* open) mutable {
            if (step++ == 0) {
                open->SetDlgItemText(IDC_CLASS_INFO_NAME, "Pairs");
                ClickButton(open, IDOK);
                return true;
            }
            entriesOpened = true;
            ClickButton(open, IDCANCEL);
            return false;
        });
        wizard.NewClass();
        // No entry was added for "Pairs", so no record carries that class and its line is gone
        // again.
        EXPECT_EQ(ListBoxRows(wizard.m_classList), "Adult, Both");
    });
    EXPECT_TRUE(entriesOpened);
}

// "Adult" and "adult" are separate classes, like shows that differ in case. The wizard opens on
// the first, so that is the one deleted, and the count and record number at the end prove that the
// other survived.
TEST_F(ShowWizard, DeletingAClassAsksAndRemovesOnlyItsRecords)
{
    AddEntry(Show("Summer", 8), Class("Adult"));
    const int kept = AddEntry(Show("Summer", 8), Class("adult"));
    CMessageRecorder recorder(IDYES);
    Run([](CShowRecordsWizardDlg& wizard) {
        ASSERT_EQ(ListBoxRows(wizard.m_classList), "Adult, Both|adult, Both");
        wizard.DeleteClass();
        EXPECT_EQ(ListBoxRows(wizard.m_classList), "adult, Both");
    });
    // Checked before the message is indexed, and it also shows that a single question was asked.
    ASSERT_EQ(recorder.Messages().size(), 1u);
    EXPECT_EQ(recorder.Messages()[0].text,
              "You are about to delete all show records for class 'Adult, Both' in the "
              "show 'Summer, 08/06/2024'.\n\nAre you sure you want to do this?");
    EXPECT_EQ(shows.m_allocated.GetCount(), 1);
    EXPECT_TRUE(shows.m_allocated.Contains(kept));
}

} // namespace
