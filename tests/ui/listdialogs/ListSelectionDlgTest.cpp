// The list selection dialogs: what they show selected, what they give back, Select All and the double
// click.

#include "ui/listdialogs/MultiSelectListDlg.h"
#include "ui/listdialogs/SingleSelectListDlg.h"

#include "resources/text_dialogs.h"
#include "tests/support/ModalDialogs.h"

#include <QListWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Replaces the array's contents, so what it held before never mixes with the new texts.
void SetAll(CStringArray& array, std::initializer_list<const char*> texts)
{
    array.RemoveAll();
    for (const char* text : texts)
        array.Add(text);
}

// The two overloads copy a result array into a standard vector, which EXPECT_EQ can compare and
// print whole.
std::vector<std::string> All(const CStringArray& array)
{
    std::vector<std::string> texts;
    for (int i = 0; i < array.GetSize(); ++i)
        texts.push_back(array[i].GetString());
    return texts;
}

std::vector<DWORD> All(const CDWordArray& array)
{
    return std::vector<DWORD>(array.GetData(), array.GetData() + array.GetSize());
}

// The rows selected in the dialog's list, in list order.
std::vector<int> SelectedRows(CDialog* dialog, int listId)
{
    auto* list = static_cast<CListBox*>(dialog->GetDlgItem(listId));
    std::vector<int> rows;
    for (int row = 0; row < list->GetCount(); ++row) {
        // GetSel gives LB_ERR, which is negative, for a row it cannot answer for, so a plain
        // nonzero test would count a failure as a selection.
        if (list->GetSel(row) > 0) rows.push_back(row);
    }
    return rows;
}

} // namespace

// The items go in unsorted as Satin, Agouti, Roan and the list shows them as Agouti, Roan, Satin.
// Rows, positions and values therefore disagree unless the dialog keeps each item's origin with
// its row.
TEST(MultiSelectListDlg, OpensWithTheKnownTextsSelectedAndReturnsWhatTheUserChose)
{
    CMultiSelectListDlg dialog(IDD_SELECT_GENES, nullptr);
    SetAll(dialog.m_items, {"Satin", "Agouti", "Roan"});
    dialog.m_itemValues.Add(10);
    dialog.m_itemValues.Add(20);
    dialog.m_itemValues.Add(30);
    // Dilute is among the known texts but not among the items, so it selects no row and is missing
    // from the result.
    SetAll(dialog.m_selectedTexts, {"Dilute", "Roan"});
    std::vector<int> opened;
    DWORD_PTR firstValue = 0;
    // Set up before DoModal, which does not return until the dialog has ended. The lambda writes
    // to locals by reference, which is sound because they outlive that call.
    WhenDialogShows([&](CDialog* open) {
        opened = SelectedRows(open, IDC_MULTI_LIST);
        firstValue = dialog.m_list.GetItemData(0);
        auto* list = static_cast<CListBox*>(open->GetDlgItem(IDC_MULTI_LIST));
        list->SetSel(0, TRUE); // Agouti, first in the sorted list
        ClickButton(open, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(opened, std::vector<int>{1}); // Roan; Dilute is not an item
    EXPECT_EQ(All(dialog.m_selectedTexts), (std::vector<std::string>{"Agouti", "Roan"}));
    // Positions count in m_items, not in the sorted list: Agouti and Roan stand at 1 and 2 there,
    // while their list rows are 0 and 1.
    EXPECT_EQ(All(dialog.m_selectedPositions), (std::vector<DWORD>{1, 2}));
    EXPECT_EQ(firstValue, DWORD_PTR(20)); // the values travel with their items into the sorted list
}

// This template's list keeps the order in which the items were given: Rex stays ahead of
// Abyssinian, so positions and rows agree as 0, 1, 2.
TEST(MultiSelectListDlg, SelectAllReturnsEveryItemInListOrder)
{
    CMultiSelectListDlg dialog(IDD_SELECT_FROM_LIST, nullptr);
    dialog.SetCaptionF("Select Options - %s Database", "Breeds");
    SetAll(dialog.m_items, {"Rex (3)", "Abyssinian (12)", "Teddy (1)"});
    // No m_itemValues are added in this test; the items are texts alone.
    dialog.m_bTextsOnly = TRUE;
    dialog.m_strPrompt = "Select the options to show:";
    CString prompt;
    WhenDialogShows([&](CDialog* open) {
        prompt = ControlText(open, IDC_MULTI_PROMPT);
        ClickButton(open, IDC_SELECT_ALL);
        SaveShot(open, "multi_select_list_dialog");
        ClickButton(open, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_STREQ(prompt, "Select the options to show:");
    EXPECT_EQ(All(dialog.m_selectedTexts),
              (std::vector<std::string>{"Rex (3)", "Abyssinian (12)", "Teddy (1)"}));
    EXPECT_EQ(All(dialog.m_selectedPositions), (std::vector<DWORD>{0, 1, 2}));
}

// The selection is given and then cancelled without being changed, so the test shows that Cancel
// leaves m_selectedTexts filled rather than emptied.
TEST(MultiSelectListDlg, CancelKeepsTheTextsItWasGiven)
{
    CMultiSelectListDlg dialog(IDD_SELECT_IMPORT_CONFIG, nullptr);
    SetAll(dialog.m_items, {"Show report", "Litter list"});
    SetAll(dialog.m_selectedTexts, {"Litter list"});
    WhenDialogShows([](CDialog* open) { ClickButton(open, IDCANCEL); });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(All(dialog.m_selectedTexts), std::vector<std::string>{"Litter list"});
}

// The three entries differ in letter case alone. A search for the initial entry that ignored case
// would stop at row 0, so row 1 shows that case counts.
TEST(SingleSelectListDlg, StartsOnTheInitialEntryAndReturnsTheOneChosen)
{
    CSingleSelectListDlg dialog(IDD_CHOOSE_FROM_LIST, nullptr);
    dialog.SetCaptionF("Possible Genotypes");
    SetAll(dialog.m_items, {"Aa Bb", "Aa bb", "aa bb"});
    dialog.m_strInitial = "Aa bb";
    int opened = -1;
    WhenDialogShows([&](CDialog* open) {
        opened = static_cast<CListBox*>(open->GetDlgItem(IDC_SINGLE_LIST))->GetCurSel();
        SaveShot(open, "single_select_list_dialog");
        // OK is clicked without touching the list, so the chosen text comes from the initial
        // selection.
        ClickButton(open, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(opened, 1);
    EXPECT_STREQ(dialog.m_strChosen, "Aa bb");
}

TEST(SingleSelectListDlg, ADoubleClickChoosesAndAnEmptyListGivesNothing)
{
    CSingleSelectListDlg dialog(IDD_CHOOSE_FROM_LIST, nullptr);
    SetAll(dialog.m_items, {"Ch", "Satin"});
    WhenDialogShows([](CDialog* open) {
        // The double click is made on the Qt widget behind the list box, hence the cast to the Qt
        // type and the check that it succeeded.
        auto* widget = qobject_cast<QListWidget*>(open->GetDlgItem(IDC_SINGLE_LIST)->GetQWidget());
        ASSERT_NE(widget, nullptr);
        // Emitting the signal does not move the current row as a real click would, so the row is
        // set first.
        widget->setCurrentRow(1);
        Q_EMIT widget->itemDoubleClicked(widget->item(1));
        // If the double click did not end the dialog, this ends it with another code, so that the
        // test fails on the DoModal result instead of waiting for ever.
        if (open->IsWindowVisible()) open->EndDialog(kAbandoned);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_STREQ(dialog.m_strChosen, "Satin");

    CSingleSelectListDlg empty(IDD_CHOOSE_FROM_LIST, nullptr);
    // A text from before, to show that OK on an empty list clears the choice and does not merely
    // leave it alone.
    empty.m_strChosen = "left over";
    int current = 0;
    WhenDialogShows([&](CDialog* open) {
        current = static_cast<CListBox*>(open->GetDlgItem(IDC_SINGLE_LIST))->GetCurSel();
        ClickButton(open, IDOK);
    });
    EXPECT_EQ(empty.DoModal(), IDOK);
    EXPECT_EQ(current, LB_ERR);
    EXPECT_STREQ(empty.m_strChosen, "");
}

// Opens the same dialog twice, once with a prompt and once without, and compares the control
// positions of the two runs.
TEST(SingleSelectListDlg, WithoutAPromptTheListTakesThePromptsRoom)
{
    struct
    {
        bool promptShown = false;
        CRect prompt, list, ok, cancel;
    } with, without;
    // The struct has no name, so the lambda takes it as auto&. Everything is measured inside the
    // callback, while the windows still exist.
    const auto open = [](const char* prompt, auto& seen) {
        CSingleSelectListDlg dialog(IDD_CHOOSE_FROM_LIST, nullptr);
        SetAll(dialog.m_items, {"Agouti", "Self"});
        dialog.m_strPrompt = prompt;
        WhenDialogShows([&](CDialog* shown) {
            // GetWindowRect answers in screen coordinates. Converting to the dialog's client area
            // makes the two runs comparable wherever each dialog opened on the screen.
            const auto rect = [shown](int id) {
                CRect r;
                shown->GetDlgItem(id)->GetWindowRect(&r);
                shown->ScreenToClient(&r);
                return r;
            };
            seen.promptShown = shown->GetDlgItem(IDC_SINGLE_PROMPT)->IsWindowVisible();
            seen.prompt = rect(IDC_SINGLE_PROMPT);
            seen.list = rect(IDC_SINGLE_LIST);
            seen.ok = rect(IDOK);
            seen.cancel = rect(IDCANCEL);
            ClickButton(shown, IDCANCEL);
        });
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    };
    open("Choose the colour of the litter:", with);
    open("", without);

    EXPECT_TRUE(with.promptShown);
    EXPECT_GT(with.list.top, with.prompt.bottom);
    // The list grows up to where the prompt began and keeps its bottom; the buttons beside it stay level
    // with its top and keep their spacing.
    EXPECT_FALSE(without.promptShown);
    EXPECT_EQ(without.list.top, with.prompt.top);
    EXPECT_EQ(without.list.bottom, with.list.bottom);
    EXPECT_EQ(without.list.left, with.list.left);
    EXPECT_EQ(without.ok.top, without.list.top);
    // The gap between the buttons is compared, not their places, because both buttons move up
    // together with the list's top.
    EXPECT_EQ(without.cancel.top - without.ok.top, with.cancel.top - with.ok.top);
}
