/*
 * Works the Configure dialog of a named list as a user would and checks the list afterwards.
 * RunConfigure registers a callback, then opens the dialog modally; the callback reads the
 * controls, clicks buttons and must end the dialog, or the call would not return. What it sees
 * goes into locals of the test, which are checked once the dialog has closed. Commands that ask
 * for a name need AnswerPrompts set up before their button is clicked, because the click itself
 * waits on the prompt.
 */
#include "ui/config/gui/ListConfigureDialogs.h"

#include "resources/asks.h"
#include "resources/named_lists.h"
#include "tests/support/ListBoxRows.h"
#include "tests/support/MessageRecorder.h"
#include "ui/drawing/SystemColours.h"
#include "tests/support/ModalDialogs.h"
#include "store/namedlists/NameListKinds.h"
#include "store/namedlists/VatCodeKind.h"
#include "ui/drawing/ButtonImages.h"
#include "ui/dialogs/CommandFilter.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

bool IsEnabled(CDialog* open, int nId)
{
    return open->GetDlgItem(nId)->IsWindowEnabled() != FALSE;
}

// Runs the list's Configure dialog; `act` works in it while it is open and ends it.
BOOL RunConfigure(CNamedItemType& list, CNamedItemsDlg& dialog, CString& selected,
                  std::function<void(CNamedItemsDlg*)> act, LPCTSTR initial = "")
{
    // Registered before the modal call, which comes back only after the dialog has ended. The cast
    // is unchecked, so the first dialog to show has to be the Configure dialog itself.
    WhenDialogShows([&](CDialog* open) { act(static_cast<CNamedItemsDlg*>(open)); });
    return ConfigureNamedList(list, dialog, 0, selected, initial);
}

// Answers the name prompts that the next command opens, one text each, then lets the rest run.
void AnswerPrompts(std::vector<const char*> texts)
{
    // The prompts open after this function has returned, so the handler shares ownership of the
    // remaining texts instead of referring to a local.
    auto left = std::make_shared<std::vector<const char*>>(std::move(texts));
    WhileDialogsShow([left](CDialog* open) {
        if (left->empty()) return false;
        open->SetDlgItemText(IDC_TE_EDIT, left->front());
        // Taken off before the click, so that a prompt opened while the click is still being
        // handled gets the next text and not this one again.
        left->erase(left->begin());
        ClickButton(open, IDOK);
        // Tells whether more prompts are to be answered: with two texts the first prompt gives
        // true and the second false.
        return !left->empty();
    });
}

TEST(NamedItemsDlg, VatCodesShowTheirWordsStarsSummaryAndCount)
{
    CMessageRecorder messages;
    // The program reads the system colours and makes the button pictures at start-up; each code's
    // row shows one.
    RefreshSystemColours();
    CreateButtonImages();
    CVatCodeKind kind;
    kind.AddDefaults(0);
    CVatCodesDlg dialog(kind, 0);
    CString caption, newText, deleteText, count, summary, note, rows;
    // Both flags start as the opposite of what is expected, so the checks fail if the callback
    // never runs.
    bool renameEnabled = true, updateEnabled = false;
    CString selected;
    EXPECT_TRUE(RunConfigure(
        kind, dialog, selected,
        [&](CNamedItemsDlg* open) {
            open->GetWindowText(caption);
            newText = ControlText(open, IDC_NAMED_NEW);
            deleteText = ControlText(open, IDC_NAMED_DELETE);
            count = ControlText(open, IDC_NAMED_COUNT);
            summary = ControlText(open, IDC_NAMED_SUMMARY);
            note = ControlText(open, IDC_NAMED_NOTE);
            rows = ListBoxRows(open->m_list);
            renameEnabled = IsEnabled(open, IDC_NAMED_RENAME);
            updateEnabled = IsEnabled(open, IDC_NAMED_UPDATE);
            // Everything is read before OK, while the dialog's controls still exist.
            SaveShot(open, "configure_vat_codes");
            ClickButton(open, IDOK);
        },
        "Standard"));
    EXPECT_STREQ(caption, "Configure VAT Codes");
    EXPECT_STREQ(newText, "&New Code...");
    EXPECT_STREQ(deleteText, "Delete Code");
    EXPECT_STREQ(count, "4 vat codes");
    // The summary describes the selected row: Standard has the code S and a rate of 17.5.
    EXPECT_STREQ(summary, "S (17.5%)");
    EXPECT_STREQ(note, "Note: * denotes internally defined vat codes which may not be deleted or renamed");
    // The rows come in order of name, each with a star because all four are defaults.
    EXPECT_STREQ(rows, "Exempt*|Not Registered*|Standard*|Zero-rated*");
    // Standard is internally defined, so its name is fixed, but its properties can still be
    // updated.
    EXPECT_FALSE(renameEnabled);
    EXPECT_TRUE(updateEnabled);
    EXPECT_STREQ(selected, "Standard");
}

// Starts each test with three names that are not internally defined: their rows carry no star, so
// they can be deleted and renamed.
class NameListConfigure : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char* name : {"Alpha", "Beta", "Gamma"})
            m_kind.SetItem(name, "a1,1,a", -1);
    }

    // Lives as long as the test, so that refusals raised inside the dialog can still be read after
    // it has closed.
    CMessageRecorder m_messages;
    CShowStatusKind m_kind;
};

// Disables the commands it lists, as a mode of the program may.
class CConfigureBlockingFilter : public CCommandFilter
{
public:
    // Refuses whatever command it is asked about; the ids passed to AddIds decide which ones that
    // is.
    BOOL IsEnabled(UINT) override { return FALSE; }
};

TEST_F(NameListConfigure, ButtonsRunTheirCommandsOnlyWhenEnabled)
{
    m_kind.SetItem("Delta", "a1,1,a", -1);
    CNameListItemsDlg dialog(m_kind, 0);
    CConfigureBlockingFilter filter;
    // Registered by address, so the filter has to outlive the dialog run below.
    CCommandFilter::AddIds(&filter, IDC_NAMED_DELETE);
    bool deleteEnabled = true, renameEnabled = false;
    int extentBefore = 0, extentAfter = 0;
    CString rows;
    CString selected;
    EXPECT_TRUE(RunConfigure(
        m_kind, dialog, selected,
        [&](CNamedItemsDlg* open) {
            deleteEnabled = IsEnabled(open, IDC_NAMED_DELETE);
            renameEnabled = IsEnabled(open, IDC_NAMED_RENAME);
            // A click that reaches the dialog all the same runs nothing.
            open->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_NAMED_DELETE, BN_CLICKED),
                              LPARAM(open->GetDlgItem(IDC_NAMED_DELETE)->m_hWnd));
            rows = ListBoxRows(open->m_list);
            // The list's columns are fitted again after a change: a longer name widens them.
            extentBefore = open->m_list.GetHorizontalExtent();
            // A longer name is needed here: the extent is compared before and after, and only a
            // row wider than the others can increase it.
            AnswerPrompts({"A much longer status than any other"});
            ClickButton(open, IDC_NAMED_RENAME);
            extentAfter = open->m_list.GetHorizontalExtent();
            ClickButton(open, IDOK);
        },
        "Delta"));
    EXPECT_GT(extentBefore, 0);
    EXPECT_GT(extentAfter, extentBefore);
    EXPECT_FALSE(deleteEnabled);
    EXPECT_TRUE(renameEnabled) << "the filter lists Delete alone";
    // Read after the command was sent straight to the dialog: Delta, the selected row, is still
    // there, so the command itself checks whether its button is enabled.
    EXPECT_STREQ(rows, "Alpha|Beta|Delta|Gamma");
    // Renaming replaces a name and adds none, so the four names stay four.
    EXPECT_EQ(m_kind.GetCount(), 4);
    // The selection follows the renamed row, and OK hands back its new name rather than the
    // initial one.
    EXPECT_STREQ(selected, "A much longer status than any other");
}

// Delete changes only what the dialog shows until OK is clicked. With Gamma at row 2 gone, the
// selection falls back to row 1, Beta; Cancel then leaves all three names in the list.
TEST_F(NameListConfigure, DeletingTheLastRowSelectsTheNewLastRowAndCancelKeepsTheList)
{
    CNameListItemsDlg dialog(m_kind, 0);
    CString selectedAfter, count, rows;
    bool duplicateEnabled = true;
    // Starts as a text that is no name in the list, so that any write to it on Cancel would show.
    CString selected = "unchanged";
    EXPECT_FALSE(RunConfigure(
        m_kind, dialog, selected,
        [&](CNamedItemsDlg* open) {
            duplicateEnabled = IsEnabled(open, IDC_NAMED_DUPLICATE);
            ClickButton(open, IDC_NAMED_DELETE);
            selectedAfter = open->GetSelectedName();
            count = ControlText(open, IDC_NAMED_COUNT);
            rows = ListBoxRows(open->m_list);
            ClickButton(open, IDCANCEL);
        },
        "Gamma"));
    EXPECT_FALSE(duplicateEnabled) << "names have no properties";
    EXPECT_STREQ(rows, "Alpha|Beta");
    EXPECT_STREQ(selectedAfter, "Beta");
    EXPECT_STREQ(count, "2 show statuses");
    // The dialog counted two statuses, yet the list still has three.
    EXPECT_EQ(m_kind.GetCount(), 3);
    EXPECT_STREQ(selected, "unchanged");
}

TEST_F(NameListConfigure, NewRefusesANameTakenInAnotherCaseAndOkStoresTheNewName)
{
    CNameListItemsDlg dialog(m_kind, 0);
    CString selected;
    EXPECT_TRUE(RunConfigure(m_kind, dialog, selected, [&](CNamedItemsDlg* open) {
        // New asks again after a refusal: 'alpha' clashes with Alpha because case is ignored, and
        // the second prompt then takes 'Delta & Co'.
        AnswerPrompts({"alpha", "Delta & Co"});
        ClickButton(open, IDC_NAMED_NEW);
        ClickButton(open, IDOK);
    }));
    // Stops the test here if there is no message, since the next line reads the first one.
    ASSERT_EQ(m_messages.Texts().size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this checks how the
    // message begins and leaves the rest of its text open.
    EXPECT_EQ(m_messages.Texts()[0].rfind("There is already a show status with the name 'alpha'.\n\n", 0),
              0u);
    EXPECT_EQ(m_kind.GetCount(), 4);
    CString text;
    EXPECT_TRUE(m_kind.m_items.Lookup("Delta & Co", text));
    // A name made in the dialog gets the same stored text as the ones the fixture put in.
    EXPECT_STREQ(text, "a1,1,a");
    EXPECT_STREQ(selected, "Delta & Co");
}

TEST_F(NameListConfigure, RenamingToTheSameNameInAnotherCaseChangesNothing)
{
    CNameListItemsDlg dialog(m_kind, 0);
    CString selected, rowsAfterCase, rowsAfterRename;
    EXPECT_TRUE(RunConfigure(
        m_kind, dialog, selected,
        [&](CNamedItemsDlg* open) {
            // Differs from the selected name in case alone. It is neither taken over nor refused
            // as a duplicate of itself, so the row keeps its old spelling.
            AnswerPrompts({"BETA"});
            ClickButton(open, IDC_NAMED_RENAME);
            rowsAfterCase = ListBoxRows(open->m_list);
            // Gamma belongs to another row and is refused; the prompt comes back and takes Omega.
            AnswerPrompts({"Gamma", "Omega"});
            ClickButton(open, IDC_NAMED_RENAME);
            rowsAfterRename = ListBoxRows(open->m_list);
            ClickButton(open, IDOK);
        },
        "Beta"));
    EXPECT_STREQ(rowsAfterCase, "Alpha|Beta|Gamma");
    EXPECT_STREQ(rowsAfterRename, "Alpha|Gamma|Omega");
    // The one message comes from Gamma; BETA raised none.
    ASSERT_EQ(m_messages.Texts().size(), 1u);
    // This refusal has a space before its line breaks, which the one from New has not, so the two
    // expected texts differ.
    EXPECT_EQ(m_messages.Texts()[0].rfind("There is already a show status with the name 'Gamma'. \n\n", 0),
              0u);
    EXPECT_TRUE(m_kind.m_items.PLookup("Omega"));
    // The old name has to go when the new one is stored, or the list would hold both.
    EXPECT_FALSE(m_kind.m_items.PLookup("Beta"));
    EXPECT_STREQ(selected, "Omega");
}

TEST(NamedItemsDlg, AnEmptyListSelectsNothingAndCountsNone)
{
    CMessageRecorder messages;
    // No defaults are added, so the dialog opens with no row that could be selected.
    CPlacingKind kind;
    CNameListItemsDlg dialog(kind, 0);
    CString count, caption;
    bool deleteEnabled = true;
    CString selected;
    RunConfigure(kind, dialog, selected, [&](CNamedItemsDlg* open) {
        count = ControlText(open, IDC_NAMED_COUNT);
        open->GetWindowText(caption);
        deleteEnabled = IsEnabled(open, IDC_NAMED_DELETE);
        ClickButton(open, IDOK);
    });
    // None is counted in the plural.
    EXPECT_STREQ(count, "0 placings");
    EXPECT_STREQ(caption, "Configure Placings");
    // Delete needs a selected row, and here there is none.
    EXPECT_FALSE(deleteEnabled);
    EXPECT_TRUE(selected.IsEmpty());
}

} // namespace
