/*
 * Drives the list entry editor through its real modal loop and checks the rows, the messages and
 * the entries it leaves behind. Most tests build a dialog with MakeEntries and pass it to
 * RunEntries, which lets an action work in the open window, copies the rows and presses OK. Adding
 * or changing an entry opens a second, nested prompt. Its answer must therefore be set up before
 * the click or call that opens it, since that call does not return until the prompt has closed.
 */
#include "ui/config/gui/ListEntriesDlg.h"

#include "resources/asks.h"
#include "resources/named_lists.h"
#include "resources/preferences.h"
#include "tests/support/ListBoxRows.h"
#include "tests/support/MessageRecorder.h"
#include "platform/gui/Messages.h"
#include "tests/support/ModalDialogs.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Answers the next entry prompt with the text.
void AnswerEntry(const char* text)
{
    // The pointer is captured by value because the callback runs after this function has returned.
    // The text it points to must live until then, as the string literals passed here do.
    WhenDialogShows([text](CDialog* open) {
        open->SetDlgItemText(IDC_TE_EDIT, text);
        ClickButton(open, IDOK);
    });
}

// Selects the row as a click does, with the list's notification to the dialog.
void ChooseRow(CListEntriesDlg* dialog, int row)
{
    dialog->m_list.SetCurSel(row);
    // SetCurSel does not send LBN_SELCHANGE by itself, so the dialog would not hear of the new
    // selection without this message.
    dialog->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_ENTRIES_LIST, LBN_SELCHANGE),
                        reinterpret_cast<LPARAM>(dialog->m_list.GetSafeHwnd()));
}

struct CEntriesRun
{
    CString rows;
    std::vector<std::string> messages;
};

// Runs the editor with the entries; `act` works in it, then OK.
CEntriesRun RunEntries(CListEntriesDlg& dialog, std::function<void(CListEntriesDlg*)> act)
{
    CMessageRecorder messages;
    CEntriesRun run;
    WhenDialogShows([&](CDialog* open) {
        // The cast relies on the editor being the next dialog to show. An action must open its
        // nested prompts only from inside this callback.
        auto* entries = static_cast<CListEntriesDlg*>(open);
        act(entries);
        // The rows are read before OK is pressed, while the list window still exists.
        run.rows = ListBoxRows(entries->m_list);
        ClickButton(open, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    run.messages = messages.Texts();
    return run;
}

// The dialog is returned by pointer so that a test can replace it with a fresh one half way
// through.
std::unique_ptr<CListEntriesDlg> MakeEntries(UINT id, std::initializer_list<const char*> entries)
{
    auto dialog = std::make_unique<CListEntriesDlg>(id);
    dialog->m_strSingular = "entry";
    dialog->m_strPlural = "entries";
    for (const char* entry : entries)
        dialog->m_entries.Add(entry);
    return dialog;
}

TEST(ListEntriesDlg, AnEntryEqualIgnoringCaseIsADuplicateUnlessTheFlagIsCleared)
{
    auto dialog = MakeEntries(IDD_LIST_ENTRIES_SELECTOR, {"ABC", "Def"});
    CEntriesRun run = RunEntries(*dialog, [](CListEntriesDlg* open) {
        AnswerEntry("abc");
        ClickButton(open, IDC_ENTRIES_ADD);
    });
    EXPECT_STREQ(run.rows, "ABC|Def");
    ASSERT_EQ(run.messages.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so a result of 0 means that
    // the message begins with this text. Whatever follows is left open.
    EXPECT_EQ(run.messages[0].rfind("Sorry, but there is an existing entry that matches 'abc'", 0), 0u);

    dialog = MakeEntries(IDD_LIST_ENTRIES_SELECTOR, {"ABC", "Def"});
    dialog->m_bCaseInsensitiveUnique = FALSE;
    run = RunEntries(*dialog, [](CListEntriesDlg* open) {
        AnswerEntry("abc");
        ClickButton(open, IDC_ENTRIES_ADD);
        // Row 2 must hold "Def" at this point, as "Def" is gone afterwards while "abc" remains.
        // The added "abc" therefore stands before it and not at the end.
        open->m_list.SetCurSel(2);
        AnswerEntry("DEF");
        open->ModifyEntry(2);
    });
    EXPECT_TRUE(run.messages.empty());
    EXPECT_EQ(dialog->m_entries.GetSize(), 3);
    EXPECT_NE(run.rows.Find("abc"), -1);
    EXPECT_NE(run.rows.Find("DEF"), -1);
    EXPECT_EQ(run.rows.Find("Def"), -1);
}

TEST(ListEntriesDlg, ChangingOnlyTheCaseIsRefusedUnderTheDefaultUniqueness)
{
    auto dialog = MakeEntries(IDD_LIST_ENTRIES_SELECTOR, {"Agouti"});
    CEntriesRun run = RunEntries(*dialog, [](CListEntriesDlg* open) {
        open->m_list.SetCurSel(0);
        // The entry being changed is itself part of the comparison: "AGOUTI" equals the old
        // "Agouti" when case is ignored, so the change is refused as a duplicate.
        AnswerEntry("AGOUTI");
        open->ModifyEntry(0);
    });
    EXPECT_STREQ(run.rows, "Agouti");
    ASSERT_EQ(run.messages.size(), 1u);
}

TEST(ListEntriesDlg, TheTwoListsOfValuesStartLevel)
{
    auto dialog = MakeEntries(IDD_LIST_ENTRIES_VALUES, {"a"});
    // The two start values differ, so the final comparison cannot succeed unless the callback has
    // filled them in.
    LONG entriesTop = -1;
    LONG recordValuesTop = -2;
    RunEntries(*dialog, [&](CListEntriesDlg* open) {
        CRect rect;
        open->GetDlgItem(IDC_ENTRIES_LIST)->GetWindowRect(&rect);
        entriesTop = rect.top;
        open->GetDlgItem(IDC_ENTRIES_RECORD_VALUES)->GetWindowRect(&rect);
        recordValuesTop = rect.top;
    });
    EXPECT_EQ(entriesTop, recordValuesTop);
}

TEST(ListEntriesDlg, DeleteSelectsTheNextRowAndDeleteAllNeedsRows)
{
    auto dialog = MakeEntries(IDD_LIST_ENTRIES_VALUES, {"a", "b", "c"});
    CString afterDelete;
    bool deleteAllEmpty = true, deleteAllFull = false;
    RunEntries(*dialog, [&](CListEntriesDlg* open) {
        deleteAllFull = open->GetDlgItem(IDC_ENTRIES_DELETE_ALL)->IsWindowEnabled() != FALSE;
        // Row 2 is "c", the last one. Deleting it leaves no row after it, so the selection has to
        // fall back to "b".
        ChooseRow(open, 2);
        ClickButton(open, IDC_ENTRIES_DELETE);
        open->m_list.GetItemText(open->m_list.GetCurSel(), afterDelete);
        ClickButton(open, IDC_ENTRIES_DELETE_ALL);
        deleteAllEmpty = open->GetDlgItem(IDC_ENTRIES_DELETE_ALL)->IsWindowEnabled() != FALSE;
    });
    EXPECT_TRUE(deleteAllFull);
    EXPECT_STREQ(afterDelete, "b");
    EXPECT_FALSE(deleteAllEmpty);
    EXPECT_EQ(dialog->m_entries.GetSize(), 0);
}

// After an entry is added the list has the focus, so that Return presses OK and does not open another
// entry window through the Add button.
TEST(ListEntriesDlg, ReturnAfterAnAddPressesOk)
{
    auto dialog = MakeEntries(IDD_OWN_NAMES, {});
    int entryWindows = 0;
    QWidget* focus = nullptr;
    QWidget* list = nullptr;
    WhenDialogShows([&](CDialog* open) {
        // This handler is set up inside the outer one, before Add is clicked, so that it meets the
        // entry window and not the editor.
        WhenDialogShows([&](CDialog* entry) {
            ++entryWindows;
            entry->SetDlgItemText(IDC_TE_EDIT, "Mary, Parker");
            ClickButton(entry, IDOK);
        });
        ClickButton(open, IDC_ENTRIES_ADD);
        focus = open->GetQWidget()->focusWidget();
        list = static_cast<CListEntriesDlg*>(open)->m_list.GetQWidget();
        // An entry window that Return opened again is counted and closed, so that the test ends.
        const auto again = WhenDialogShows([&](CDialog* entry) {
            ++entryWindows;
            ClickButton(entry, IDCANCEL);
        });
        PressKey(open, Qt::Key_Return);
        *again = true;
        // If Return did not close the editor, it is cancelled here. DoModal then returns something
        // other than IDOK and the test fails instead of hanging.
        if (open->m_hWnd && open->IsWindowVisible()) ClickButton(open, IDCANCEL);
    });
    EXPECT_EQ(dialog->DoModal(), IDOK);
    EXPECT_EQ(focus, list);
    EXPECT_EQ(entryWindows, 1);
    ASSERT_EQ(dialog->m_entries.GetSize(), 1);
    // The comma does not split the text: one entry went in and one comes out.
    EXPECT_STREQ(dialog->m_entries[0], "Mary, Parker");
}

} // namespace
