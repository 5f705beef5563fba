// The status-bar dialog: its bar, the room the bar leaves, its size limit and its idle updates.

#include "ui/exchange/StatusBarDialog.h"

#include "platform/base/CmdUI.h"
#include "platform/gui/SystemParameters.h"
#include "resources/dialogs_framework.h"
#include "tests/support/DialogTemplates.h"
#include "tests/support/ModalDialogs.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_THICKFRAME | WS_SYSMENU;
constexpr int kFirst = 1001;
constexpr int kSecond = 1002;

// Opens the protected parts of the dialog to the tests and lets them step in at three moments:
// creation, the end of a loading exchange, and layout.
class CTestDialog : public CStatusBarDialog
{
public:
    CTestDialog(const UINT* ids, int count) : CStatusBarDialog(2901, nullptr, ids, count) {}

    BOOL CreateModeless()
    {
        return CreateIndirect(
            MakeTemplate(kStyle, 200, 120, "Pictures",
                         {TemplateItem(0x80, kFirst, WS_TABSTOP, 5, 5, 50, 14, "First"),
                          TemplateItem(0x80, kSecond, WS_TABSTOP, 60, 5, 50, 14, "Second")}));
    }

    CStatusBar& Bar() { return m_wndStatusBar; }
    // The bar's rectangle in the dialog's client coordinates, so that it can be compared with
    // GetClientRect.
    CRect BarRect()
    {
        CRect rect;
        m_wndStatusBar.GetWindowRect(&rect);
        ScreenToClient(&rect);
        return rect;
    }

    // The window's size when it is made, standing for its template's.
    CSize m_sizeFirst;
    // Runs at the end of each loading exchange.
    std::function<void()> m_afterLoad;
    // Runs in each LayoutControls.
    std::function<void()> m_onLayout;
    // The free area each LayoutControls saw.
    std::vector<CRect> m_layouts;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct) override
    {
        const int result = CStatusBarDialog::OnCreate(lpCreateStruct);
        // Resizes after the base class has handled the creation but before the dialog is
        // initialised, so the dialog takes this as its first size. A width of 0 leaves the
        // template's size.
        if (m_sizeFirst.cx > 0) MoveWindow(0, 0, m_sizeFirst.cx, m_sizeFirst.cy);
        return result;
    }
    void DoDataExchange(CDataExchange* pDX) override
    {
        CStatusBarDialog::DoDataExchange(pDX);
        // The base exchange has run by now, so the hook finds the bar already made.
        if (!pDX->m_bSaveAndValidate && m_afterLoad) m_afterLoad();
    }
    void LayoutControls() override
    {
        // Recorded before the hook runs, so a nested call would add a second entry.
        m_layouts.push_back(m_rcFree);
        if (m_onLayout) m_onLayout();
    }
    void OnUpdateFirst(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTestDialog, CStatusBarDialog)
ON_UPDATE_COMMAND_UI(kFirst, &CTestDialog::OnUpdateFirst)
END_MESSAGE_MAP()

// Notes the idle updates it gets.
class CIdleChild : public CWnd
{
public:
    std::vector<WPARAM> m_updates;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Noted first and then passed on, so the window still handles the message as usual.
        if (message == WM_IDLEUPDATECMDUI) m_updates.push_back(wParam);
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

const UINT kIndicators[] = {IDS_DONT_SHOW_ERROR, IDS_DONT_ASK_QUESTION};

CSize WindowSize(const CWnd& wnd)
{
    CRect rect;
    wnd.GetWindowRect(&rect);
    return rect.Size();
}

// A work area of the test's choosing while alive.
class CWorkArea
{
public:
    explicit CWorkArea(const CRect& area) { SetWorkAreaForTests(area); }
    ~CWorkArea() { SetWorkAreaForTests(CRect()); }
};

} // namespace

TEST(StatusBarDialog, CannotBeMadeSmallerThanTwoThirdsOfTheWorkAreaNorItsFirstSize)
{
    // Has to be in place before the dialog is created, since the limits are checked straight after
    // creation.
    const CWorkArea workArea(CRect(0, 0, 1200, 900));
    const struct
    {
        CSize first;
        // Two thirds of 1200 x 900 is 800 x 600. A first size of 600 x 500 lies below that and the
        // limit is 800 x 600; 900 x 700 lies above it and is itself the limit.
        CSize smallest;
    } cases[] = {{CSize(600, 500), CSize(800, 600)}, {CSize(900, 700), CSize(900, 700)}};
    for (const auto& c : cases) {
        CTestDialog dialog(kIndicators, 2);
        dialog.m_sizeFirst = c.first;
        ASSERT_TRUE(dialog.CreateModeless());
        EXPECT_EQ(CSize(dialog.m_minMaxInfo.ptMinTrackSize.x, dialog.m_minMaxInfo.ptMinTrackSize.y),
                  c.smallest);
        EXPECT_TRUE(dialog.m_bUseMinMaxInfo);
        // Asks for less than either limit, so the window has to stop at the smallest size.
        dialog.MoveWindow(0, 0, 300, 200);
        EXPECT_EQ(WindowSize(dialog), c.smallest) << c.first.cx;
    }
}

TEST(StatusBarDialog, MakesItsBarOnceWithTheFirstPaneStretching)
{
    CTestDialog dialog(kIndicators, 2);
    ASSERT_TRUE(dialog.CreateModeless());
    CWnd* bar = dialog.GetDlgItem(AFX_IDW_STATUS_BAR);
    ASSERT_EQ(bar, &dialog.Bar());
    EXPECT_TRUE(bar->GetStyle() & WS_VISIBLE);

    UINT id = 0;
    UINT style = 0;
    // Starts at -1 so that the expected 0 must come from GetPaneInfo.
    int width = -1;
    dialog.Bar().GetPaneInfo(0, id, style, width);
    EXPECT_EQ(id, UINT(IDS_DONT_SHOW_ERROR));
    EXPECT_EQ(style, SBPS_STRETCH);
    EXPECT_EQ(width, 0);
    CString text;
    text.LoadString(IDS_DONT_ASK_QUESTION);
    EXPECT_STREQ(dialog.Bar().GetPaneText(1), text);

    dialog.SetStatusText("12 pictures");
    EXPECT_STREQ(dialog.Bar().GetPaneText(0), "12 pictures");

    // Loading again makes no second bar.
    const HWND first = bar->m_hWnd;
    // Runs the loading exchange a second time, the step in which the bar is made.
    dialog.UpdateData(FALSE);
    int bars = 0;
    // Walks the direct children and counts those with the status bar's id, since GetDlgItem would
    // find just one of them.
    for (CWnd* child = dialog.GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT))
        bars += child->GetDlgCtrlID() == int(AFX_IDW_STATUS_BAR);
    EXPECT_EQ(bars, 1);
    EXPECT_EQ(dialog.Bar().m_hWnd, first);
}

TEST(StatusBarDialog, WithoutIndicatorsTheBarHasNoPanes)
{
    // A negative count is treated like 0: the bar exists but has no panes, even though an id array
    // was passed.
    for (const int count : {0, -3}) {
        CTestDialog dialog(kIndicators, count);
        ASSERT_TRUE(dialog.CreateModeless());
        ASSERT_TRUE(dialog.Bar().m_hWnd);
        EXPECT_EQ(dialog.Bar().CommandToIndex(IDS_DONT_SHOW_ERROR), -1);
        // With no first pane to write to, the text is dropped and reading pane 0 gives an empty
        // string.
        dialog.SetStatusText("Nowhere");
        EXPECT_STREQ(dialog.Bar().GetPaneText(0), "");
    }
}

TEST(StatusBarDialog, ResizingBeforeInitialisationMovesNoBar)
{
    CTestDialog dialog(kIndicators, 2);
    CRect made;
    CRect afterResize;
    CRect client;
    // Runs inside the first loading exchange, when the bar exists but initialisation isn't
    // finished. The rectangles are captured by reference and read after creation.
    dialog.m_afterLoad = [&] {
        made = dialog.BarRect();
        dialog.MoveWindow(0, 0, 900, 700);
        dialog.GetClientRect(&client);
        afterResize = dialog.BarRect();
    };
    ASSERT_TRUE(dialog.CreateModeless());
    EXPECT_EQ(WindowSize(dialog), CSize(900, 700));
    // The bar isn't at the bottom of the resized client area: it kept the place it was made in,
    // and no layout ran.
    EXPECT_NE(made.bottom, client.bottom);
    EXPECT_EQ(afterResize, made);
    EXPECT_TRUE(dialog.m_layouts.empty());
}

TEST(StatusBarDialog, FreeAreaIsTheClientAreaLessTheBar)
{
    CTestDialog dialog(kIndicators, 2);
    ASSERT_TRUE(dialog.CreateModeless());
    dialog.MoveWindow(0, 0, 700, 650);
    CRect client;
    dialog.GetClientRect(&client);
    // The bar's own height, asked of the bar and not written as a number, because it can vary with
    // the system's font and borders.
    const int height = dialog.Bar().CalcFixedLayout(TRUE, TRUE).cy;
    EXPECT_EQ(dialog.BarRect(), CRect(0, client.bottom - height, client.right, client.bottom));
    // One resize gives one layout; creating the dialog gave none.
    ASSERT_EQ(dialog.m_layouts.size(), 1u);
    EXPECT_EQ(dialog.m_layouts[0], CRect(0, 0, client.right, client.bottom - height));
    dialog.SetStatusText("12 pictures in Bramble's folder");
    SaveShot(&dialog, "StatusBarDialog");
}

TEST(StatusBarDialog, ALayoutThatResizesTheDialogIsNotEnteredAgain)
{
    CTestDialog dialog(kIndicators, 2);
    ASSERT_TRUE(dialog.CreateModeless());
    // Each layout makes the window 10 larger both ways, which sends another size message from
    // within the layout. Unless the dialog refused to enter again, every layout would start the
    // next.
    dialog.m_onLayout = [&] {
        const CSize size = WindowSize(dialog);
        dialog.MoveWindow(0, 0, size.cx + 10, size.cy + 10);
    };
    dialog.MoveWindow(0, 0, 700, 650);
    EXPECT_EQ(dialog.m_layouts.size(), 1u);
    // The inner resize itself still takes effect: 700 + 10 by 650 + 10.
    EXPECT_EQ(WindowSize(dialog), CSize(710, 660));
}

TEST(StatusBarDialog, IdleUpdateReachesEveryDescendantAndDisablesOnlyThroughHandlers)
{
    CTestDialog dialog(kIndicators, 2);
    ASSERT_TRUE(dialog.CreateModeless());
    CIdleChild child;
    ASSERT_TRUE(
        child.Create("PellidorTestPane", "", WS_CHILD | WS_VISIBLE, CRect(0, 40, 50, 60), &dialog, 1003));
    CIdleChild grandchild;
    // A child of the child, and not visible, to show that the update goes below the first level
    // and to hidden windows too.
    ASSERT_TRUE(grandchild.Create("PellidorTestPane", "", WS_CHILD, CRect(0, 0, 5, 5), &child, 1));

    EXPECT_EQ(dialog.SendMessage(WM_IDLEUPDATECMDUI), 0);
    // Each window gets the message exactly once, with 1 as its wParam although the dialog was sent
    // 0.
    EXPECT_EQ(child.m_updates, std::vector<WPARAM>{1});
    EXPECT_EQ(grandchild.m_updates, std::vector<WPARAM>{1});
    // The first button has an update handler that disables it. The second has none and stays
    // enabled.
    EXPECT_FALSE(dialog.GetDlgItem(kFirst)->IsWindowEnabled());
    EXPECT_TRUE(dialog.GetDlgItem(kSecond)->IsWindowEnabled());
}
