/*
 * Checks the list box and combo box through their Windows-style calls while Qt widgets do the work
 * underneath. The program's side goes through the control's methods, which must not notify the
 * parent; the user's side is played by acting on the Qt widget or sending it key events, which
 * must. The parent's message map turns notifications into a text log that tests compare in order.
 * Small subclasses step in before the parent to hear notifications, answer keys or choose colours.
 * The parent's handlers read the controls through plain pointers, so these must be set before a
 * notification arrives.
 */
#include "tests/support/GuiTestSupport.h"

#include "platform/gui/ComboBox.h"
#include "platform/gui/DialogUnits.h"
#include "platform/gui/Brush.h"
#include "platform/gui/DC.h"
#include "platform/gui/Keys.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/Wnd.h"

#include <QComboBox>
#include <QAbstractItemView>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr UINT IDC_LIST = 10;
// The parent's message map listens to these two identifiers only. Controls that tests create under
// other numbers leave no trace in its log.
constexpr UINT IDC_COMBO = 11;

// The parent: it notes each notification and what the control says at that moment.
class CListParent : public CWnd
{
public:
    std::vector<std::string> m_log;
    // Neither pointer owns its control. A test that creates its own list under IDC_LIST must point
    // m_list at it, or the handler would ask the wrong one.
    CListBox* m_list = nullptr;
    CComboBox* m_combo = nullptr;

    // The selection is read while the notification runs, so the log also shows that the new row is
    // already in place when the parent hears of it.
    void OnListSelChange() { m_log.push_back("lbn_selchange " + std::to_string(m_list->GetCurSel())); }
    void OnListDblClk() { m_log.push_back("lbn_dblclk"); }
    void OnComboSelChange() { m_log.push_back("cbn_selchange " + std::to_string(m_combo->GetCurSel())); }
    void OnComboEditChange() { m_log.push_back("cbn_editchange"); }
    // Each opening adds one more "Late", so the item count after ShowDropDown(TRUE) is one higher
    // than before.
    void OnComboDropDown()
    {
        // The list may still be filled when it is about to open.
        m_combo->AddString("Late");
        m_log.push_back("cbn_dropdown");
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CListParent, CWnd)
ON_LBN_SELCHANGE(IDC_LIST, &CListParent::OnListSelChange)
ON_LBN_DBLCLK(IDC_LIST, &CListParent::OnListDblClk)
ON_CBN_SELCHANGE(IDC_COMBO, &CListParent::OnComboSelChange)
ON_CBN_EDITCHANGE(IDC_COMBO, &CListParent::OnComboEditChange)
ON_CBN_DROPDOWN(IDC_COMBO, &CListParent::OnComboDropDown)
END_MESSAGE_MAP()

class ListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(
            m_parent.CreateEx(0, "PellidorTestWindow", "", WS_OVERLAPPED, CRect(0, 0, 300, 300), nullptr, 0));
        // The handlers dereference both pointers without a check, so they are set before any
        // control exists.
        m_parent.m_list = &m_list;
        m_parent.m_combo = &m_combo;
    }

    void CreateList(DWORD style)
    {
        ASSERT_TRUE(m_list.Create(WS_CHILD | WS_VISIBLE | style, CRect(0, 0, 100, 100), &m_parent, IDC_LIST));
    }
    void CreateCombo(DWORD style)
    {
        // The height of 100 covers the field and its opened list together; the closed field is
        // lower.
        ASSERT_TRUE(
            m_combo.Create(WS_CHILD | WS_VISIBLE | style, CRect(0, 120, 100, 220), &m_parent, IDC_COMBO));
    }
    std::vector<std::string> ListTexts() const
    {
        std::vector<std::string> texts;
        for (int i = 0; i < m_list.GetCount(); ++i) {
            CString text;
            m_list.GetText(i, text);
            texts.push_back(text.Str());
        }
        return texts;
    }

    // Members are destroyed in reverse order, so the controls declared below go before their
    // parent.
    CListParent m_parent;
    CListBox m_list;
    CComboBox m_combo;
};

TEST_F(ListTest, SortedListAddsInOrderAndInsertsWhereAsked)
{
    CreateList(LBS_NOTIFY | LBS_SORT);
    EXPECT_EQ(m_list.AddString("pear"), 0);
    // AddString returns the row where the text landed. "Apple" sorts before "pear" and takes row
    // 0, then "banana" goes between them at row 1.
    EXPECT_EQ(m_list.AddString("Apple"), 0);
    EXPECT_EQ(m_list.AddString("banana"), 1);
    // 0xC9 is a single byte here, an accented E, and it sorts after the plain letters.
    EXPECT_EQ(m_list.AddString("\xC9pi"), 3);
    // InsertString ignores the sort order: it puts the text at the given row, and -1 means the
    // end.
    EXPECT_EQ(m_list.InsertString(0, "zebra"), 0);
    EXPECT_EQ(m_list.InsertString(-1, "aardvark"), 5);
    // With six items the positions 0 to 6 are allowed, so 7 is one too far.
    EXPECT_EQ(m_list.InsertString(7, "past the end"), LB_ERR);
    EXPECT_EQ(ListTexts(),
              (std::vector<std::string>{"zebra", "Apple", "banana", "pear", "\xC9pi", "aardvark"}));
    EXPECT_EQ(m_list.GetTextLen(4), 3);

    // DeleteString returns how many items remain, and the rows after the deleted one move up.
    EXPECT_EQ(m_list.DeleteString(0), 5);
    EXPECT_EQ(m_list.DeleteString(5), LB_ERR);
    EXPECT_EQ(m_list.GetTextLen(5), LB_ERR);
    char buffer[16];
    // The result is the text's length without the terminating null.
    EXPECT_EQ(m_list.GetText(0, buffer), 5);
    EXPECT_STREQ(buffer, "Apple");
    m_list.ResetContent();
    EXPECT_EQ(m_list.GetCount(), 0);
    EXPECT_TRUE(m_parent.m_log.empty());
}

TEST_F(ListTest, ItemDataStaysWithItsItem)
{
    CreateList(LBS_NOTIFY);
    m_list.AddString("a");
    m_list.AddString("b");
    EXPECT_EQ(m_list.GetItemData(1), 0u);
    EXPECT_EQ(m_list.SetItemData(1, 0xDEADBEEF), LB_OKAY);
    int value = 7;
    EXPECT_EQ(m_list.SetItemDataPtr(0, &value), LB_OKAY);
    // The new row pushes the others down by one, and their data must move with them: "b" goes from
    // row 1 to row 2.
    m_list.InsertString(0, "first");
    EXPECT_EQ(m_list.GetItemData(2), 0xDEADBEEFu);
    EXPECT_EQ(m_list.GetItemDataPtr(1), &value);
    // The error comes back in the data's own type, so an item whose data has all bits set could
    // not be told from a failure.
    EXPECT_EQ(m_list.GetItemData(3), DWORD_PTR(LB_ERR));
    EXPECT_EQ(m_list.SetItemData(-1, 1), LB_ERR);
}

TEST_F(ListTest, DeletingTheCurrentRowSelectsNoOtherRow)
{
    // The same deletion is tried on a single-selection list and on an extended one.
    for (const DWORD style : {DWORD(0), LBS_EXTENDEDSEL}) {
        SCOPED_TRACE(style);
        CListBox list;
        ASSERT_TRUE(list.Create(WS_CHILD | style, CRect(0, 0, 100, 100), &m_parent, 60));
        for (const char* text : {"a", "b", "c", "d"})
            list.AddString(text);
        auto* widget = qobject_cast<QListWidget*>(list.GetQWidget());
        if (style) {
            list.SetSel(0);
            list.SetSel(3);
        }
        // Select adds row 1 to the rows 0 and 3 already chosen, while ClearAndSelect makes it the
        // only one.
        widget->setCurrentRow(1, style ? QItemSelectionModel::Select : QItemSelectionModel::ClearAndSelect);
        // Removing the current row makes Qt move its current item to a neighbour, which must not
        // turn into a selection. In the extended list the old row 3 is now row 2, so rows 0 and 2
        // remain selected.
        list.DeleteString(1);
        int rows[4] = {};
        if (style) {
            EXPECT_EQ(list.GetSelItems(4, rows), 2);
            EXPECT_EQ(rows[0], 0);
            EXPECT_EQ(rows[1], 2);
        } else {
            EXPECT_EQ(list.GetCurSel(), LB_ERR);
        }
    }
}

TEST_F(ListTest, FindStringMatchesPrefixesWithoutCaseGoingRound)
{
    // The list is unsorted, so the rows keep this order, and "Agouti" and "agouti" stay apart at 0
    // and 3.
    CreateList(LBS_NOTIFY);
    for (const char* text : {"Agouti", "Abyssinian", "Teddy", "agouti"})
        m_list.AddString(text);
    struct Case
    {
        // The search begins one row below this one and wraps round. After row 1, "ag" is found at
        // 3; after row 3 it starts again at the top and is found at 0. A row past the end, such as
        // 99, also starts from the top.
        int startAfter;
        const char* text;
        // An exact search needs the whole text, so "agout" finds nothing, but it still ignores
        // case. An empty prefix matches the first row it meets.
        bool exact;
        int found;
    };
    const Case cases[] = {
        {-1, "ab", false, 1},        {1, "ag", false, 3},     {3, "ag", false, 0},
        {-1, "x", false, LB_ERR},    {-1, "AGOUTI", true, 0}, {0, "agouti", true, 3},
        {-1, "agout", true, LB_ERR}, {99, "t", false, 2},     {-1, "", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " after " + std::to_string(c.startAfter));
        EXPECT_EQ(c.exact ? m_list.FindStringExact(c.startAfter, c.text)
                          : m_list.FindString(c.startAfter, c.text),
                  c.found);
    }
    EXPECT_EQ(m_list.SelectString(0, "TED"), 2);
    EXPECT_EQ(m_list.GetCurSel(), 2);
    // A search that finds nothing leaves the earlier selection alone.
    EXPECT_EQ(m_list.SelectString(0, "none"), LB_ERR);
    EXPECT_EQ(m_list.GetCurSel(), 2);
}

TEST_F(ListTest, UserSelectionNotifiesAndTheProgramsDoesNot)
{
    CreateList(LBS_NOTIFY);
    for (const char* text : {"a", "b", "c"})
        m_list.AddString(text);
    EXPECT_EQ(m_list.GetCurSel(), LB_ERR);
    EXPECT_EQ(m_list.SetCurSel(1), 1);
    EXPECT_EQ(m_list.GetCurSel(), 1);
    EXPECT_TRUE(m_parent.m_log.empty());

    auto* widget = qobject_cast<QListWidget*>(m_list.GetQWidget());
    // Changing the row on the widget itself stands for the user's click, since it does not pass
    // through SetCurSel.
    widget->setCurrentRow(2);
    Q_EMIT widget->itemDoubleClicked(widget->item(2));
    EXPECT_EQ(m_parent.m_log, (std::vector<std::string>{"lbn_selchange 2", "lbn_dblclk"}));

    // Clearing the selection with -1 returns LB_ERR even though it succeeds, so the result cannot
    // tell it from a bad row; GetCurSel can.
    EXPECT_EQ(m_list.SetCurSel(-1), LB_ERR);
    EXPECT_EQ(m_list.GetCurSel(), LB_ERR);
    EXPECT_EQ(m_list.SetCurSel(5), LB_ERR);
    EXPECT_EQ(m_parent.m_log.size(), 2u);
}

TEST_F(ListTest, WithoutLbsNotifyTheParentHearsNothing)
{
    CreateList(0);
    m_list.AddString("a");
    m_list.AddString("b");
    auto* widget = qobject_cast<QListWidget*>(m_list.GetQWidget());
    // The selection still changes without LBS_NOTIFY; only the messages to the parent are left
    // out.
    widget->setCurrentRow(1);
    Q_EMIT widget->itemDoubleClicked(widget->item(1));
    EXPECT_TRUE(m_parent.m_log.empty());
    EXPECT_EQ(m_list.GetCurSel(), 1);
}

TEST_F(ListTest, MultipleSelectionIsSetAndReadItemByItem)
{
    CreateList(LBS_NOTIFY | LBS_EXTENDEDSEL);
    for (const char* text : {"a", "b", "c", "d"})
        m_list.AddString(text);
    // SetCurSel belongs to single-selection lists and SetSel to multiple-selection ones; each is
    // refused on the other kind.
    EXPECT_EQ(m_list.SetCurSel(1), LB_ERR);
    EXPECT_EQ(m_list.SetSel(1), LB_OKAY);
    EXPECT_EQ(m_list.SetSel(3), LB_OKAY);
    EXPECT_EQ(m_list.SetSel(9), LB_ERR);
    EXPECT_EQ(m_list.GetSelCount(), 2);
    int selected[4] = {};
    EXPECT_EQ(m_list.GetSelItems(4, selected), 2);
    EXPECT_EQ(selected[0], 1);
    EXPECT_EQ(selected[1], 3);
    // The first argument is the room in the array, so only one of the two selected rows is written
    // and counted.
    EXPECT_EQ(m_list.GetSelItems(1, selected), 1);
    EXPECT_GT(m_list.GetSel(3), 0);
    EXPECT_EQ(m_list.GetSel(2), 0);
    EXPECT_EQ(m_list.GetSel(7), LB_ERR);
    // Row -1 stands for all rows at once.
    m_list.SetSel(-1, TRUE);
    EXPECT_EQ(m_list.GetSelCount(), 4);
    m_list.SetSel(-1, FALSE);
    EXPECT_EQ(m_list.GetSelCount(), 0);
    EXPECT_TRUE(m_parent.m_log.empty());

    CListBox single;
    ASSERT_TRUE(single.Create(WS_CHILD, CRect(0, 0, 10, 10), &m_parent, 99));
    EXPECT_EQ(single.GetSelCount(), LB_ERR);
    EXPECT_EQ(single.SetSel(0), LB_ERR);
}

TEST_F(ListTest, DropDownListKeepsItemsAndShowsTheSelectedOne)
{
    CreateCombo(CBS_DROPDOWNLIST | CBS_SORT);
    EXPECT_EQ(m_combo.AddString("Satin"), 0);
    EXPECT_EQ(m_combo.AddString("Rex"), 0);
    EXPECT_EQ(m_combo.AddString("Texel"), 2);
    // Adding selects nothing.
    EXPECT_EQ(m_combo.GetCurSel(), CB_ERR);
    // Row 1 is "Satin", because "Rex" was sorted in before it.
    m_combo.SetItemData(1, 77);
    EXPECT_EQ(m_combo.SetCurSel(1), 1);
    CString text;
    m_combo.GetWindowText(text);
    EXPECT_EQ(text, "Satin");
    m_combo.GetLBText(2, text);
    EXPECT_EQ(text, "Texel");
    EXPECT_EQ(m_combo.GetLBTextLen(2), 5);
    EXPECT_EQ(m_combo.GetLBTextLen(3), CB_ERR);
    EXPECT_EQ(m_combo.GetItemData(1), 77u);
    EXPECT_EQ(m_combo.FindStringExact(-1, "rex"), 0);

    // Deleting the selected item leaves none selected.
    EXPECT_EQ(m_combo.DeleteString(1), 2);
    EXPECT_EQ(m_combo.GetCurSel(), CB_ERR);
    EXPECT_EQ(m_combo.SelectString(-1, "te"), 1);
    m_combo.GetWindowText(text);
    EXPECT_EQ(text, "Texel");
    EXPECT_EQ(m_combo.SetCurSel(-1), CB_ERR);
    m_combo.GetWindowText(text);
    EXPECT_EQ(text, "");
    EXPECT_TRUE(m_parent.m_log.empty());
}

TEST_F(ListTest, ComboNotificationsComeFromTheUserOnly)
{
    CreateCombo(CBS_DROPDOWN);
    m_combo.AddString("Dutch");
    m_combo.AddString("Himalayan");
    m_combo.SetCurSel(0);
    // Text set by the program changes the edit box but must not be reported as typing.
    m_combo.SetWindowText("typed by the program");
    EXPECT_TRUE(m_parent.m_log.empty());

    auto* widget = qobject_cast<QComboBox*>(m_combo.GetQWidget());
    widget->setCurrentIndex(1);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    // The key goes straight to the line edit inside the combo box, where the user's typing would
    // arrive.
    QCoreApplication::sendEvent(widget->lineEdit(), &key);
    EXPECT_EQ(m_parent.m_log, (std::vector<std::string>{"cbn_selchange 1", "cbn_editchange"}));
    // Typing keeps the list's selection; it adds nothing to the list.
    EXPECT_EQ(m_combo.GetCount(), 2);

    m_parent.m_log.clear();
    // The parent is told before the list opens and adds an item then, so the count goes from two
    // to three.
    m_combo.ShowDropDown(TRUE);
    EXPECT_EQ(m_parent.m_log, (std::vector<std::string>{"cbn_dropdown"}));
    EXPECT_EQ(m_combo.GetCount(), 3);
    m_combo.ShowDropDown(FALSE);
    EXPECT_FALSE(m_combo.GetDroppedState());
}

TEST_F(ListTest, ComboListShowsItsLongestChoiceWholeInABoxTooNarrowForIt)
{
    CreateCombo(CBS_DROPDOWNLIST | WS_VSCROLL);
    const QString longest = QStringLiteral("Records selected by a search and tagged ones too");
    m_combo.AddString("All");
    m_combo.AddString(longest.toLatin1().constData());
    auto* widget = qobject_cast<QComboBox*>(m_combo.GetQWidget());
    // A style that leaves the list as wide as the box, as some desktops' styles do.
    std::unique_ptr<QStyle> narrow(QStyleFactory::create(QStringLiteral("Windows")));
    // setStyle does not take ownership of the style, so this pointer has to keep it alive while
    // the widget uses it.
    ASSERT_TRUE(narrow);
    widget->setStyle(narrow.get());
    m_combo.ShowDropDown(TRUE);
    QAbstractItemView* list = widget->view();
    ASSERT_TRUE(list->isVisible());
    const int text = QFontMetrics(list->font()).horizontalAdvance(longest);
    // Confirms that the text really is wider than the box; otherwise the checks that follow would
    // prove nothing.
    EXPECT_GT(text, widget->width());
    // The row's own room for its text (its margins included) fits inside what the list shows.
    EXPECT_GE(list->viewport()->width(), list->sizeHintForIndex(widget->model()->index(1, 0)).width());
    EXPECT_GE(list->viewport()->width(), text);
    m_combo.ShowDropDown(FALSE);
    // The widget must let go of the style before `narrow` destroys it at the end of the test.
    widget->setStyle(nullptr);
}

TEST_F(ListTest, AnAltKeyTypesNothingIntoAComboBoxOrChoosesByItsLetter)
{
    for (const DWORD kind : {DWORD(CBS_DROPDOWN), DWORD(CBS_DROPDOWNLIST)}) {
        CComboBox combo;
        ASSERT_TRUE(
            combo.Create(WS_CHILD | WS_VISIBLE | kind, CRect(0, 120, 100, 220), &m_parent, IDC_COMBO + 1));
        combo.AddString("Agouti");
        combo.AddString("White");
        combo.SetCurSel(0);
        auto* widget = qobject_cast<QComboBox*>(combo.GetQWidget());
        // An editable combo box takes its keys in the line edit; a drop-down list has none and
        // takes them itself.
        QWidget* typedInto = widget->lineEdit() ? static_cast<QWidget*>(widget->lineEdit()) : widget;
        // Without Alt this key would type a "w" into the first kind and choose "White" in the
        // second.
        QTest::keyClick(typedInto, 'w', Qt::AltModifier);
        CString text;
        combo.GetWindowText(text);
        EXPECT_EQ(std::string(text), "Agouti") << "kind " << kind;
        EXPECT_EQ(combo.GetCurSel(), 0) << "kind " << kind;
    }
}

TEST_F(ListTest, ComboEditBoxTextLimitAndSelection)
{
    CreateCombo(CBS_DROPDOWN);
    m_combo.SetWindowText("Abyssinian");
    EXPECT_TRUE(m_combo.SetEditSel(2, 5));
    // The start is in the low word and the end in the high word.
    EXPECT_EQ(m_combo.GetEditSel(), MAKELONG(2, 5));
    EXPECT_TRUE(m_combo.SetEditSel(0, -1));
    // An end of -1 means the end of the text, here 10 characters.
    EXPECT_EQ(m_combo.GetEditSel(), MAKELONG(0, 10));
    EXPECT_TRUE(m_combo.LimitText(3));
    auto* edit = qobject_cast<QComboBox*>(m_combo.GetQWidget())->lineEdit();
    edit->clear();
    // Each letter is sent as a key press, since the limit concerns typing; the fourth finds the
    // box full.
    for (const char c : std::string("abcd")) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_A + (c - 'a'), Qt::NoModifier, QString(QChar(c)));
        QCoreApplication::sendEvent(edit, &key);
    }
    CString text;
    m_combo.GetWindowText(text);
    EXPECT_EQ(text, "abc");

    CComboBox list;
    ASSERT_TRUE(list.Create(WS_CHILD | CBS_DROPDOWNLIST, CRect(0, 0, 10, 10), &m_parent, 98));
    // A drop-down list has no edit box, so neither call has anything to work on.
    EXPECT_FALSE(list.LimitText(3));
    EXPECT_FALSE(list.SetEditSel(0, 1));
}

// A list box that notes its own notifications and keeps double clicks from the parent.
class CReflectingList : public CListBox
{
public:
    std::vector<UINT> m_heard;

    // The high word of wParam holds the notification code. TRUE ends the handling here, so the
    // parent never hears of a double click; other codes return FALSE and go on to it.
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM, LRESULT*) override
    {
        if (message != WM_COMMAND) return FALSE;
        m_heard.push_back(HIWORD(wParam));
        return HIWORD(wParam) == LBN_DBLCLK;
    }
};

class CReflectingCombo : public CComboBox
{
public:
    std::vector<UINT> m_heard;

    // Opening the list is kept from the parent in the same way, which also keeps the parent's
    // handler from adding its "Late" item.
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM, LRESULT*) override
    {
        if (message != WM_COMMAND) return FALSE;
        m_heard.push_back(HIWORD(wParam));
        return HIWORD(wParam) == CBN_DROPDOWN;
    }
};

TEST_F(ListTest, ControlsHearTheirNotificationsBeforeTheParent)
{
    CReflectingList list;
    ASSERT_TRUE(list.Create(WS_CHILD | LBS_NOTIFY, CRect(0, 0, 100, 100), &m_parent, IDC_LIST));
    // The parent logs the current row through this pointer, so it must name the list under test
    // and not the fixture's own.
    m_parent.m_list = &list;
    list.AddString("a");
    list.AddString("b");
    list.SetCurSel(0);
    EXPECT_TRUE(list.m_heard.empty());

    auto* widget = qobject_cast<QListWidget*>(list.GetQWidget());
    widget->setCurrentRow(1);
    Q_EMIT widget->itemDoubleClicked(widget->item(1));
    EXPECT_EQ(list.m_heard, (std::vector<UINT>{LBN_SELCHANGE, LBN_DBLCLK}));
    EXPECT_EQ(m_parent.m_log, (std::vector<std::string>{"lbn_selchange 1"}));

    CReflectingCombo combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | CBS_DROPDOWNLIST, CRect(0, 120, 100, 220), &m_parent, IDC_COMBO));
    combo.AddString("Late");
    m_parent.m_log.clear();
    combo.ShowDropDown(TRUE);
    combo.ShowDropDown(FALSE);
    // The combo box hears both codes. The parent's log stays empty because the first is held back
    // and its message map has no entry for the second.
    EXPECT_EQ(combo.m_heard, (std::vector<UINT>{CBN_DROPDOWN, CBN_CLOSEUP}));
    EXPECT_TRUE(m_parent.m_log.empty());
}

// A list box whose answer to typed characters the test chooses.
class CKeyedList : public CListBox
{
public:
    // Zero or more names the row to go to, -1 leaves the key to the list's usual action, and -2
    // makes the key do nothing.
    int m_answer = -1;
    // Stays 0 until the list asks, which lets a test prove that it was never asked.
    UINT m_key = 0;
    UINT m_caret = 0;

    int CharToItem(UINT nKey, UINT nIndex) override
    {
        m_key = nKey;
        m_caret = nIndex;
        return m_answer;
    }
    int VKeyToItem(UINT nKey, UINT nIndex) override
    {
        m_key = nKey;
        m_caret = nIndex;
        return m_answer;
    }
};

// Works for the letters a to z only, because the Qt key code is counted from Key_A by the distance
// from 'a'.
void TypeCharacter(QWidget* widget, char ch)
{
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A + (ch - 'a'), Qt::NoModifier, QString(QChar(ch)));
    QCoreApplication::sendEvent(widget, &key);
}

TEST_F(ListTest, TypedCharactersAskTheListWhereToGo)
{
    CKeyedList list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), &m_parent, 50));
    for (const char* text : {"apple", "banana", "blue", "cherry"})
        list.AddString(text);
    list.SetCurSel(1);
    QWidget* widget = list.GetQWidget();

    list.m_answer = 3;
    TypeCharacter(widget, 'c');
    EXPECT_EQ(list.m_key, UINT('c'));
    // The second argument is the current row at the time of the key, here "banana".
    EXPECT_EQ(list.m_caret, 1u);
    EXPECT_EQ(list.GetCurSel(), 3);

    // -2: nothing happens, not even the list's own search.
    list.m_answer = -2;
    // The list's own search would have moved to "apple" at row 0.
    TypeCharacter(widget, 'a');
    EXPECT_EQ(list.GetCurSel(), 3);

    // -1: the list's own search, going round.
    list.m_answer = -1;
    // From "cherry", the last row, the search wraps to the top and meets "banana" before "blue".
    TypeCharacter(widget, 'b');
    EXPECT_EQ(list.GetCurSel(), 1);
}

// A parent that colours its lists, and a list that colours itself while it holds a brush.
class CColouringParent : public CWnd
{
public:
    CBrush m_brush{RGB(10, 120, 200)};
    int m_asked = 0;

    // The brush handle is the message's result, and the text colour is set on the DC that arrives
    // in wParam. The brush is a member, so its handle stays valid after the handler returns.
    LRESULT OnCtlColorListBox(WPARAM wParam, LPARAM)
    {
        ++m_asked;
        CDC::FromHandle(reinterpret_cast<HDC>(wParam))->SetTextColor(RGB(250, 250, 0));
        return reinterpret_cast<LRESULT>(m_brush.GetSafeHandle());
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CColouringParent, CWnd)
ON_MESSAGE(WM_CTLCOLORLISTBOX, &CColouringParent::OnCtlColorListBox)
END_MESSAGE_MAP()

class CSelfColouringList : public CListBox
{
public:
    CBrush* m_pBrush = nullptr;

    // With a brush set, the list fills in the result itself and returns TRUE, so the parent is not
    // asked. Without one the base class decides, and the question goes on to the parent.
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        if (message != WM_CTLCOLORLISTBOX || !m_pBrush)
            return CListBox::OnChildNotify(message, wParam, lParam, pResult);
        *pResult = reinterpret_cast<LRESULT>(m_pBrush->GetSafeHandle());
        return TRUE;
    }
};

TEST(ListColours, ParentOrTheListItselfChoosesTheBackground)
{
    CColouringParent parent;
    ASSERT_TRUE(
        parent.CreateEx(0, "PellidorTestWindow", "", WS_OVERLAPPED, CRect(0, 0, 300, 300), nullptr, 0));
    CSelfColouringList list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), &parent, IDC_LIST));
    list.AddString("one");
    auto* view = qobject_cast<QAbstractItemView*>(list.GetQWidget());
    ASSERT_NE(view, nullptr);
    parent.ShowWindow(SW_SHOW);
    QCoreApplication::processEvents();
    // The first grab makes the view paint and its picture is dropped; the second is the one read.
    // The point (40, 80) lies well below the only row, so it shows background and no text.
    const auto colourBelowRows = [view] {
        view->viewport()->grab();
        return view->viewport()->grab().toImage().pixelColor(40, 80);
    };
    EXPECT_EQ(colourBelowRows(), QColor(10, 120, 200));
    EXPECT_GT(parent.m_asked, 0);
    EXPECT_EQ(view->palette().color(QPalette::Text), QColor(250, 250, 0));

    CBrush own(RGB(200, 20, 30));
    list.m_pBrush = &own;
    // The count starts again from zero, so the check below covers only the painting done with the
    // list's own brush.
    parent.m_asked = 0;
    EXPECT_EQ(colourBelowRows(), QColor(200, 20, 30));
    EXPECT_EQ(parent.m_asked, 0);
    // This ends the windows while `own` still exists. Being declared after the list, it would be
    // destroyed first and leave the list's pointer dangling.
    parent.DestroyWindow();
}

TEST_F(ListTest, PressedKeysAskAListThatWantsThemWhereToGo)
{
    const auto pressDown = [](QWidget* widget) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &key);
    };
    CKeyedList list;
    ASSERT_TRUE(
        list.Create(WS_CHILD | WS_VISIBLE | LBS_WANTKEYBOARDINPUT, CRect(0, 0, 100, 100), &m_parent, 52));
    for (const char* text : {"apple", "banana", "blue", "cherry"})
        list.AddString(text);
    list.SetCurSel(0);
    QWidget* widget = list.GetQWidget();

    list.m_answer = 2;
    pressDown(widget);
    EXPECT_EQ(list.m_key, UINT(VK_DOWN));
    EXPECT_EQ(list.m_caret, 0u);
    // The Down key alone would have gone to row 1, so row 2 shows that the list's answer was used.
    EXPECT_EQ(list.GetCurSel(), 2);
    list.m_answer = -2; // nothing
    pressDown(widget);
    EXPECT_EQ(list.GetCurSel(), 2);
    list.m_answer = -1; // the key's own action
    pressDown(widget);
    EXPECT_EQ(list.GetCurSel(), 3);

    // Without the style the list is not asked.
    CKeyedList plain;
    ASSERT_TRUE(plain.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), &m_parent, 53));
    plain.AddString("one");
    plain.AddString("two");
    plain.SetCurSel(0);
    // If the list were asked, this answer would stop the key, so the move to row 1 shows that it
    // was not.
    plain.m_answer = -2;
    pressDown(plain.GetQWidget());
    EXPECT_EQ(plain.m_key, 0u);
    EXPECT_EQ(plain.GetCurSel(), 1);
}

TEST_F(ListTest, TabStopsLayOutColumnsAndTheExtentWidensRows)
{
    CListBox list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LBS_USETABSTOPS | WS_HSCROLL, CRect(0, 0, 290, 60),
                            &m_parent, 51));
    EXPECT_TRUE(list.GetTabStops().empty());
    EXPECT_TRUE(list.SetTabStops(24));
    EXPECT_EQ(list.GetTabStops(), std::vector<int>{24});
    const int stops[] = {8, 120};
    // Stops are given in dialog units, and the second call replaces the single stop set before.
    EXPECT_TRUE(list.SetTabStops(2, stops));
    EXPECT_EQ(list.GetTabStops(), (std::vector<int>{8, 120}));
    EXPECT_FALSE(list.SetTabStops(-1, stops));

    // The second column starts at the second stop, far right of where Qt's own tabs would put it.
    list.AddString("a\t\tb");
    m_parent.ShowWindow(SW_SHOW);
    PumpPending();
    auto* widget = qobject_cast<QListWidget*>(list.GetQWidget());
    const QImage picture = widget->viewport()->grab().toImage();
    // A horizontal dialog unit is a quarter of the font's base width: with a base of 6, stop 120
    // lies at 120 * 6 / 4 = 180 pixels.
    const int secondStop = 120 * GetFontBaseUnits(widget->font()).cx / 4;
    const int rowMiddle = widget->visualItemRect(widget->item(0)).center().y();
    // The columns are scanned from left to right, so the last dark pixel found is the rightmost
    // one. It belongs to the "b", the only visible text after the tabs.
    int rightmostInk = -1;
    for (int x = 0; x < picture.width(); ++x) {
        for (int y = rowMiddle - 6; y <= rowMiddle + 6; ++y) {
            if (qGray(picture.pixel(x, y)) < 100) rightmostInk = x;
        }
    }
    EXPECT_GE(rightmostInk, secondStop);

    EXPECT_EQ(list.GetHorizontalExtent(), 0);
    list.SetHorizontalExtent(700);
    EXPECT_EQ(list.GetHorizontalExtent(), 700);
    EXPECT_GE(widget->sizeHintForColumn(0), 700);
}

TEST_F(ListTest, RowHeightIsTheRowsOrALineOfTheFont)
{
    CreateList(0);
    auto* widget = qobject_cast<QListWidget*>(m_list.GetQWidget());
    // An empty list has no row to measure, so the height of one line of the font takes its place.
    EXPECT_EQ(m_list.GetItemHeight(0), widget->fontMetrics().height());
    for (int i = 0; i < 20; ++i)
        m_list.AddString("row");
    EXPECT_EQ(m_list.GetItemHeight(0), widget->visualItemRect(widget->item(3)).height());
}

TEST_F(ListTest, DropDownComboIsAsHighAsItsFieldItsListAsItWasMade)
{
    CreateCombo(CBS_DROPDOWNLIST);
    CRect field;
    m_combo.GetWindowRect(&field);
    EXPECT_LT(field.Height(), 100);
    // Row -1 asks for the height of the field and not of a list row.
    EXPECT_EQ(m_combo.GetItemHeight(-1), field.Height());
    CRect dropped;
    m_combo.GetDroppedControlRect(&dropped);
    EXPECT_EQ(dropped.TopLeft(), field.TopLeft());
    // The dropped rectangle starts at the field's corner and keeps the full height of 100 given at
    // creation.
    EXPECT_EQ(dropped.Height(), 100);

    // Forty rows are far more than fit, so the room and not the item count sets how many are
    // visible.
    for (int i = 0; i < 40; ++i)
        m_combo.AddString("row");
    m_combo.ShowDropDown(TRUE);
    auto* widget = qobject_cast<QComboBox*>(m_combo.GetQWidget());
    // The list gets what the field leaves of the 100: with a field 24 high and rows of 15, (100 -
    // 24) / 15 gives 5 whole rows.
    EXPECT_EQ(widget->maxVisibleItems(), (100 - field.Height()) / m_combo.GetItemHeight(0));
    m_combo.ShowDropDown(FALSE);

    m_combo.SetHorizontalExtent(400);
    EXPECT_EQ(m_combo.GetHorizontalExtent(), 400u);
}

} // namespace
