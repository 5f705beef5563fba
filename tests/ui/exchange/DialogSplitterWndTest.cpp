/*
 * Tries a splitter inside a dialog: its first column's width comes from the settings and goes back
 * there when the bar is dropped, the active pane follows the keyboard focus, and messages it does
 * not handle pass to the dialog. Open builds the host dialog, attaches the splitter a test
 * supplies, fills it with two panes and sizes it; SetProfileKey then reads and applies the width.
 * Drags are sent as mouse events to the Qt window, and results that arrive through the event loop
 * are waited for. Close has to come before another Open, which appends to the same list of panes.
 */
#include "ui/exchange/DialogSplitterWnd.h"

#include "platform/base/AppProfile.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/MessageMap.h"
#include "tests/platform/base/TempSettingsFolder.h"
#include "tests/support/DialogTemplates.h"
#include "tests/support/GuiTestSupport.h"

#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

constexpr UINT ID_TEST_DIALOG_COMMAND = 32900;
// Lies inside the dialog's command range as well, so the dialog would record it if the splitter
// let it through.
constexpr UINT ID_TEST_SPLITTER_COMMAND = 32901;
constexpr UINT ID_TEST_NOBODYS_COMMAND = 32902;
constexpr LPCTSTR kSection = "Preferences";
constexpr LPCTSTR kKey = "ThumbnailViewerSplitterPosition";

// The dialog the splitter lives in: it records the commands it gets and answers one notification.
class CHostDialog : public CDialog
{
public:
    std::vector<UINT> m_commands;

    void OnCommandRange(UINT nID) { m_commands.push_back(nID); }
    // The 7 is a recognisable answer, which the test looks for after it has come back through the
    // splitter.
    void OnPaneSelChanged(NMHDR*, LRESULT* pResult) { *pResult = 7; }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CHostDialog, CDialog)
ON_COMMAND_RANGE(ID_TEST_DIALOG_COMMAND, ID_TEST_SPLITTER_COMMAND, &CHostDialog::OnCommandRange)
ON_NOTIFY(TVN_SELCHANGED, 0xE900, &CHostDialog::OnPaneSelChanged)
END_MESSAGE_MAP()

// A splitter that handles one command itself.
class CCommandSplitter : public CDialogSplitterWnd
{
public:
    int m_nOwnCommands = 0;

    void OnOwnCommand() { ++m_nOwnCommands; }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CCommandSplitter, CDialogSplitterWnd)
ON_COMMAND(ID_TEST_SPLITTER_COMMAND, &CCommandSplitter::OnOwnCommand)
END_MESSAGE_MAP()

// A dialog holding a splitter of one row and two columns, 500 by 300 pixels, as the picture chooser
// has it; the settings live in a folder of the test's own.
class DialogSplitterWnd : public ::testing::Test
{
protected:
    // Points the settings at names of the test's own before a splitter reads or writes them.
    void SetUp() override
    {
        AfxGetAppProfile().SetRegistryKey("Quilbo Ltd");
        AfxGetAppProfile().SetProfileName("Test");
    }
    void TearDown() override { Close(); }

    void Open(CDialogSplitterWnd& splitter)
    {
        // The order follows the parentage: the dialog, the splitter in it, then the panes in the
        // splitter.
        m_dialog = std::make_unique<CHostDialog>();
        ASSERT_TRUE(
            m_dialog->CreateIndirect(MakeTemplate(WS_POPUP | WS_CAPTION | WS_VISIBLE, 400, 250, "Host", {})));
        ASSERT_TRUE(splitter.CreateStatic(m_dialog.get(), 1, 2));
        for (int col = 0; col < 2; ++col) {
            // A pane's id has to come from IdFromRowCol, since that is how the splitter finds the
            // window for a row and column.
            m_panes.push_back(std::make_unique<CWnd>());
            ASSERT_TRUE(m_panes.back()->Create("PellidorTestPane", "", WS_CHILD | WS_VISIBLE, CRect(),
                                               &splitter, UINT(CSplitterWnd::IdFromRowCol(0, col))));
        }
        // Sized last, so that the layout this brings about finds both panes in place.
        splitter.MoveWindow(0, 0, 500, 300);
    }

    // May be called twice: after a test's own Close, the one in TearDown finds no panes and no
    // dialog. The window handle is tested because creating the dialog may have failed.
    void Close()
    {
        m_panes.clear();
        if (m_dialog && m_dialog->m_hWnd) m_dialog->DestroyWindow();
        m_dialog.reset();
    }

    // The default of -1 stands for nothing stored, as no test stores that number.
    static int Stored() { return AfxGetAppProfile().GetProfileInt(kSection, kKey, -1); }

    // Measures the pane's window instead of asking the splitter for its column, so it shows that
    // the layout was really carried out.
    static int PaneWidth(CDialogSplitterWnd& splitter)
    {
        CRect rect;
        splitter.GetPane(0, 0)->GetWindowRect(rect);
        return rect.Width();
    }

    // The user drags the bar after the first column by dx pixels, through the window system.
    static void DragBar(CDialogSplitterWnd& splitter, int dx)
    {
        int width = 0;
        int minimum = 0;
        splitter.GetColumnInfo(0, width, minimum);
        QWidget* widget = splitter.GetQWidget();
        QWindow* window = widget->window()->windowHandle();
        ASSERT_NE(window, nullptr);
        // Five pixels past the column's edge, on the bar, and given in the coordinates of the
        // top-level window, which receives the events. With a column of 150 and dx 100, the press
        // is at x 155 and the release at 255 within the splitter, which leaves a column of 250.
        const QPoint from = widget->mapTo(widget->window(), QPoint(width + 5, 100));
        // Sent to the window and not to the splitter's widget, so Qt itself has to find who gets
        // the press.
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(window, from + QPoint(dx, 0));
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, from + QPoint(dx, 0));
    }

    CTempSettingsFolder m_settings;
    std::unique_ptr<CHostDialog> m_dialog;
    std::vector<std::unique_ptr<CWnd>> m_panes;
};

// A stored 300 with default 150 gives width 300 and minimum 150; a stored -5 falls back to 150.
// When the default is not above zero either, the width becomes 20, while the minimum stays the
// default as given, even -4.
TEST_F(DialogSplitterWnd, TheWidthIsTheStoredNumberWhenAboveZeroElseTheDefault)
{
    struct Case
    {
        bool store;
        int stored;
        int defaultWidth;
        int width;
        int minimum;
    };
    // The cases with nothing stored come first: later ones store.
    for (const Case& c :
         {Case{false, 0, 150, 150, 150}, Case{false, 0, 0, 20, 0}, Case{true, 0, 150, 150, 150},
          Case{true, -5, 150, 150, 150}, Case{true, 300, 150, 300, 150}, Case{true, 0, -4, 20, -4}}) {
        if (c.store) {
            // The settings are shared by all the cases, so a stored number stays until a later
            // case overwrites it.
            ASSERT_TRUE(AfxGetAppProfile().WriteProfileInt(kSection, kKey, c.stored));
        }
        // A splitter without a window must already answer the same width.
        CDialogSplitterWnd beforeItsWindow;
        EXPECT_EQ(beforeItsWindow.SetProfileKey(kSection, kKey, c.defaultWidth), c.width) << c.stored;

        CDialogSplitterWnd splitter;
        Open(splitter);
        // Called after the layout, so it must lay out the panes again itself for the pane width
        // checked below to be right.
        EXPECT_EQ(splitter.SetProfileKey(kSection, kKey, c.defaultWidth), c.width) << c.stored;
        int width = 0;
        int minimum = 0;
        splitter.GetColumnInfo(0, width, minimum);
        EXPECT_EQ(width, c.width) << c.stored;
        EXPECT_EQ(minimum, c.minimum) << c.stored;
        EXPECT_EQ(PaneWidth(splitter), c.width) << c.stored;
        // The splitter ends with this turn of the loop, and the next Open needs an empty list of
        // panes.
        Close();
    }
}

TEST_F(DialogSplitterWnd, ADroppedBarIsStoredAndShownByTheNextSplitterWithTheKey)
{
    {
        CDialogSplitterWnd splitter;
        Open(splitter);
        splitter.SetProfileKey(kSection, kKey, 150);
        // Carries out the pending painting first, so a width written back while drawing would be
        // caught by the next check.
        splitter.UpdateWindow();
        EXPECT_EQ(Stored(), -1); // the width read is not written back
        DragBar(splitter, 100);
        // The number may reach the settings after the mouse is released, so events are pumped
        // until 150 + 100 appears.
        EXPECT_TRUE(PumpUntil([] { return Stored() == 250; })) << Stored();
        Close();
    }
    CDialogSplitterWnd reopened;
    Open(reopened);
    // The default is still 150, so the 250 can have come just from the settings.
    EXPECT_EQ(reopened.SetProfileKey(kSection, kKey, 150), 250);
    EXPECT_EQ(PaneWidth(reopened), 250);
}

TEST_F(DialogSplitterWnd, WithoutASectionAndKeyNothingIsStored)
{
    CDialogSplitterWnd splitter;
    Open(splitter);
    splitter.SetColumnInfo(0, 150, 0);
    // SetColumnInfo alone does not move the panes; the bar must stand at the new width before it
    // is dragged.
    splitter.RecalcLayout();
    DragBar(splitter, 100);
    int width = 0;
    int minimum = 0;
    splitter.GetColumnInfo(0, width, minimum);
    EXPECT_EQ(width, 250);
    // Draws the widget at once and then lets waiting events run, so that a late write would have
    // happened before the file is read.
    splitter.GetQWidget()->grab();
    PumpPending();
    // The file's whole text is compared, so an entry under an unexpected name would be noticed
    // too.
    EXPECT_EQ(m_settings.FileText(), "");
}

TEST_F(DialogSplitterWnd, TheActivePaneIsThePaneWithTheKeyboardFocus)
{
    CDialogSplitterWnd splitter;
    Open(splitter);
    // A widget gets the keyboard focus only in an active window, so the dialog is activated first.
    m_dialog->GetQWidget()->activateWindow();
    splitter.SetActivePane(0, 1);
    ASSERT_TRUE(PumpUntil([&] { return CWnd::GetFocus() == splitter.GetPane(0, 1); }));
    // Both start outside the grid, so the checks show that GetActivePane filled them in.
    int row = -1;
    int col = -1;
    EXPECT_EQ(splitter.GetActivePane(&row, &col), splitter.GetPane(0, 1));
    EXPECT_EQ(row, 0);
    EXPECT_EQ(col, 1);

    splitter.SetActivePane(0, 1, splitter.GetPane(0, 0)); // the window given wins over row and column
    ASSERT_TRUE(PumpUntil([&] { return CWnd::GetFocus() == splitter.GetPane(0, 0); }));
    EXPECT_EQ(splitter.GetActivePane(&row, &col), splitter.GetPane(0, 0));
    EXPECT_EQ(col, 0);

    // With the focus on the dialog itself, outside both panes, there is no active pane; the row
    // and column pointers may be left out.
    m_dialog->SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return CWnd::GetFocus() == m_dialog.get(); }));
    EXPECT_EQ(splitter.GetActivePane(), nullptr);
}

TEST_F(DialogSplitterWnd, WhatTheSplitterDoesNotHandleGoesToTheDialogWhoseAnswerComesBack)
{
    CCommandSplitter splitter;
    Open(splitter);

    // The answer to WM_COMMAND tells whether it was handled: 1 by way of the dialog, 1 by the
    // splitter itself, 0 when neither has an entry for it.
    EXPECT_EQ(splitter.SendMessage(WM_COMMAND, ID_TEST_DIALOG_COMMAND), 1);
    EXPECT_EQ(splitter.SendMessage(WM_COMMAND, ID_TEST_SPLITTER_COMMAND), 1);
    EXPECT_EQ(splitter.SendMessage(WM_COMMAND, ID_TEST_NOBODYS_COMMAND), 0);
    // Exactly one command arrived: the splitter kept its own although the dialog's range covers
    // it, and the unknown one matched nothing.
    EXPECT_EQ(m_dialog->m_commands, std::vector<UINT>{ID_TEST_DIALOG_COMMAND});
    EXPECT_EQ(splitter.m_nOwnCommands, 1);

    // The sender's id and the code both have to match the dialog's map entry. The second
    // notification keeps the id and changes the code, so no handler answers and the result is 0.
    NMHDR selChanged{m_panes[0]->m_hWnd, 0xE900, TVN_SELCHANGED};
    EXPECT_EQ(splitter.SendMessage(WM_NOTIFY, 0xE900, LPARAM(&selChanged)), 7);
    NMHDR click{m_panes[0]->m_hWnd, 0xE900, NM_CLICK};
    EXPECT_EQ(splitter.SendMessage(WM_NOTIFY, 0xE900, LPARAM(&click)), 0);
}

} // namespace
