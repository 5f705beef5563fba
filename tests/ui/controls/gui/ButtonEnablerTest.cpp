/*
 * Checks how a list box drives the buttons and the action tied to its selection. The list's
 * m_enabler keeps the buttons with their conditions and sets their state when the selection
 * changes. RunAction shows the action each selected row and then moves, deletes or deselects rows
 * as it answered. A double click on the list or a click on an attached button leads to the same
 * action, and the parent is not told.
 */
#include "tests/ui/controls/gui/ListTestSupport.h"

#include "platform/gui/Button.h"
#include "ui/controls/gui/MyButton.h"
#include "ui/controls/gui/ListCtrlHelper.h"

#include <QListWidget>

#include <functional>
#include <string>

namespace {

using ButtonEnablerTest = ListControlsTest;

// An action that answers from a table of rows and notes what it was shown.
class CTableAction : public ICallbackBase
{
public:
    std::function<DWORD(int)> m_answer;
    std::vector<std::string> m_shown;

    DWORD OnItem(int nRow, LPCTSTR lpszText, int nImage, DWORD_PTR dwData) override
    {
        // Notes row, text, picture and data in that order: "2 c 60 99" is row 2 with text c,
        // picture 60 and data 99.
        m_shown.push_back(std::to_string(nRow) + " " + lpszText + " " + std::to_string(nImage) + " " +
                          std::to_string(dwData));
        return m_answer(nRow);
    }
};

std::vector<int> Selected(CMyListBox& list)
{
    std::vector<int> rows;
    CListCtrlHelper(&list, nullptr).GetSelectedRows(&rows);
    return rows;
}

TEST_F(ButtonEnablerTest, ButtonsFollowTheRowCountAndTheSelection)
{
    CMyListBox list;
    MakeList(list, LBS_NOTIFY | LBS_EXTENDEDSEL, FALSE, {"a", "b", "c", "d", "e"});
    struct Case
    {
        DWORD flags;
        int minCount;
        std::vector<int> selected;
        bool enabled;
    };
    // The flags add up: 1 allows one selected row, 2 several, 4 refuses the first row and 8 the
    // last. So 5 is off for row 0 but on for row 2, and 9 is off for row 4 of five. With 0 only
    // the row count matters: five rows satisfy a minimum of 5 but not of 6.
    const Case cases[] = {
        {3, 1, {}, false},     {3, 1, {2}, true},    {3, 1, {1, 2, 3}, true}, {1, 1, {1, 2}, false},
        {2, 1, {1}, false},    {2, 1, {1, 2}, true}, {5, 1, {0}, false},      {5, 1, {2}, true},
        {4, 0, {0, 2}, false}, {9, 1, {4}, false},   {9, 1, {3}, true},       {0, 5, {}, true},
        {0, 6, {1}, false},    {3, 6, {1}, false},
    };
    for (const Case& c : cases) {
        // The case is a reference into the array, so the difference of the addresses is its index.
        SCOPED_TRACE(std::to_string(&c - cases));
        CButton button;
        ASSERT_TRUE(button.Create("Go", WS_CHILD, CRect(0, 0, 40, 20), &m_parent, 300));
        // Row -1 means all rows, which clears the selection left by the case before.
        list.SetSel(-1, FALSE);
        for (const int row : c.selected)
            list.SetSel(row, TRUE);
        // The button of the case before no longer exists, so its entry must not stay behind.
        list.m_enabler.m_buttons.clear();
        // Adding a button also sets its state at once; no update is asked for before the check.
        list.m_enabler.AddButton(button, c.flags, c.minCount);
        EXPECT_EQ(button.IsWindowEnabled() != FALSE, c.enabled);
    }
}

TEST_F(ButtonEnablerTest, SelectionByTheUserUpdatesTheButtonsAndGoneButtonsAreSkipped)
{
    CMyListBox list;
    MakeList(list, LBS_NOTIFY, FALSE, {"a", "b", "c"});
    CButton up;
    ASSERT_TRUE(up.Create("Up", WS_CHILD, CRect(0, 0, 40, 20), &m_parent, 301));
    CButton gone;
    ASSERT_TRUE(gone.Create("Gone", WS_CHILD, CRect(0, 0, 40, 20), &m_parent, 302));
    // A null button is not entered, which is why two are counted below after three calls.
    list.m_enabler.AddButton(nullptr, 1, 0);
    list.m_enabler.AddButton(up, CButtonEnabler::EnableOnOne | CButtonEnabler::DisableOnFirst, 0);
    list.m_enabler.AddButton(gone, 0, 0);
    EXPECT_EQ(list.m_enabler.m_buttons.size(), 2u);
    EXPECT_FALSE(up.IsWindowEnabled());
    // Destroyed while still entered, so the selection changes below have to pass over it.
    gone.DestroyWindow();

    // Changes the row through the Qt widget, as a user would, so that the list's own notification
    // does the updating.
    qobject_cast<QListWidget*>(list.GetQWidget())->setCurrentRow(1);
    EXPECT_TRUE(up.IsWindowEnabled());
    qobject_cast<QListWidget*>(list.GetQWidget())->setCurrentRow(0);
    EXPECT_FALSE(up.IsWindowEnabled());
    // The parent still hears of the change.
    EXPECT_EQ(m_parent.m_heard.back(), std::make_pair(int(IDC_LIST), int(LBN_SELCHANGE)));
}

TEST_F(ButtonEnablerTest, RowsAnsweredMoveUpGoUpTogetherStillSelected)
{
    CMyListBox list;
    MakeList(list, LBS_NOTIFY | LBS_EXTENDEDSEL, TRUE);
    // This list keeps its own store, so each row can carry picture 60 and its letter's character
    // code as data; c is 99.
    for (const char* text : {"a", "b", "c", "d", "e"})
        CListCtrlHelper(&list, nullptr).AddWithData(text, 60, text[0]);
    list.SetSel(2);
    list.SetSel(3);
    CTableAction action;
    action.m_answer = [](int) { return ICallbackBase::ItemMoveUp; };
    list.m_enabler.RunAction(&action);
    EXPECT_EQ(action.m_shown, (std::vector<std::string>{"2 c 60 99", "3 d 60 100"}));
    // c and d go from rows 2 and 3 to 1 and 2, and b drops below both.
    EXPECT_EQ(RowTexts(list), (std::vector<CString>{"a", "c", "d", "b", "e"}));
    EXPECT_EQ(Selected(list), (std::vector<int>{1, 2}));

    // Down, the other way round, one of them left unselected.
    action.m_answer = [](int row) {
        // Row 1 is now c and row 2 is d. Moving down has to begin with d, or c would pass it and
        // their order would change. Only d stays selected, at row 3.
        return ICallbackBase::ItemMoveDown | (row == 1 ? int(ICallbackBase::ItemKeepUnselected) : 0);
    };
    list.m_enabler.RunAction(&action);
    EXPECT_EQ(RowTexts(list), (std::vector<CString>{"a", "b", "c", "d", "e"}));
    EXPECT_EQ(Selected(list), (std::vector<int>{3}));
}

TEST_F(ButtonEnablerTest, DeletingTheLastRowSelectsTheNewLastRow)
{
    CMyListBox list;
    MakeList(list, LBS_NOTIFY, FALSE, {"a", "b", "c"});
    CButton remove;
    ASSERT_TRUE(remove.Create("Remove", WS_CHILD, CRect(0, 0, 40, 20), &m_parent, 303));
    list.m_enabler.AddButton(remove, CButtonEnabler::EnableOnOne, 0);
    CTableAction action;
    action.m_answer = [](int) { return ICallbackBase::ItemDeleteAndSelectNext; };

    // Row 2 has no successor once it is deleted, so the new last row, 1, is selected.
    list.SetCurSel(2);
    list.m_enabler.RunAction(&action);
    EXPECT_EQ(RowTexts(list), (std::vector<CString>{"a", "b"}));
    EXPECT_EQ(list.GetCurSel(), 1);
    // Deleting row 0 brings b up into its place, so the same index is selected again.
    list.SetCurSel(0);
    list.m_enabler.RunAction(&action);
    EXPECT_EQ(RowTexts(list), (std::vector<CString>{"b"}));
    EXPECT_EQ(list.GetCurSel(), 0);
    // Needs no new selection, because the deletion before left b selected.
    list.m_enabler.RunAction(&action);
    EXPECT_EQ(list.GetCount(), 0);
    // The run updates the buttons itself once the last row is gone.
    EXPECT_FALSE(remove.IsWindowEnabled());

    // Nothing selected, or no action: nothing is asked.
    list.AddString("z");
    action.m_shown.clear();
    // The list has a row again, but none is selected.
    list.m_enabler.RunAction(&action);
    list.SetCurSel(0);
    list.m_enabler.RunAction(nullptr);
    EXPECT_TRUE(action.m_shown.empty());
    EXPECT_EQ(list.GetCount(), 1);
}

TEST_F(ButtonEnablerTest, DeleteAndDeselectApplyFromTheBottomUp)
{
    CMyListBox list;
    MakeList(list, LBS_NOTIFY | LBS_MULTIPLESEL, FALSE, {"a", "b", "c", "d", "e"});
    for (const int row : {0, 1, 3, 4})
        list.SetSel(row);
    CTableAction action;
    action.m_answer = [](int row) {
        // Rows 0 and 1 are deleted, 3 is deselected and 4, answered with 0, is left alone. The row
        // numbers are those from before any change; deleting from the top would shift the rows
        // still to come.
        return row == 3 ? int(ICallbackBase::ItemDeselect) : row == 4 ? 0 : int(ICallbackBase::ItemDelete);
    };
    list.m_enabler.RunAction(&action);
    // The list keeps no own store: rows come with their texts but without pictures.
    EXPECT_EQ(action.m_shown.front(), "0 a -1 0");
    EXPECT_EQ(RowTexts(list), (std::vector<CString>{"c", "d", "e"}));
    // Row 2 is e, the former row 4, which kept its selection.
    EXPECT_EQ(Selected(list), (std::vector<int>{2}));
}

TEST_F(ButtonEnablerTest, DoubleClickRunsTheActionInsteadOfTellingTheParent)
{
    CMyListBox list;
    MakeList(list, LBS_NOTIFY, FALSE, {"a", "b"});
    auto* widget = qobject_cast<QListWidget*>(list.GetQWidget());
    Q_EMIT widget->itemDoubleClicked(widget->item(0));
    EXPECT_EQ(m_parent.m_heard.back(), std::make_pair(int(IDC_LIST), int(LBN_DBLCLK)));

    // Emptied so that the check below sees only what the second double click sends.
    m_parent.m_heard.clear();
    CTableAction action;
    action.m_answer = [](int) { return ICallbackBase::ItemDelete; };
    list.m_enabler.m_pAction = &action;
    // The action works on the selected rows, and emitting the signal does not select one.
    list.SetCurSel(1);
    Q_EMIT widget->itemDoubleClicked(widget->item(1));
    EXPECT_TRUE(m_parent.m_heard.empty());
    EXPECT_EQ(RowTexts(list), std::vector<CString>{"a"});
}

} // namespace

TEST_F(ButtonEnablerTest, AttachedButtonIsEnabledByTheListAndItsClickRunsTheAction)
{
    CMyListBox list;
    MakeList(list, LBS_NOTIFY | LBS_EXTENDEDSEL, FALSE, {"a", "b", "c"});
    CMyButton button;
    ASSERT_TRUE(
        button.Create("Delete", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(0, 0, 40, 20), &m_parent, 301));
    CTableAction action;
    action.m_answer = [](int) { return ICallbackBase::ItemDelete; };
    // Enters the button with the list's enabler too, so it is off until exactly one row is
    // selected.
    button.Attach(&list, &action, CButtonEnabler::EnableOnOne, 1);
    EXPECT_FALSE(button.IsWindowEnabled());
    list.SetSel(1);
    // Selecting from code sends no notification, so the buttons are updated by hand.
    list.m_enabler.Update();
    ASSERT_TRUE(button.IsWindowEnabled());

    m_parent.m_heard.clear();
    button.SendMessage(BM_CLICK);
    EXPECT_EQ(action.m_shown, (std::vector<std::string>{"1 b -1 0"}));
    EXPECT_EQ(RowTexts(list), (std::vector<CString>{"a", "c"}));
    // The button kept its click; a button without an action passes it on.
    EXPECT_TRUE(m_parent.m_heard.empty());
    button.m_pAction = nullptr;
    // The deletion left no row selected, which turns the button off; it has to be on for the click
    // to count.
    button.EnableWindow(TRUE);
    button.SendMessage(BM_CLICK);
    EXPECT_EQ(m_parent.m_heard, (std::vector<std::pair<int, int>>{{301, BN_CLICKED}}));
}
