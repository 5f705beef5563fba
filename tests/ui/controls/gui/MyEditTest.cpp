// The program's edit: word completion as the user types, its keys and Escape, learning on leaving,
// text dropped onto it and dragged from it, its colours and the change notice of the program's texts.

#include "ui/controls/gui/MyEdit.h"

#include "platform/base/CmdUI.h"
#include "platform/gui/DialogStyles.h"
#include "platform/gui/Menu.h"
#include "resources/asks.h"
#include "tests/support/DialogTemplates.h"
#include "tests/support/ModalDialogs.h"
#include "ui/dialogs/MyDialog.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

constexpr int kEditId = 1000;
constexpr int kPasswordId = 1001;

// A dialog with the program's edit over its first box and a plain password box.
class CEditHostDialog : public CMyDialog
{
public:
    // Prepares the template for DoModal. The fixture opens the same dialog modeless through
    // CreateIndirect instead, so both ways share Template().
    CEditHostDialog() : CMyDialog(0, nullptr) { InitModalIndirect(Template(), nullptr); }

    static CDialogTemplate Template()
    {
        return MakeTemplate(
            WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 160, 60, "Edit",
            {TemplateItem(0x81, kEditId, WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 7, 7, 146, 14),
             TemplateItem(0x81, kPasswordId, WS_TABSTOP | WS_BORDER | ES_PASSWORD, 7, 23, 146, 14),
             TemplateItem(0x80, IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, 49, 41, 50, 14, "OK"),
             TemplateItem(0x80, IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, 103, 41, 50, 14, "Cancel")});
    }

    CMyEdit m_edit;
    CMyEdit m_password;
    // Control ids of the EN_CHANGE notices in order of arrival, one entry per notice, so that
    // tests can count them.
    std::vector<int> m_changes;

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        CMyDialog::DoDataExchange(pDX);
        // Ties the member to the control made from the template; until this exchange has run,
        // m_edit has no window to type into.
        DDX_Control(pDX, kEditId, m_edit);
        DDX_Control(pDX, kPasswordId, m_password);
    }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        // Notes the change before passing it on, so the count does not depend on what the base
        // class does with the command.
        if (HIWORD(wParam) == EN_CHANGE) m_changes.push_back(LOWORD(wParam));
        return CMyDialog::OnCommand(wParam, lParam);
    }
};

// Opens the host dialog with a two-word completion list and the focus in the edit. The list is
// declared before the dialog and therefore outlives it, which matters because the edit holds a
// pointer to it.
class MyEditTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_words.AddWord("Abyssinian");
        m_words.AddWord("Peruvian");
        ASSERT_TRUE(m_dialog.CreateIndirect(CEditHostDialog::Template()));
        m_dialog.ShowWindow(SW_SHOW);
        m_dialog.m_edit.m_pWordList = &m_words;
        // Puts the focus in the edit before any test types; the leaving and entering tests start
        // from this state. The pump lets pending focus events finish first.
        m_dialog.m_edit.SetFocus();
        PumpPending();
    }
    void TearDown() override
    {
        m_dialog.DestroyWindow();
        PumpPending();
    }

    // Sends real key events to the Qt widget, one character at a time, so that completion runs as
    // it does for a user. SetWindowText would put the text in without any keys.
    void Type(const char* keys) { QTest::keyClicks(Edit().GetQWidget(), keys); }
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(Edit().GetQWidget(), key, modifiers);
    }
    CMyEdit& Edit() { return m_dialog.m_edit; }
    CString Text()
    {
        CString text;
        Edit().GetWindowText(text);
        return text;
    }
    // Start and end as character positions; equal values mean a bare caret.
    std::pair<int, int> Selection()
    {
        int start = 0;
        int end = 0;
        Edit().GetSel(start, end);
        return {start, end};
    }

    CCompletionWordList m_words;
    CEditHostDialog m_dialog;
};

TEST_F(MyEditTest, SuggestionIsTypedThroughAndTakenWithSpace)
{
    // Four letters bring up the suggestion. The part not typed, "sinian", is selected from 4 to
    // 10, so the next key can replace it.
    Type("Abys");
    EXPECT_STREQ("Abyssinian", Text());
    EXPECT_EQ(std::make_pair(4, 10), Selection());
    EXPECT_TRUE(Edit().m_bCompletionShown);
    SaveShot(&m_dialog, "edit_suggestion");

    // The letter agrees with the suggestion, so the text stays and just the start of the selection
    // moves from 4 to 5.
    Type("s");
    EXPECT_STREQ("Abyssinian", Text());
    EXPECT_EQ(std::make_pair(5, 10), Selection());

    // Space accepts the whole word and is added after it: ten letters and a space put the caret at
    // 11.
    Press(Qt::Key_Space);
    EXPECT_STREQ("Abyssinian ", Text());
    EXPECT_EQ(std::make_pair(11, 11), Selection());
    EXPECT_FALSE(Edit().m_bCompletionShown);
}

TEST_F(MyEditTest, CtrlSpaceDropsTheSuggestion)
{
    Type("Abys");
    // With Ctrl the selected rest "sinian" is removed and the space follows what was really typed.
    Press(Qt::Key_Space, Qt::ControlModifier);
    EXPECT_STREQ("Abys ", Text());
}

TEST_F(MyEditTest, AnotherCharacterTakesTheSuggestionAndIsInsertedAsTyped)
{
    Type("Peru");
    ASSERT_STREQ("Peruvian", Text());
    // "x" does not continue the word, yet the suggestion is kept and the letter goes after it,
    // instead of replacing the selected "vian".
    Type("x");
    // The character typed, not its key's code (which would read "X").
    EXPECT_STREQ("Peruvianx", Text());
    Type("!");
    EXPECT_STREQ("Peruvianx!", Text());
}

TEST_F(MyEditTest, CompletesNeitherShortWordsNorInsideWordsNorAfterDeleting)
{
    // Three letters are too few, although "Abyssinian" begins with them; the other tests show that
    // four are enough.
    Type("Aby");
    EXPECT_STREQ("Aby", Text());

    // A word character right of the caret: the caret is inside a word.
    Edit().SetWindowText("xy");
    Edit().SetSel(0, 0);
    Type("Abys");
    EXPECT_STREQ("Abysxy", Text());

    // Backspace leaves "Abys" with the caret at its end, exactly the state that completes when
    // typed. Completing here would bring back text the user is trying to delete.
    Edit().SetWindowText("Abyss");
    Edit().SetSel(5, 5);
    Press(Qt::Key_Backspace);
    EXPECT_STREQ("Abys", Text());

    Edit().SetWindowText("Abysx");
    // The caret stands before the "x", so Delete removes it and again leaves "Abys" with the caret
    // at the end.
    Edit().SetSel(4, 4);
    Press(Qt::Key_Delete);
    EXPECT_STREQ("Abys", Text());
    EXPECT_FALSE(Edit().m_bCompletionShown);
}

TEST_F(MyEditTest, OnlyChangesOfTheProgramRaiseNoticesWhenAsked)
{
    m_dialog.m_changes.clear();
    Type("Abys");
    // The completion's own change reaches the parent; the typed one that it completed does not.
    const auto typedChanges = m_dialog.m_changes.size();
    // "A", "b" and "y" give one notice each and the completion at "s" gives the fourth. The check
    // is a lower bound, so further notices do no harm.
    EXPECT_GE(typedChanges, 4u);
    Edit().m_bNotifyOnSetText = TRUE;
    // Forgets the typed changes, so that the count below belongs to the one SetWindowText call.
    m_dialog.m_changes.clear();
    Edit().SetWindowText("Agouti");
    // The edit's own notice and the one asked for.
    EXPECT_EQ(2u, m_dialog.m_changes.size());
}

TEST_F(MyEditTest, LearnsTheWordsOfItsTextOnLeaving)
{
    CCompletionWordList learnt;
    // This call also takes away the completion list set by the fixture, so the words typed below
    // get no suggestions.
    Edit().SetLearnList(&learnt, TRUE);
    EXPECT_EQ(nullptr, Edit().m_pWordList);
    Type("Himalayan ram");
    // Moving the focus to the other box is what makes the edit learn its words.
    m_dialog.GetDlgItem(kPasswordId)->SetFocus();
    PumpPending();
    // Of "Himalayan ram" just the first word is learnt; the three-letter "ram" is left out.
    ASSERT_EQ(1, learnt.GetCount());
    EXPECT_STREQ("Himalayan", learnt.GetAt(0));
}

TEST_F(MyEditTest, EscapeFirstRemovesTheSuggestionThenClosesTheDialog)
{
    // The fixture's modeless dialog makes way for a modal one, since the result of DoModal is what
    // shows that the second Escape cancelled.
    m_dialog.DestroyWindow();
    CEditHostDialog dialog;
    CString afterFirstEscape;
    bool openAfterFirstEscape = false;
    // Must be set up before DoModal, which does not return until the dialog closes. The keys are
    // therefore sent from inside its loop, and the findings are kept in locals to be checked
    // afterwards.
    WhenDialogShows([&](CDialog*) {
        dialog.m_edit.m_pWordList = &m_words;
        dialog.m_edit.SetFocus();
        QTest::keyClicks(dialog.m_edit.GetQWidget(), "Abys");
        // Takes away the suggested "sinian" and leaves "Abys"; the key must not reach the dialog
        // yet.
        QTest::keyClick(dialog.m_edit.GetQWidget(), Qt::Key_Escape);
        dialog.m_edit.GetWindowText(afterFirstEscape);
        openAfterFirstEscape = dialog.IsWindowVisible();
        QTest::keyClick(dialog.m_edit.GetQWidget(), Qt::Key_Escape);
    });
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_STREQ("Abys", afterFirstEscape);
    EXPECT_TRUE(openAfterFirstEscape);
}

TEST_F(MyEditTest, DropsReplaceTheSelectionOrTheWholeText)
{
    COleDataSource source;
    // Six bytes: the five letters and the terminating zero.
    source.CacheData(CF_TEXT, "Satin", 6);
    COleDataObject data;
    data.Attach(source);

    Edit().SetWindowText("Red Dalmatian");
    // Selects "Red", so the drop replaces these three characters and keeps " Dalmatian".
    Edit().SetSel(0, 3);
    EXPECT_EQ(DROPEFFECT_COPY, Edit().m_dragDrop.OnDragEnter(&Edit(), &data, MK_CONTROL, CPoint(1, 1)));
    EXPECT_EQ(DROPEFFECT_COPY,
              Edit().m_dragDrop.OnDrop(&Edit(), &data, DROPEFFECT_COPY, DROPEFFECT_COPY, CPoint(1, 1)));
    EXPECT_STREQ("Satin Dalmatian", Text());

    // Removes the selection. The drop then replaces the whole text and does not insert at the drop
    // point.
    Edit().SetSel(-1, -1);
    Edit().m_dragDrop.OnDrop(&Edit(), &data, DROPEFFECT_MOVE, DROPEFFECT_MOVE, CPoint(1, 1));
    EXPECT_STREQ("Satin", Text());

    // A read-only edit takes nothing.
    Edit().SetReadOnly(TRUE);
    EXPECT_EQ(DROPEFFECT_NONE, Edit().m_dragDrop.OnDragEnter(&Edit(), &data, 0, CPoint(1, 1)));
    EXPECT_FALSE(Edit().m_dragDrop.CanPaste());
}

TEST_F(MyEditTest, DragsOfferTheSelectionOrTheWholeTextAndMovesDeleteIt)
{
    std::string offered;
    DWORD allowed = 0;
    // Takes the place of the real drag, which would need a user and a target. It notes what is
    // offered and answers as a target that moved the text would, so the edit has to delete its
    // part.
    COleDataSource::SetDragRunner([&](COleDataSource& source, DWORD effects) {
        allowed = effects;
        offered = *source.GetCachedData(CF_TEXT);
        return DROPEFFECT_MOVE;
    });
    Edit().SetWindowText("Cream Crested");
    Edit().SetSel(6, 13);
    // BeginDrag is called directly here, so the mouse state that a real press would leave is set
    // by hand.
    Edit().m_dragDrop.m_bMouseDown = TRUE;
    EXPECT_TRUE(Edit().m_dragDrop.BeginDrag(&Edit()));
    // The length of 8 includes the terminating zero, which the offered data carries as well.
    EXPECT_EQ(std::string("Crested", 8), offered);
    EXPECT_EQ(DROPEFFECT_COPY | DROPEFFECT_MOVE, allowed);
    EXPECT_STREQ("Cream ", Text());

    // Nothing selected: the whole text goes.
    Edit().SetSel(-1, -1);
    Edit().m_dragDrop.BeginDrag(&Edit());
    EXPECT_EQ(std::string("Cream ", 7), offered);

    // A password edit offers nothing to drag.
    m_dialog.m_password.SetWindowText("secret");
    // A marker value: if it is still 99 afterwards, the drag runner was not called at all.
    allowed = 99;
    EXPECT_FALSE(m_dialog.m_password.m_dragDrop.BeginDrag(&m_dialog.m_password));
    EXPECT_EQ(99u, allowed);
    // The runner is shared by all data sources and refers to locals of this test, so it has to be
    // removed before they go.
    COleDataSource::SetDragRunner(nullptr);
}

TEST_F(MyEditTest, ColoursGoOnTheEditAndBackIsSetFirst)
{
    EXPECT_FALSE(Edit().m_bCustomColours);
    // Setting the text colour alone already switches to custom colours and creates the background
    // brush.
    Edit().SetTextColour(RGB(200, 0, 0));
    EXPECT_TRUE(Edit().m_bCustomColours);
    ASSERT_TRUE(Edit().m_pBackBrush);
    // The colours are checked on the Qt palette too, since the members alone would not show that
    // they reached the widget.
    const QPalette palette = Edit().GetQWidget()->palette();
    EXPECT_EQ(QColor(200, 0, 0), palette.color(QPalette::Text));
    const COLORREF previous = Edit().SetBackColour(RGB(255, 255, 200));
    EXPECT_EQ(Edit().m_crBack, RGB(255, 255, 200));
    EXPECT_NE(previous, RGB(255, 255, 200));
    EXPECT_EQ(QColor(255, 255, 200), Edit().GetQWidget()->palette().color(QPalette::Base));
    Edit().SetWindowText("Abyssinian");
    SaveShot(&m_dialog, "edit_face_coloured");
}

TEST_F(MyEditTest, SelectedTextComesWithWhatSurroundsIt)
{
    Edit().SetWindowText("Red Agouti boar");
    // "Agouti" lies from 4 to 10, end excluded; the text on either side comes back with its
    // blanks.
    Edit().SetSel(4, 10);
    CString selected, before, after;
    int start = 0;
    int end = 0;
    EXPECT_TRUE(Edit().GetSelText(&selected, &start, &end, &before, &after));
    EXPECT_STREQ("Agouti", selected);
    EXPECT_STREQ("Red ", before);
    EXPECT_STREQ(" boar", after);
    EXPECT_EQ(4, start);
    EXPECT_EQ(10, end);
    // A caret without a selection gives FALSE, though the edit does have text.
    Edit().SetSel(3, 3);
    EXPECT_FALSE(Edit().GetSelText(&selected));
    EXPECT_TRUE(Edit().HasText());
    // An edit without a window must answer FALSE to both questions and not fail.
    CMyEdit unattached;
    EXPECT_FALSE(unattached.GetSelText(&selected));
    EXPECT_FALSE(unattached.HasText());
}

TEST_F(MyEditTest, DoubleClickOpensTheLargerEditor)
{
    Edit().m_nExpandDialog = IDD_EDIT_TEXT;
    Edit().SetWindowText("Short note");
    CString shown;
    // Set up before the double click, because the larger editor has to be answered while it is
    // open. The handler reads the text it was given, changes it and confirms with OK.
    WhenDialogShows([&](CDialog* open) {
        shown = ControlText(open, IDC_LONG_TEXT);
        open->SetDlgItemText(IDC_LONG_TEXT, "Longer note");
        ClickButton(open, IDOK);
    });
    QTest::mouseDClick(Edit().GetQWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 8));
    EXPECT_STREQ("Short note", shown);
    EXPECT_STREQ("Longer note", Text());
}

TEST_F(MyEditTest, ShiftDragStartsBeyondTheThresholdAndCtrlALearnsTheSelection)
{
    int drags = 0;
    COleDataSource::SetDragRunner([&](COleDataSource&, DWORD) {
        ++drags;
        return DROPEFFECT_NONE;
    });
    Edit().SetWindowText("Roan");
    QWidget* widget = Edit().GetQWidget();
    QTest::mousePress(widget, Qt::LeftButton, Qt::ShiftModifier, QPoint(10, 8));
    EXPECT_TRUE(Edit().m_dragDrop.m_bMouseDown);
    // The press was at x 10. Ten pixels of movement do not start a drag yet; the eleventh, at x
    // 21, does.
    QTest::mouseMove(widget, QPoint(20, 8));
    EXPECT_EQ(0, drags);
    QTest::mouseMove(widget, QPoint(21, 8));
    EXPECT_EQ(1, drags);
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::ShiftModifier, QPoint(21, 8));
    COleDataSource::SetDragRunner(nullptr);

    CCompletionWordList learnt;
    Edit().SetLearnList(&learnt, FALSE);
    Edit().SetWindowText("Dutch Himalayan");
    // Selects "Himalayan", from 6 to 15. Ctrl+A learns from the selection as it was before the
    // key, so "Dutch" is not learnt.
    Edit().SetSel(6, 15);
    Press(Qt::Key_A, Qt::ControlModifier);
    ASSERT_EQ(1, learnt.GetCount());
    EXPECT_STREQ("Himalayan", learnt.GetAt(0));
    // Ctrl+A must not put a character in place of the selected word.
    EXPECT_STREQ("Dutch Himalayan", Text());
}

TEST_F(MyEditTest, TextDroppedFromTheDesktopReplacesTheText)
{
    Edit().SetWindowText("Red");
    QMimeData mime;
    // The desktop side delivers Unicode, while the edit holds one byte per character: the accented
    // letter arrives as the single byte E8.
    mime.setText(QString::fromUtf8("Cr\u00E8me"));
    QWidget* widget = Edit().GetQWidget();
    // Both copy and move are offered; the Ctrl key is what settles on copy.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton,
                          Qt::ControlModifier);
    QApplication::sendEvent(widget, &enter);
    // A drop goes just to a widget that accepted the drag on entering, so there is no point in
    // going on without this.
    ASSERT_TRUE(enter.isAccepted());
    EXPECT_EQ(Qt::CopyAction, enter.dropAction());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton,
                    Qt::ControlModifier);
    QApplication::sendEvent(widget, &drop);
    EXPECT_STREQ("Cr\xE8me", Text());
}

TEST_F(MyEditTest, EnteringWithoutSelectionLeavesTheTextUnselected)
{
    Edit().SetWindowText("Golden Agouti");
    Edit().m_bNoSelectOnFocus = TRUE;
    // The focus has to leave first. The edit comes before the password box in the template, so
    // Shift+Tab leads back into it, and entering by Tab is where an edit normally selects its
    // whole text.
    m_dialog.GetDlgItem(kPasswordId)->SetFocus();
    PressKey(&m_dialog, Qt::Key_Tab, Qt::ShiftModifier);
    PumpPending();
    // Without the focus back in the edit, an empty selection would prove nothing.
    ASSERT_EQ(&Edit(), CWnd::GetFocus());
    const auto [start, end] = Selection();
    EXPECT_EQ(start, end);
}

TEST_F(MyEditTest, HeightForLinesKeepsTheCentre)
{
    CRect before;
    Edit().GetWindowRect(&before);
    Edit().SetHeightForLines(3);
    CRect after;
    Edit().GetWindowRect(&after);
    EXPECT_GT(after.Height(), before.Height());
    EXPECT_EQ(before.left, after.left);
    EXPECT_EQ(before.Width(), after.Width());
    // Top plus bottom is twice the centre. When the added height is odd it cannot be split evenly:
    // for 23 pixels the top moves by 11 and the bottom by 12, and the sums differ by 1.
    EXPECT_LE(std::abs((after.top + after.bottom) - (before.top + before.bottom)), 1);
}

// An edit whose right click offers two commands, and a host that disables the second.
class CMenuEdit : public CMyEdit
{
public:
    // Fills the menu it is handed and returns that same one. The pointer is kept so that the test
    // can read the item states while the popup is open.
    CMenu* GetContextMenu(CMenu* pMenu, UINT) override
    {
        pMenu->CreatePopupMenu();
        pMenu->AppendMenu(MF_STRING, 2001, "Copy &name");
        pMenu->AppendMenu(MF_STRING, 2002, "&Clear");
        m_pShown = pMenu;
        return pMenu;
    }
    CMenu* m_pShown = nullptr;
};

class CMenuHostDialog : public CDialog
{
public:
    void OnUpdateClear(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }
    void OnUpdateCopyName(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }
    DECLARE_MESSAGE_MAP()
};

// Links each command id to its update handler. Through this map the host, not the edit, decides
// which items are enabled.
BEGIN_MESSAGE_MAP(CMenuHostDialog, CDialog)
ON_UPDATE_COMMAND_UI(2001, &CMenuHostDialog::OnUpdateCopyName)
ON_UPDATE_COMMAND_UI(2002, &CMenuHostDialog::OnUpdateClear)
END_MESSAGE_MAP()

TEST(MyEditMenu, RightClickShowsTheMenuWithTheOwnersItemStates)
{
    CMenuHostDialog host;
    ASSERT_TRUE(host.CreateIndirect(CEditHostDialog::Template()));
    host.ShowWindow(SW_SHOW);
    CMenuEdit edit;
    // This host has no data exchange to attach the edit, so the test puts it over the template's
    // control itself.
    ASSERT_TRUE(edit.SubclassDlgItem(kEditId, &host));
    UINT clearState = 0;
    UINT copyState = 0;
    // Set up before the click, as the menu has to be looked at while it is showing. The states are
    // copied out, and closing the popup ends the menu.
    auto watch = WhenPopupMenuShows([&](QMenu* popup) {
        if (edit.m_pShown) {
            clearState = edit.m_pShown->GetMenuState(2002, MF_BYCOMMAND);
            copyState = edit.m_pShown->GetMenuState(2001, MF_BYCOMMAND);
        }
        popup->close();
    });
    QTest::mousePress(edit.GetQWidget(), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    *watch = true;
    // Shows that the edit was asked for its menu; otherwise both states would still be 0 and the
    // copy check would pass for nothing.
    ASSERT_NE(nullptr, edit.m_pShown);
    EXPECT_TRUE(clearState & MF_GRAYED);
    EXPECT_FALSE(copyState & MF_GRAYED);
    host.DestroyWindow();
}

} // namespace
