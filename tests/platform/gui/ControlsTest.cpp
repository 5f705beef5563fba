/*
 * Exercises the common controls as children of CNoteParent, which turns the commands,
 * notifications and scroll messages it receives into lines of text. User actions are imitated on
 * the underlying Qt widget, program actions go through the control's own methods, and the log
 * shows which of them the parent hears about and in what order. Tests clear the log before the
 * step they look at, since setting a control up can write to it too. Tool tip callbacks have a
 * parent of their own, which records each request and supplies the text.
 */
#include "tests/support/GuiTestSupport.h"

#include "platform/gui/Button.h"
#include "platform/gui/Edit.h"
#include "platform/gui/HeaderCtrl.h"
#include "platform/gui/ListCtrl.h"
#include "platform/gui/ProgressCtrl.h"
#include "platform/gui/ScrollBar.h"
#include "platform/gui/SpinButtonCtrl.h"
#include "platform/gui/Static.h"
#include "platform/gui/TabCtrl.h"
#include "platform/gui/ToolTipCtrl.h"
#include "platform/gui/TreeCtrl.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QToolTip>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A parent that notes the notifications of its controls.
class CNoteParent : public CWnd
{
public:
    std::vector<std::string> m_log;
    // Has to be set before the tab control's selection notifications arrive, because OnNotify
    // reads the current tab through it.
    CTabCtrl* m_tab = nullptr;
    // The veto flags become the notification's result, where nonzero refuses the change.
    bool m_vetoTab = false;
    bool m_vetoSpin = false;

    void Note(const std::string& text) { m_log.push_back(text); }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        // The low word is the control id and the high word the notification code; for an edit,
        // 1024 is EN_UPDATE and 768 is EN_CHANGE.
        Note("command " + std::to_string(LOWORD(wParam)) + " code " + std::to_string(HIWORD(wParam)));
        return CWnd::OnCommand(wParam, lParam);
    }
    BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult) override
    {
        // Every notification structure begins with an NMHDR, so the code can be read first and the
        // pointer then cast to the fuller type that the code implies.
        NMHDR* header = reinterpret_cast<NMHDR*>(lParam);
        // The code is written as a signed int because the common controls use negative values; the
        // tests format their expected codes the same way.
        std::string text =
            "notify " + std::to_string(header->idFrom) + " code " + std::to_string(int(header->code));
        switch (header->code) {
        case TCN_SELCHANGING:
            // Read while the notification is under way, which shows that the old tab is still
            // current before the change and the new one after it.
            text += " cur " + std::to_string(m_tab->GetCurSel());
            *pResult = m_vetoTab;
            break;
        case TCN_SELCHANGE:
            text += " cur " + std::to_string(m_tab->GetCurSel());
            break;
        case UDN_DELTAPOS: {
            auto* updown = reinterpret_cast<NMUPDOWN*>(header);
            text += " pos " + std::to_string(updown->iPos) + " delta " + std::to_string(updown->iDelta);
            *pResult = m_vetoSpin;
            break;
        }
        case LVN_ITEMCHANGED: {
            auto* view = reinterpret_cast<NMLISTVIEW*>(header);
            text += " item " + std::to_string(view->iItem) + " new " + std::to_string(view->uNewState) +
                    " old " + std::to_string(view->uOldState) + " data " + std::to_string(view->lParam);
            break;
        }
        case TVN_SELCHANGED:
        case TVN_ITEMEXPANDED: {
            auto* tree = reinterpret_cast<NMTREEVIEW*>(header);
            text +=
                " action " + std::to_string(tree->action) + " data " + std::to_string(tree->itemNew.lParam);
            break;
        }
        default:
            break;
        }
        Note(text);
        // TRUE marks the notification as handled, so the value in pResult counts as the parent's
        // answer.
        return TRUE;
    }
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) override
    {
        // The position is narrowed to 16 bits and widened again, which restores the sign of a
        // negative one. A missing scroll bar is noted as id 0.
        Note("vscroll " + std::to_string(nSBCode) + " pos " + std::to_string(int(short(nPos))) + " from " +
             std::to_string(pScrollBar ? pScrollBar->GetDlgCtrlID() : 0));
    }
};

class ControlsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(
            m_parent.CreateEx(0, "PellidorTestWindow", "", WS_OVERLAPPED, CRect(0, 0, 400, 300), nullptr, 0));
    }

    // Goes through the Qt button so that it behaves as a user's click, including the command to
    // the parent.
    static void Click(CWnd& wnd) { qobject_cast<QAbstractButton*>(wnd.GetQWidget())->click(); }

    // Takes lower-case letters a to z alone, because the key code is counted from Key_A: 'x' is 23
    // past 'a' and gives Key_X.
    static void Type(QWidget* widget, const std::string& text)
    {
        for (const char c : text) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_A + (c - 'a'), Qt::NoModifier, QString(QChar(c)));
            QCoreApplication::sendEvent(widget, &key);
        }
    }

    CNoteParent m_parent;
};

TEST_F(ControlsTest, AutomaticRadioButtonsAreExclusiveWithinTheirGroup)
{
    CButton radio[5];
    // WS_GROUP on the first and fourth button opens two groups, 0 to 2 and 3 to 4.
    const DWORD styles[5] = {WS_GROUP | BS_AUTORADIOBUTTON, BS_AUTORADIOBUTTON, BS_AUTORADIOBUTTON,
                             WS_GROUP | BS_AUTORADIOBUTTON, BS_AUTORADIOBUTTON};
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(radio[i].Create("", WS_CHILD | WS_VISIBLE | styles[i], CRect(0, 20 * i, 50, 20 * i + 20),
                                    &m_parent, 100 + i));
    radio[0].SetCheck(BST_CHECKED);
    radio[3].SetCheck(BST_CHECKED);
    // Button 0 loses its check as a member of the same group, while button 3 in the next group
    // keeps its own.
    Click(radio[1]);
    EXPECT_EQ(radio[0].GetCheck(), BST_UNCHECKED);
    EXPECT_EQ(radio[1].GetCheck(), BST_CHECKED);
    EXPECT_EQ(radio[3].GetCheck(), BST_CHECKED);
    // Clicking the checked one again leaves it checked and still tells the parent.
    Click(radio[1]);
    EXPECT_EQ(radio[1].GetCheck(), BST_CHECKED);
    // Two entries for two clicks, although the second changed nothing; the SetCheck calls above
    // left no entry.
    EXPECT_EQ(m_parent.m_log, (std::vector<std::string>{"command 101 code 0", "command 101 code 0"}));
    // Setting a check by program touches no other button.
    radio[2].SetCheck(BST_CHECKED);
    EXPECT_EQ(radio[1].GetCheck(), BST_CHECKED);
    EXPECT_EQ(radio[1].SendMessage(WM_GETDLGCODE), LRESULT(DLGC_BUTTON | DLGC_RADIOBUTTON));
}

TEST_F(ControlsTest, ButtonsThatAreNotAutomaticLeaveTheirCheckToTheProgram)
{
    CButton check, radio, three, push;
    ASSERT_TRUE(check.Create("", WS_CHILD | BS_CHECKBOX, CRect(0, 0, 50, 20), &m_parent, 1));
    ASSERT_TRUE(radio.Create("", WS_CHILD | BS_RADIOBUTTON, CRect(0, 0, 50, 20), &m_parent, 2));
    ASSERT_TRUE(three.Create("", WS_CHILD | BS_AUTO3STATE, CRect(0, 0, 50, 20), &m_parent, 3));
    ASSERT_TRUE(push.Create("", WS_CHILD | BS_DEFPUSHBUTTON, CRect(0, 0, 50, 20), &m_parent, 4));
    // Without an automatic style the click is reported but the check stays as it was, leaving the
    // parent to change it.
    Click(check);
    Click(radio);
    EXPECT_EQ(check.GetCheck(), BST_UNCHECKED);
    EXPECT_EQ(radio.GetCheck(), BST_UNCHECKED);
    EXPECT_EQ(m_parent.m_log.size(), 2u);

    std::vector<int> states;
    // Three clicks go once round the three states: checked, indeterminate, unchecked.
    for (int i = 0; i < 3; ++i) {
        Click(three);
        states.push_back(three.GetCheck());
    }
    EXPECT_EQ(states, (std::vector<int>{BST_CHECKED, BST_INDETERMINATE, BST_UNCHECKED}));
    three.SetCheck(BST_INDETERMINATE);
    EXPECT_EQ(three.GetCheck(), BST_INDETERMINATE);

    EXPECT_EQ(push.GetCheck(), BST_UNCHECKED);
    EXPECT_EQ(push.SendMessage(WM_GETDLGCODE), LRESULT(DLGC_BUTTON | DLGC_DEFPUSHBUTTON));
    push.SetButtonStyle(BS_PUSHBUTTON);
    // The dialog code follows the new style at once, so a dialog can move its default button by
    // changing styles.
    EXPECT_EQ(push.SendMessage(WM_GETDLGCODE), LRESULT(DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON));
}

TEST_F(ControlsTest, StaticTakesClicksOnlyWithSsNotify)
{
    CStatic quiet, notifying;
    ASSERT_TRUE(quiet.Create("a", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 20), &m_parent, 1));
    ASSERT_TRUE(notifying.Create("b", WS_CHILD | WS_VISIBLE | SS_NOTIFY, CRect(0, 30, 50, 50), &m_parent, 2));
    // Being transparent lets mouse events pass through the label to whatever lies beneath it.
    EXPECT_TRUE(quiet.GetQWidget()->testAttribute(Qt::WA_TransparentForMouseEvents));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(3, 3), QPointF(3, 3), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(notifying.GetQWidget(), &press);
    EXPECT_EQ(m_parent.m_log, (std::vector<std::string>{"command 2 code 0"}));
}

// A text in UTF-8 is shown whole and stays so through a change of style; the program reads it in its own
// letters, and its next text replaces it.
TEST_F(ControlsTest, StaticShowsAUtf8TextWhole)
{
    CStatic text;
    ASSERT_TRUE(text.Create("", WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 20), &m_parent, 3));
    auto* label = qobject_cast<QLabel*>(text.GetQWidget());
    ASSERT_TRUE(label);
    text.SetWindowTextUtf8("Z\xC3\xBCrich \xF0\x9F\x90\xB9");
    const QString whole = QString::fromUtf8("Z\xC3\xBCrich \xF0\x9F\x90\xB9");
    EXPECT_EQ(label->text(), whole);
    text.ModifyStyle(0, SS_CENTER);
    EXPECT_EQ(label->text(), whole);
    CString read;
    text.GetWindowText(read);
    // The program's text has one byte per letter: the two UTF-8 bytes of the u umlaut become 0xFC,
    // and the animal sign, which has no such letter, becomes a single question mark.
    EXPECT_EQ(read, "Z\xFCrich ?");
    text.SetWindowText("Bella");
    EXPECT_EQ(label->text(), QString("Bella"));
}

TEST_F(ControlsTest, EditPositionsCountCrLfAsTwoCharacters)
{
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_AUTOHSCROLL, CRect(0, 0, 200, 100),
                            &m_parent, 5));
    edit.SetWindowText("ab\r\ncd\r\nef");
    // Offsets run a0 b1 CR2 LF3 c4 d5 CR6, so 4 to 6 selects "cd".
    edit.SetSel(4, 6);
    int start = 0;
    int end = 0;
    edit.GetSel(start, end);
    EXPECT_EQ(start, 4);
    EXPECT_EQ(end, 6);
    edit.ReplaceSel("X\r\nY");
    CString text;
    edit.GetWindowText(text);
    EXPECT_EQ(text, "ab\r\nX\r\nY\r\nef");
    EXPECT_EQ(edit.GetLineCount(), 4);
    // The caret ends behind the inserted text: start 4 plus the four characters of "X\r\nY" gives
    // 8, with nothing selected.
    EXPECT_EQ(edit.GetSel(), DWORD(MAKELONG(8, 8)));
    // An end of -1 stands for the end of the text, so all 12 characters are selected.
    edit.SetSel(0, -1);
    edit.GetSel(start, end);
    EXPECT_EQ(end, text.GetLength());
}

TEST_F(ControlsTest, EditSelectionLimitAndNotifications)
{
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 20), &m_parent, 6));
    edit.SetWindowText("Satin");
    // The program's text counts as a change too.
    EXPECT_EQ(m_parent.m_log, (std::vector<std::string>{"command 6 code 1024", "command 6 code 768"}));
    // A text set by the program is reported to the parent but does not count as a modification by
    // the user.
    EXPECT_FALSE(edit.GetModify());

    edit.SetSel(1, 3);
    EXPECT_EQ(edit.GetSel(), DWORD(MAKELONG(1, 3)));
    // A start of -1 drops the selection instead of naming a position.
    edit.SetSel(-1, 0);
    auto* line = qobject_cast<QLineEdit*>(edit.GetQWidget());
    EXPECT_FALSE(line->hasSelectedText());
    edit.SetSel(0, -1);
    EXPECT_EQ(line->selectedText(), QString("Satin"));

    // "Satin" has five characters, so a limit of 6 leaves room for the x and refuses y and z.
    edit.LimitText(6);
    edit.SetSel(5, 5);
    Type(line, "xyz");
    CString text;
    edit.GetWindowText(text);
    EXPECT_EQ(text, "Satinx");
    EXPECT_TRUE(edit.GetModify());
    // The limit is the user's: the program may put in more.
    edit.SetWindowText("Abyssinian");
    edit.GetWindowText(text);
    EXPECT_EQ(text, "Abyssinian");

    EXPECT_FALSE(edit.SetReadOnly(TRUE) == FALSE);
    EXPECT_TRUE(line->isReadOnly());
    EXPECT_TRUE(edit.GetStyle() & ES_READONLY);
    EXPECT_TRUE(edit.SendMessage(WM_GETDLGCODE) & DLGC_HASSETSEL);
}

TEST_F(ControlsTest, EditStylesChangedAfterCreationRuleWhatIsTypedFromThen)
{
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | ES_NUMBER, CRect(0, 0, 200, 20), &m_parent, 8));
    auto* line = qobject_cast<QLineEdit*>(edit.GetQWidget());
    // One change of style and the text that must remain after typing b1|a under it.
    struct Case
    {
        DWORD remove;
        DWORD add;
        const char* typed;
    };
    // Each change builds on the ones before it.
    const Case cases[] = {
        {0, 0, "1"},
        {ES_NUMBER, 0, "b1|a"},
        {0, ES_UPPERCASE, "B1|A"},
        {ES_UPPERCASE, ES_LOWERCASE | ES_NUMBER, "1"},
        {ES_NUMBER | ES_LOWERCASE, ES_READONLY, ""},
        {ES_READONLY, ES_PASSWORD, "b1|a"},
    };
    for (const Case& c : cases) {
        edit.ModifyStyle(c.remove, c.add);
        // Emptied before each round so that the result comes from this round's typing. This works
        // in the read-only round too, as that style restrains the user and not the program.
        edit.SetWindowText("");
        // The sample mixes a letter, a digit and a sign: digits-only leaves "1", upper case gives
        // "B1|A", and a password field still hands the program its plain text.
        QTest::keyClicks(line, "b1|a");
        CString text;
        edit.GetWindowText(text);
        EXPECT_EQ(std::string(text), c.typed) << "removed " << c.remove << ", added " << c.add;
    }
    EXPECT_EQ(line->echoMode(), QLineEdit::Password);
    edit.ModifyStyle(ES_PASSWORD, ES_RIGHT);
    EXPECT_EQ(line->echoMode(), QLineEdit::Normal);
    EXPECT_TRUE(line->alignment() & Qt::AlignRight);
}

TEST_F(ControlsTest, MultiLineEditRefusesTypingPastItsLimit)
{
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE, CRect(0, 0, 200, 100), &m_parent, 7));
    edit.SetWindowText("a\r\nb");
    // The line break counts as two, so "a\r\nb" is already 4 long; a limit of 5 takes the c and
    // refuses the d.
    edit.LimitText(5);
    edit.SetSel(4, 4);
    Type(edit.GetQWidget(), "cd");
    CString text;
    edit.GetWindowText(text);
    EXPECT_EQ(text, "a\r\nbc");
    EXPECT_EQ(edit.GetLimitText(), 5u);
}

TEST_F(ControlsTest, SpinMovesItsBuddyAndAsksTheParentFirst)
{
    CEdit buddy;
    CSpinButtonCtrl spin;
    // The edit has to be created before the spin control, since UDS_AUTOBUDDY picks the window
    // that precedes it.
    ASSERT_TRUE(buddy.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 110, 30), &m_parent, 8));
    ASSERT_TRUE(spin.Create(WS_CHILD | WS_VISIBLE | UDS_AUTOBUDDY | UDS_ALIGNRIGHT | UDS_SETBUDDYINT,
                            CRect(0, 0, 12, 20), &m_parent, 9));
    EXPECT_EQ(spin.GetBuddy(), &buddy);
    CRect buddyRect, spinRect;
    buddy.GetWindowRect(buddyRect);
    spin.GetWindowRect(spinRect);
    m_parent.ScreenToClient(buddyRect);
    m_parent.ScreenToClient(spinRect);
    // The spin control is 12 wide and takes its place out of the buddy's right side: 110 - 12 = 98
    // is where one ends and the other begins. It also takes on the buddy's top and bottom.
    EXPECT_EQ(buddyRect, CRect(10, 10, 98, 30));
    EXPECT_EQ(spinRect, CRect(98, 10, 110, 30));

    spin.SetRange(0, 2);
    spin.SetPos(1);
    CString text;
    buddy.GetWindowText(text);
    // UDS_SETBUDDYINT makes the control write its position into the buddy as text.
    EXPECT_EQ(text, "1");
    m_parent.m_log.clear();
    auto* up = spin.GetQWidget()->findChildren<QToolButton*>().at(0);
    up->click();
    // The parent is asked first, with the old position 1 and the step 1. Then the buddy's text
    // changes, giving two edit notifications, and last comes the scroll message with the new
    // position 2.
    EXPECT_EQ(m_parent.m_log, (std::vector<std::string>{
                                  "notify 9 code " + std::to_string(int(UDN_DELTAPOS)) + " pos 1 delta 1",
                                  "command 8 code 1024", "command 8 code 768", "vscroll 4 pos 2 from 9"}));
    EXPECT_EQ(LOWORD(spin.GetPos()), 2);
    // At the top without UDS_WRAP nothing happens.
    m_parent.m_log.clear();
    up->click();
    EXPECT_TRUE(m_parent.m_log.empty());

    m_parent.m_vetoSpin = true;
    // The second button steps down, which would give 1, but the parent's refusal keeps the
    // position at 2.
    spin.GetQWidget()->findChildren<QToolButton*>().at(1)->click();
    EXPECT_EQ(LOWORD(spin.GetPos()), 2);

    // The buddy's text is the position; one that is no number in range is an error.
    buddy.SetWindowText("1");
    EXPECT_EQ(spin.GetPos(), 1);
    buddy.SetWindowText("seven");
    // GetPos reports an error in its high word; for a valid text such as "1" that word is zero.
    EXPECT_NE(HIWORD(spin.GetPos()), 0);
}

TEST_F(ControlsTest, SpinDefaultRangeRunsDownwardsAndWraps)
{
    CSpinButtonCtrl spin;
    ASSERT_TRUE(spin.Create(WS_CHILD | UDS_WRAP, CRect(0, 0, 12, 20), &m_parent, 9));
    int lower = 0, upper = 0;
    spin.GetRange(lower, upper);
    // The lower end is 100 and the upper end 0, so stepping up makes the number smaller.
    EXPECT_EQ(lower, 100);
    EXPECT_EQ(upper, 0);
    spin.SetPos(0);
    auto buttons = spin.GetQWidget()->findChildren<QToolButton*>();
    // Already at the upper end 0, a step up wraps to the lower end 100; the step down from there
    // wraps back to 0.
    buttons.at(0)->click();
    EXPECT_EQ(LOWORD(spin.GetPos()), 100);
    buttons.at(1)->click();
    EXPECT_EQ(LOWORD(spin.GetPos()), 0);
}

TEST_F(ControlsTest, ProgressStaysInItsRangeAndStepsRoundIt)
{
    CProgressCtrl progress;
    ASSERT_TRUE(progress.Create(WS_CHILD, CRect(0, 0, 100, 10), &m_parent, 1));
    int lower = 0, upper = 0;
    progress.GetRange(lower, upper);
    EXPECT_EQ(upper, 100);
    EXPECT_EQ(progress.SetPos(40), 0);
    // SetPos returns the position before the call, here 40, while 500 is cut to the upper limit of
    // 100.
    EXPECT_EQ(progress.SetPos(500), 40);
    EXPECT_EQ(progress.GetPos(), 100);
    progress.SetRange(0, 20);
    progress.SetPos(15);
    // Returns the step in force until now, the default of 10.
    EXPECT_EQ(progress.SetStep(4), 10);
    EXPECT_EQ(progress.StepIt(), 15);
    EXPECT_EQ(progress.GetPos(), 19);
    // 19 + 4 = 23 passes the end at 20, and the 3 beyond it are carried on from the start.
    progress.StepIt();
    EXPECT_EQ(progress.GetPos(), 3);
    EXPECT_EQ(progress.OffsetPos(2), 3);
    EXPECT_EQ(progress.GetPos(), 5);
}

TEST_F(ControlsTest, TabChangeAsksWithTheOldTabAndCanBeRefused)
{
    CTabCtrl tab;
    m_parent.m_tab = &tab;
    ASSERT_TRUE(tab.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &m_parent, 12));
    EXPECT_EQ(tab.InsertItem(0, "General"), 0);
    // An index past the end appends, so asking for 5 gives 1.
    EXPECT_EQ(tab.InsertItem(5, "Colour"), 1);
    // Goes in before "Colour", making the order General, Notes, Colour.
    EXPECT_EQ(tab.InsertItem(1, "Notes"), 1);
    EXPECT_EQ(tab.GetItemCount(), 3);
    // Returns the tab selected before: the first one inserted had become current by itself. The
    // change stays unreported because the program made it.
    EXPECT_EQ(tab.SetCurSel(2), 0);
    EXPECT_EQ(tab.GetCurSel(), 2);
    EXPECT_TRUE(m_parent.m_log.empty());

    auto* bar = tab.GetQWidget()->findChild<QTabBar*>();
    // Changing the Qt tab bar directly stands for the user's choice, so both notifications are
    // expected.
    bar->setCurrentIndex(1);
    const std::string changing = "notify 12 code " + std::to_string(int(TCN_SELCHANGING));
    const std::string change = "notify 12 code " + std::to_string(int(TCN_SELCHANGE));
    EXPECT_EQ(m_parent.m_log, (std::vector<std::string>{changing + " cur 2", change + " cur 1"}));
    m_parent.m_log.clear();
    m_parent.m_vetoTab = true;
    bar->setCurrentIndex(0);
    EXPECT_EQ(m_parent.m_log, (std::vector<std::string>{changing + " cur 1"}));
    // The refusal must put the selection back, and no second notification follows the question.
    EXPECT_EQ(tab.GetCurSel(), 1);

    TCITEM item{TCIF_TEXT | TCIF_PARAM, 0, 0, nullptr, 0, -1, 0};
    char buffer[16];
    item.pszText = buffer;
    item.cchTextMax = sizeof buffer;
    item.lParam = 99;
    ASSERT_TRUE(tab.SetItem(1, &item));
    item.lParam = 0;
    ASSERT_TRUE(tab.GetItem(1, &item));
    EXPECT_EQ(item.lParam, 99);

    CRect area(0, 0, 300, 200);
    // FALSE turns the window's rectangle into the area left for a page below the tabs; TRUE is the
    // inverse and must give back exactly the rectangle put in.
    tab.AdjustRect(FALSE, area);
    EXPECT_GT(area.top, 10);
    EXPECT_LT(area.bottom, 200);
    tab.AdjustRect(TRUE, area);
    EXPECT_EQ(area, CRect(0, 0, 300, 200));
}

TEST_F(ControlsTest, ListViewColumnsItemsAndSelection)
{
    CListCtrl list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 300, 200), &m_parent, 13));
    EXPECT_EQ(list.InsertColumn(0, "Name", LVCFMT_LEFT, 100), 0);
    EXPECT_EQ(list.InsertColumn(1, "Born"), 1);
    EXPECT_EQ(list.InsertItem(0, "Bramble"), 0);
    EXPECT_EQ(list.InsertItem(5, "Acorn"), 1);
    list.SetItemText(0, 1, "2021");
    list.SetItemText(1, 1, "2019");
    list.SetItemData(0, 20);
    list.SetItemData(1, 10);
    // Inserted in the middle, so "Born" and its texts move from column 1 to 2 and the new column
    // starts empty.
    EXPECT_EQ(list.InsertColumn(1, "Colour", LVCFMT_RIGHT, 60), 1);
    EXPECT_EQ(list.GetItemText(0, 0), "Bramble");
    EXPECT_EQ(list.GetItemText(0, 1), "");
    EXPECT_EQ(list.GetItemText(0, 2), "2021");
    EXPECT_EQ(list.GetColumnWidth(1), 60);
    EXPECT_FALSE(list.SetItemText(0, 3, "no such column"));

    m_parent.m_log.clear();
    EXPECT_TRUE(list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED));
    const std::string changed = "notify 13 code " + std::to_string(int(LVN_ITEMCHANGED));
    // The new state 2 is LVIS_SELECTED, and the value given with SetItemData travels along as 10.
    EXPECT_EQ(m_parent.m_log, (std::vector<std::string>{changed + " item 1 new 2 old 0 data 10"}));
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 1);
    EXPECT_EQ(list.GetNextItem(1, LVNI_SELECTED), -1);
    EXPECT_EQ(list.GetNextItem(-1, LVNI_ALL), 0);
    list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_EQ(list.GetSelectedCount(), 2u);
    std::vector<int> selected;
    // GetNextSelectedItem moves pos on to the next selected item and makes it null after the last,
    // which ends the loop.
    for (POSITION pos = list.GetFirstSelectedItemPosition(); pos;)
        selected.push_back(list.GetNextSelectedItem(pos));
    EXPECT_EQ(selected, (std::vector<int>{0, 1}));

    // Sorting by value moves the items with their texts and selection, quietly.
    m_parent.m_log.clear();
    // Leaves only item 1 selected, so that the sort can be seen to carry the selection along with
    // its item.
    list.SetItemState(0, 0, LVIS_SELECTED);
    m_parent.m_log.clear();
    // The comparison gets the items' data and not their indexes: 20 and 10 are put in order, and
    // "Acorn" moves to the top.
    ASSERT_TRUE(list.SortItems([](LPARAM a, LPARAM b, LPARAM) { return int(a - b); }, 0));
    EXPECT_EQ(list.GetItemText(0, 0), "Acorn");
    EXPECT_EQ(list.GetItemData(0), 10u);
    EXPECT_EQ(list.GetItemState(0, LVIS_SELECTED), LVIS_SELECTED);
    EXPECT_EQ(list.GetItemState(1, LVIS_SELECTED), 0u);
    EXPECT_TRUE(m_parent.m_log.empty());

    EXPECT_TRUE(list.DeleteColumn(1));
    // With "Colour" gone the birth years are back in column 1; row 0 is now "Acorn", hence 2019.
    EXPECT_EQ(list.GetItemText(0, 1), "2019");
    EXPECT_TRUE(list.DeleteItem(0));
    EXPECT_EQ(list.GetItemCount(), 1);
    // One item is left, at index 0, so index 1 no longer exists.
    EXPECT_FALSE(list.DeleteItem(1));
    EXPECT_TRUE(list.DeleteAllItems());
    EXPECT_EQ(list.GetFirstSelectedItemPosition(), nullptr);
}

TEST_F(ControlsTest, ListViewHeaderIsAChildWindowThatLaysOutAndFitsOnDividerDoubleClick)
{
    CListCtrl list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 300, 200), &m_parent, 14));
    list.InsertColumn(0, "Name", LVCFMT_LEFT, 30);
    list.InsertColumn(1, "Born", LVCFMT_LEFT, 30);
    list.InsertItem(0, "Bramble the long-haired");
    CHeaderCtrl* header = list.GetHeaderCtrl();
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->GetParent(), &list);
    EXPECT_EQ(header->GetItemCount(), 2);

    RECT area{0, 0, 300, 200};
    WINDOWPOS position{};
    // Layout reads the area and answers through both pointers: the header's own place goes into
    // position, and the area is shortened at the top by the header's height.
    HDLAYOUT layout{&area, &position};
    ASSERT_TRUE(header->Layout(&layout));
    EXPECT_GT(position.cy, 0);
    EXPECT_EQ(position.cx, 300);
    EXPECT_EQ(area.top, position.cy) << "the items begin below the header";

    // Unanswered by anyone, a divider double click fits the column to its items.
    auto* view = qobject_cast<QHeaderView*>(header->GetQWidget());
    ASSERT_NE(view, nullptr);
    // One pixel inside the right edge of the first section is close enough to count as its
    // divider.
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                       QPoint(view->sectionSize(0) - 1, view->height() / 2));
    EXPECT_GE(list.GetColumnWidth(0),
              QFontMetrics(list.GetQWidget()->font()).horizontalAdvance("Bramble the long-haired"));
    // The other column keeps its width, so just the column left of the divider is fitted.
    EXPECT_EQ(list.GetColumnWidth(1), 30);
}

TEST_F(ControlsTest, TreeItemsNavigationAndNotifications)
{
    CTreeCtrl tree;
    ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_LINESATROOT, CRect(0, 0, 200, 200),
                            &m_parent, 14));
    const HTREEITEM sire = tree.InsertItem("Sire");
    const HTREEITEM dam = tree.InsertItem("Dam");
    const HTREEITEM b = tree.InsertItem("b", sire);
    // TVI_SORT places the item by its text, so "a" comes before "b" although it was added later.
    const HTREEITEM a = tree.InsertItem("a", sire, TVI_SORT);
    const HTREEITEM first = tree.InsertItem("first", TVI_ROOT, TVI_FIRST);
    tree.SetItemData(a, 5);
    EXPECT_EQ(tree.GetCount(), 5u);
    EXPECT_EQ(tree.GetRootItem(), first);
    EXPECT_EQ(tree.GetNextSiblingItem(first), sire);
    EXPECT_EQ(tree.GetNextItem(sire, TVGN_NEXT), dam);
    EXPECT_EQ(tree.GetPrevSiblingItem(first), nullptr);
    EXPECT_EQ(tree.GetChildItem(sire), a);
    EXPECT_EQ(tree.GetNextSiblingItem(a), b);
    EXPECT_EQ(tree.GetParentItem(a), sire);
    // A top-level item has no parent and answers null, not TVI_ROOT.
    EXPECT_EQ(tree.GetParentItem(sire), nullptr);
    EXPECT_TRUE(tree.ItemHasChildren(sire));
    EXPECT_EQ(tree.GetItemText(a), "a");
    EXPECT_EQ(tree.GetItemData(a), 5u);

    m_parent.m_log.clear();
    // The item lies in a closed branch, so selecting it must open "Sire" first: action 2 is
    // TVE_EXPAND with Sire's data 0, and after it comes the selection with data 5.
    EXPECT_TRUE(tree.SelectItem(a));
    EXPECT_EQ(tree.GetSelectedItem(), a);
    EXPECT_EQ(tree.GetItemState(sire, TVIS_EXPANDED), TVIS_EXPANDED);
    const std::string expanded = "notify 14 code " + std::to_string(int(TVN_ITEMEXPANDED)) + " action ";
    const std::string selChanged =
        "notify 14 code " + std::to_string(int(TVN_SELCHANGED)) + " action 0 data 5";
    EXPECT_EQ(m_parent.m_log, (std::vector<std::string>{expanded + "2 data 0", selChanged}));
    m_parent.m_log.clear();
    EXPECT_TRUE(tree.Expand(sire, TVE_TOGGLE));
    // The branch was open, so the toggle closes it, and action 1 is TVE_COLLAPSE.
    EXPECT_EQ(m_parent.m_log, (std::vector<std::string>{expanded + "1 data 0"}));

    // A deleted item's handle, and those of its children, find nothing.
    EXPECT_TRUE(tree.DeleteItem(sire));
    // "Sire" took both its children with it, leaving "first" and "Dam" out of five.
    EXPECT_EQ(tree.GetCount(), 2u);
    EXPECT_EQ(tree.GetItemText(a), "");
    EXPECT_FALSE(tree.ItemHasChildren(sire));
    EXPECT_FALSE(tree.SetItemData(b, 1));
    EXPECT_EQ(tree.InsertItem("orphan", sire), nullptr);
    EXPECT_FALSE(tree.DeleteItem(sire));

    tree.InsertItem("Agouti");
    ASSERT_TRUE(tree.SortChildren(TVI_ROOT));
    EXPECT_EQ(tree.GetItemText(tree.GetRootItem()), "Agouti");
    EXPECT_TRUE(tree.DeleteAllItems());
    EXPECT_EQ(tree.GetCount(), 0u);
    EXPECT_EQ(tree.GetItemText(first), "");
}

TEST_F(ControlsTest, ScrollBarRangeIncludesThePageAndScrollingTellsTheParent)
{
    CScrollBar bar;
    ASSERT_TRUE(bar.Create(WS_CHILD | WS_VISIBLE | SBS_VERT, CRect(0, 0, 16, 100), &m_parent, 15));
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE | SIF_POS, 0, 99, 10, 50, 0};
    ASSERT_TRUE(bar.SetScrollInfo(&info));
    // The last reachable position keeps a full page in view: 99 - 10 + 1 = 90.
    EXPECT_EQ(bar.GetScrollLimit(), 90);
    SCROLLINFO back{sizeof(SCROLLINFO), 0, 0, 0, 0, 0, 0};
    ASSERT_TRUE(bar.GetScrollInfo(&back, SIF_ALL));
    EXPECT_EQ(back.nMax, 99);
    EXPECT_EQ(back.nPage, 10u);
    EXPECT_EQ(back.nPos, 50);
    // Returns the old position 50, while 95 is cut to the limit of 90.
    EXPECT_EQ(bar.SetScrollPos(95), 50);
    EXPECT_EQ(bar.GetScrollPos(), 90);
    EXPECT_TRUE(m_parent.m_log.empty());

    qobject_cast<QScrollBar*>(bar.GetQWidget())->triggerAction(QAbstractSlider::SliderSingleStepSub);
    // Code 0 is SB_LINEUP. The message carries 90, the position before the step, and not 89.
    EXPECT_EQ(m_parent.m_log, (std::vector<std::string>{"vscroll 0 pos 90 from 15"}));
}

TEST_F(ControlsTest, ToolTipKeepsToolsPerWindowAndId)
{
    CToolTipCtrl tips;
    CButton button;
    ASSERT_TRUE(tips.Create(&m_parent));
    ASSERT_TRUE(button.Create("b", WS_CHILD, CRect(0, 0, 10, 10), &m_parent, 1));
    EXPECT_FALSE(tips.IsWindowVisible());
    EXPECT_TRUE(tips.AddTool(&button, "Saves the \x80 price"));
    EXPECT_TRUE(tips.AddTool(&m_parent, "Area", CRect(0, 0, 5, 5), 2));
    // The same window without an id is the same tool, so its text is replaced and the count stays
    // at 2.
    EXPECT_TRUE(tips.AddTool(&button, "Replaced"));
    EXPECT_EQ(tips.GetToolCount(), 2);
    tips.DelTool(&m_parent, 2);
    EXPECT_EQ(tips.GetToolCount(), 1);
}

// Answers its tools' text requests, noting what they carried.
class CTipAnsweringParent : public CWnd
{
public:
    // Copies taken before the answer is filled in, so they show the request as the tool tip sent
    // it.
    std::vector<NMTTDISPINFO> m_asked;
    const char* m_answer = nullptr;

    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        auto* info = reinterpret_cast<NMTTDISPINFO*>(lParam);
        if (info->hdr.code != TTN_NEEDTEXT) return CWnd::OnNotify(wParam, lParam, pResult);
        m_asked.push_back(*info);
        // The control receives a pointer and not a copy, so the answer has to outlive the request;
        // string literals do.
        if (m_answer) info->lpszText = const_cast<LPSTR>(m_answer);
        return TRUE;
    }
};

TEST(ToolTipCallback, CallbackToolsAskTheirWindowEachTime)
{
    CTipAnsweringParent parent;
    ASSERT_TRUE(
        parent.CreateEx(0, "PellidorTestWindow", "", WS_OVERLAPPED, CRect(0, 0, 200, 200), nullptr, 0));
    CToolTipCtrl tips;
    CButton button;
    ASSERT_TRUE(tips.Create(&parent));
    ASSERT_TRUE(button.Create("b", WS_CHILD | WS_VISIBLE, CRect(10, 10, 60, 40), &parent, 7));
    ASSERT_TRUE(tips.AddTool(&button, LPSTR_TEXTCALLBACK));
    parent.ShowWindow(SW_SHOW);
    // Sends the tool tip event itself, so the test need not wait for the hover delay.
    const auto hover = [&button] {
        QWidget* widget = button.GetQWidget();
        QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), widget->mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(widget, &help);
    };

    parent.m_answer = "Saves the herd";
    hover();
    ASSERT_EQ(parent.m_asked.size(), 1u);
    // As the tool is a whole window, flagged by TTF_IDISHWND, idFrom holds its handle and not the
    // control id 7.
    EXPECT_EQ(parent.m_asked[0].hdr.idFrom, reinterpret_cast<UINT_PTR>(button.m_hWnd));
    EXPECT_EQ(parent.m_asked[0].hdr.hwndFrom, tips.m_hWnd);
    EXPECT_EQ(parent.m_asked[0].uFlags, TTF_IDISHWND);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), QString("Saves the herd"));

    // Every showing asks again.
    parent.m_answer = "Sorts the herd";
    hover();
    // A second request for the second showing proves that the first answer was not kept.
    EXPECT_EQ(parent.m_asked.size(), 2u);
    EXPECT_EQ(QToolTip::text(), QString("Sorts the herd"));
    // Qt has one tool tip for the whole application, so it is hidden here and does not stay up for
    // the next test.
    QToolTip::hideText();
    parent.DestroyWindow();
}

} // namespace
