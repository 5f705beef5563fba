/*
 * Checks the hints of a dialog's controls and the buttons that belong with them. CHintedDialog
 * builds its window in its constructor from a template in memory, so each test starts with live
 * controls. Hints are stored per control in the dialog's CHintCtrl, which also answers help
 * requests with a note window, while callback tips come from the dialog's GetToolTipText. Tip text
 * and the tool tip preference are shared by the whole program, so the tests that change them put
 * them back.
 */
#include "tests/support/GuiTestSupport.h"

#include "tests/support/DialogTemplates.h"

#include "platform/gui/DataExchange.h"
#include "platform/gui/HelpInfo.h"
#include "platform/gui/ToolTipCtrl.h"
#include "ui/controls/gui/DialogControlsInstall.h"
#include "ui/controls/gui/HelpNoteWnd.h"
#include "ui/controls/gui/HintCtrl.h"
#include "ui/controls/gui/MyButton.h"
#include "ui/dialogs/ControlToolTips.h"
#include "ui/dialogs/MyDialog.h"
#include "ui/dialogs/ProgressWnd.h"

#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

constexpr int IDC_HINTED_LABEL = 2000;
constexpr int IDC_HINTED_EDIT = 2001;
constexpr int IDC_HINTED_BUTTON = 2002;
constexpr int IDC_OTHER_BUTTON = 2003;

// A dialog with a label, an edit and two of the program's buttons, whose tips it answers itself.
class CHintedDialog : public CMyDialog
{
public:
    CMyButton m_button;
    CMyButton m_other;

    CHintedDialog()
    {
        // The codes 0x82, 0x81 and 0x80 are the standard dialog template classes for a static, an
        // edit and a button.
        CreateIndirect(MakeTemplate(
            WS_POPUP | WS_CAPTION, 200, 100, "Hinted",
            {TemplateItem(0x82, IDC_HINTED_LABEL, 0, 7, 7, 40, 8, "&Colour"),
             TemplateItem(0x81, IDC_HINTED_EDIT, WS_TABSTOP | WS_BORDER, 50, 7, 80, 12),
             TemplateItem(0x80, IDC_HINTED_BUTTON, BS_OWNERDRAW | WS_TABSTOP, 132, 7, 14, 12, "..."),
             TemplateItem(0x80, IDC_OTHER_BUTTON, BS_OWNERDRAW | WS_TABSTOP, 7, 40, 50, 14, "Other")}));
    }
    ~CHintedDialog() override
    {
        // Destroyed here, while m_button and m_other still exist; they are attached to controls of
        // this window and go before the base destructor runs.
        if (m_hWnd) DestroyWindow();
    }
    // Null if the dialog's hints are of another class, which the first test checks before using
    // them.
    CHintCtrl* Hints() { return dynamic_cast<CHintCtrl*>(GetHints()); }
    CString GetToolTipText(UINT nId, HWND) override
    {
        // Only the Other button has a text; an empty one means no tip.
        return nId == IDC_OTHER_BUTTON ? CString("Chooses another colour") : CString();
    }

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        CMyDialog::DoDataExchange(pDX);
        // Attaches the member to the control made from the template, so that the program's button
        // class handles its messages.
        DDX_Ctrl(pDX, IDC_HINTED_BUTTON, m_button);
        DDX_Ctrl(pDX, IDC_OTHER_BUTTON, m_other);
    }
};

std::vector<CHelpNoteWnd*> OpenHelpNotes()
{
    std::vector<CHelpNoteWnd*> notes;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // The cast gives null for windows of other classes, and the handle check leaves out notes
        // already destroyed that Qt may still list.
        if (auto* note = dynamic_cast<CHelpNoteWnd*>(CWnd::FromQWidget(widget)); note && note->m_hWnd)
            notes.push_back(note);
    }
    return notes;
}

class DialogHintsTest : public ::testing::Test
{
protected:
    // Comes before any dialog is built, since the tests expect its hints and buttons to be the
    // program's own.
    void SetUp() override { InstallDialogControls(); }
};

TEST_F(DialogHintsTest, PartnerHintsAreAddedAndRemovedTogether)
{
    CHintedDialog dialog;
    ASSERT_NE(dialog.Hints(), nullptr);
    CHintCtrl& hints = *dialog.Hints();
    CWnd* edit = dialog.GetDlgItem(IDC_HINTED_EDIT);
    hints.AddHint(edit, "The ~colour~ of the coat.");
    // Names no partner: the button finds the edit itself. Its first text is added to the edit's
    // hint after a blank line, the second becomes the button's own hint.
    dialog.m_button.SetPartnerHints(&hints, TRUE, "Type a colour.", "Click this button to select a colour.");
    // The tildes around 'colour' are marks and do not appear in the stored hint.
    EXPECT_EQ(hints.GetHint(edit), "The colour of the coat.\r\n\r\nType a colour.");
    EXPECT_EQ(hints.GetHint(&dialog.m_button), "Click this button to select a colour.");
    EXPECT_TRUE(dialog.GetHints()->HasHints());

    // Removing takes away the edit's whole hint, including the part that was added separately
    // beforehand.
    dialog.m_button.SetPartnerHints(&hints, FALSE, nullptr, nullptr);
    EXPECT_EQ(hints.GetHint(edit), "");
    EXPECT_EQ(hints.GetHint(&dialog.m_button), "");
    EXPECT_FALSE(hints.HasHints());
    dialog.m_button.SetPartnerHints(nullptr, TRUE, "x", "y"); // no hints: nothing
}

TEST_F(DialogHintsTest, HelpOnAControlShowsItsHintInANoteOrBeeps)
{
    CHintedDialog dialog;
    dialog.Hints()->AddHintForItem(&dialog, IDC_HINTED_EDIT, "First line\r\nSecond line");
    CWnd* edit = dialog.GetDlgItem(IDC_HINTED_EDIT);
    HELPINFO help{sizeof(HELPINFO), HELPINFO_WINDOW, IDC_HINTED_EDIT, edit->m_hWnd, 0, POINT{300, 300}};
    // Sent to the control, the request reaches the dialog, which answers it through its hints.
    EXPECT_EQ(edit->SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&help)), TRUE);
    std::vector<CHelpNoteWnd*> notes = OpenHelpNotes();
    ASSERT_EQ(notes.size(), 1u);
    // Closed here, because the last check expects no note to be open.
    notes.front()->DestroyWindow();

    HELPINFO none{sizeof(HELPINFO), HELPINFO_WINDOW, IDC_OTHER_BUTTON, dialog.m_other.m_hWnd, 0, POINT{9, 9}};
    // The request counts as answered even though this button has no hint and no note opens.
    EXPECT_EQ(dialog.SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&none)), TRUE);
    EXPECT_TRUE(OpenHelpNotes().empty());
}

TEST_F(DialogHintsTest, CallbackHintsTakeTheDialogsTipText)
{
    CHintedDialog dialog;
    dialog.Hints()->AddHint(&dialog.m_other, LPSTR_TEXTCALLBACK);
    EXPECT_FALSE(dialog.Hints()->HasHints()); // nothing is stored for a callback tool
    // Shown first, so that the tip is asked for on a visible button.
    dialog.ShowWindow(SW_SHOW);
    QWidget* widget = dialog.m_other.GetQWidget();
    QHelpEvent help(QEvent::ToolTip, QPoint(3, 3), widget->mapToGlobal(QPoint(3, 3)));
    // Sends the event Qt raises when the mouse rests on a widget, which avoids waiting for a real
    // one.
    QCoreApplication::sendEvent(widget, &help);
    EXPECT_TRUE(QToolTip::text().contains("Chooses another colour")) << QToolTip::text().toStdString();
    // Qt keeps one tip for the whole program, so it is hidden before the next test.
    QToolTip::hideText();

    // Without a text nothing is supplied.
    CTipTextBuffer buffer;
    NMTTDISPINFO info{};
    info.hdr.code = TTN_NEEDTEXT;
    // Points at the structure's own buffer at first, so an unchanged pointer shows that nothing
    // was supplied.
    info.lpszText = info.szText;
    EXPECT_FALSE(buffer.Supply("", &info.hdr));
    EXPECT_EQ(info.lpszText, info.szText);
    EXPECT_TRUE(buffer.Supply("Tip", &info.hdr));
    EXPECT_STREQ(info.lpszText, "Tip");
}

TEST_F(DialogHintsTest, MouseMovesReadTheHintPreferenceAgain)
{
    CHintedDialog dialog;
    CHintCtrl& hints = *dialog.Hints();
    hints.AddHintForItem(&dialog, IDC_HINTED_EDIT, "Coat");
    // Changes only the stored preference; the hints notice it when the next mouse move passes
    // through the dialog.
    SetControlToolTipsEnabled(FALSE);
    MSG move{};
    move.hwnd = dialog.GetDlgItem(IDC_HINTED_EDIT)->m_hWnd;
    move.message = WM_MOUSEMOVE;
    MSG doubleClick = move;
    doubleClick.message = WM_LBUTTONDBLCLK;
    // Not a move, so the hints stay active although the preference is already off.
    dialog.PreTranslateMessage(&doubleClick);
    EXPECT_TRUE(hints.m_bActive);
    dialog.PreTranslateMessage(&move);
    EXPECT_FALSE(hints.m_bActive);
    // Tests the way back and also restores the preference for later tests.
    SetControlToolTipsEnabled(TRUE);
    dialog.PreTranslateMessage(&move);
    EXPECT_TRUE(hints.m_bActive);
}

TEST_F(DialogHintsTest, TheDefaultButtonWearsTheFrame)
{
    CHintedDialog dialog;
    dialog.SetDefID(IDC_OTHER_BUTTON);
    EXPECT_TRUE(dialog.m_other.m_bDefaultFrame);
    EXPECT_FALSE(dialog.m_button.m_bDefaultFrame);
    // The frame has to leave the old default button as it reaches the new one.
    dialog.SetDefID(IDC_HINTED_BUTTON);
    EXPECT_FALSE(dialog.m_other.m_bDefaultFrame);
    EXPECT_TRUE(dialog.m_button.m_bDefaultFrame);
}

TEST_F(DialogHintsTest, TheProgressWindowsButtonIsTheProgramsOwn)
{
    CProgressWnd progress;
    ASSERT_TRUE(progress.Create(nullptr, 0, "Copying", "Copying the herd", PW_BUTTON));
    // Gives null if the window made its button from another class, which the next line catches.
    auto* button = DynamicDowncast<CMyButton>(progress.m_button.get());
    ASSERT_NE(button, nullptr);
    // The low four bits hold the button's type; the rest of the style is masked off.
    EXPECT_EQ(button->GetButtonStyle() & 0x0F, UINT(BS_OWNERDRAW));
    progress.DestroyWindow();
}

} // namespace
