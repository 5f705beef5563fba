// The view container: adding and selecting pages, the view each page activates, command routing.

#include "ui/views/TabContainer.h"

#include "platform/base/CmdUI.h"
#include "platform/gui/DC.h"
#include "platform/gui/SplitterWnd.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/ModalDialogs.h"
#include "tests/ui/views/ViewTestFrame.h"

#include <gtest/gtest.h>

namespace {

// Both the test view and the test container handle this command, each with a counter, so the
// counts show which of them received it.
constexpr UINT kContainerTestCommand = 33001;

// A plain view that counts the test command and paints its colour and class name, so pages can be
// told apart in a saved picture. It must be dynamically creatable because AddPage is given the
// runtime class and makes the object itself.
class CContainerTestView : public CView
{
    DECLARE_DYNCREATE(CContainerTestView)
public:
    int m_nCommands = 0;
    COLORREF m_colour = RGB(255, 255, 255);

    void OnDraw(CDC* pDC) override
    {
        CRect client;
        GetClientRect(&client);
        pDC->FillSolidRect(&client, m_colour);
        pDC->SetBkMode(TRANSPARENT);
        pDC->TextOut(10, 10, GetRuntimeClass()->m_lpszClassName);
    }

protected:
    void OnTestCommand() { ++m_nCommands; }

    DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNCREATE(CContainerTestView, CView)

BEGIN_MESSAGE_MAP(CContainerTestView, CView)
ON_COMMAND(kContainerTestCommand, &CContainerTestView::OnTestCommand)
END_MESSAGE_MAP()

// A page that is a splitter of two views side by side.
class CContainerTestSplitter : public CSplitterWnd
{
    DECLARE_DYNCREATE(CContainerTestSplitter)
public:
    // Has the form of an ordinary window's Create, so that the container can make a splitter like
    // any other page. It fails as a whole if the splitter or either of its views cannot be made.
    BOOL Create(LPCTSTR, LPCTSTR, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
                LPVOID lpParam) override
    {
        if (!CreateStatic(pParentWnd, 1, 2, dwStyle, nID)) return FALSE;
        // CreateStatic takes no rectangle, so the position asked for is applied afterwards.
        MoveWindow(&rect);
        for (int col = 0; col < 2; ++col) {
            auto* view = new CContainerTestView;
            // Each view needs the id that IdFromRowCol gives for its cell, as the splitter finds
            // its panes by id. The create context is passed on so that the views get the document.
            if (!view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), this,
                              UINT(IdFromRowCol(0, col)), lpParam))
                return FALSE;
        }
        // The column's width has to be set before RecalcLayout, which places the panes by it.
        SetColumnInfo(0, 100, 10);
        RecalcLayout();
        return TRUE;
    }
};

IMPLEMENT_DYNCREATE(CContainerTestSplitter, CSplitterWnd)

class CRecordingContainer : public CTabContainer
{
    DECLARE_DYNCREATE(CRecordingContainer)
public:
    BOOL m_bRefuse = FALSE;
    // Starts at -2, which is neither a page index nor the -1 used for no current page, so a
    // missing call to OnPageChanged shows.
    int m_nOld = -2;
    int m_nNew = -2;
    int m_nCommands = 0;

    BOOL CanChangePage(int, int) override { return !m_bRefuse; }
    void OnPageChanged(int nOld, int nNew) override
    {
        // The base runs first so that the container's real handling still takes place; the indices
        // are just noted afterwards.
        CTabContainer::OnPageChanged(nOld, nNew);
        m_nOld = nOld;
        m_nNew = nNew;
    }

protected:
    void OnTestCommand() { ++m_nCommands; }

    DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNCREATE(CRecordingContainer, CTabContainer)

BEGIN_MESSAGE_MAP(CRecordingContainer, CTabContainer)
ON_COMMAND(kContainerTestCommand, &CRecordingContainer::OnTestCommand)
END_MESSAGE_MAP()

// A container in the frame's client area with two plain views.
struct ContainerFixture
{
    CViewTestFrame frame;
    CTestDocument doc;
    CCreateContext context;
    // Declared after the frame, document and context, as members are built in that order and the
    // constructor body uses them all.
    CRecordingContainer* container = new CRecordingContainer;

    ContainerFixture()
    {
        context.m_pCurrentDoc = &doc;
        // WS_BORDER is asked for on purpose: the first test checks that the container drops it.
        container->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(0, 0, 400, 300),
                          frame.Get(), AFX_IDW_PANE_FIRST, &context);
    }
    CTabPage* Add(CRuntimeClass* pClass, LPCTSTR name = "")
    {
        return container->AddPage(0, name, pClass, &context);
    }
};

TEST(TabContainer, FirstPageIsShownAndActiveLaterPagesWaitHidden)
{
    ContainerFixture f;
    EXPECT_FALSE(f.container->GetStyle() & WS_BORDER);
    CTabPage* first = f.Add(RUNTIME_CLASS(CContainerTestView), "First");
    CTabPage* second = f.Add(RUNTIME_CLASS(CContainerTestView), nullptr);
    ASSERT_TRUE(first && second);
    EXPECT_STREQ("First", first->m_strName);
    EXPECT_STREQ("", second->m_strName);
    EXPECT_EQ(0, f.container->m_nCurrent);
    EXPECT_TRUE(first->m_pWnd->IsWindowVisible());
    EXPECT_FALSE(second->m_pWnd->IsWindowVisible());
    EXPECT_FALSE(second->m_pWnd->IsWindowEnabled());
    EXPECT_EQ(first->m_pWnd, f.frame->GetActiveView());
    // Pages get consecutive child ids from 13576, by their position.
    EXPECT_EQ(13576, first->m_pWnd->GetDlgCtrlID());
    EXPECT_EQ(13577, second->m_pWnd->GetDlgCtrlID());
    EXPECT_EQ(1, f.container->FindPage(second->m_pWnd));
    // A window that is not a page gives the page count, here 2, and not -1, so a caller must
    // compare the result with the count.
    EXPECT_EQ(2, f.container->FindPage(f.container));
    EXPECT_EQ(&f.doc, static_cast<CView*>(second->m_pWnd)->GetDocument());
    // A class that makes no window adds no page.
    EXPECT_EQ(nullptr, f.Add(RUNTIME_CLASS(CWndSubclasser)));
    EXPECT_EQ(2, f.container->GetPageCount());
}

TEST(TabContainer, SelectingShowsThePageAndRefusalKeepsTheOld)
{
    ContainerFixture f;
    CWnd* first = f.Add(RUNTIME_CLASS(CContainerTestView))->m_pWnd;
    CWnd* second = f.Add(RUNTIME_CLASS(CContainerTestView))->m_pWnd;
    static_cast<CContainerTestView*>(second)->m_colour = RGB(200, 230, 255);

    // With two pages the valid indices are 0 and 1; one past the end and -1 are both refused and
    // the current page stays.
    EXPECT_FALSE(f.container->SelectPage(2));
    EXPECT_FALSE(f.container->SelectPage(-1));
    EXPECT_EQ(0, f.container->m_nCurrent);

    ASSERT_TRUE(f.container->SelectPage(1));
    EXPECT_FALSE(first->IsWindowVisible());
    EXPECT_TRUE(second->IsWindowVisible());
    EXPECT_TRUE(second->IsWindowEnabled());
    EXPECT_EQ(second, f.frame->GetActiveView());
    EXPECT_EQ(0, f.container->m_nOld);
    EXPECT_EQ(1, f.container->m_nNew);
    // The palette hook has to follow the page on show, so it now holds the second page's window.
    EXPECT_EQ(second->m_hWnd, f.container->m_paletteHook.m_hwndPaletteChild);
    SaveShot(f.frame.Get(), "container_second_page");

    // Selecting the current page again only gives it the focus back.
    f.container->SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return CWnd::GetFocus() == f.container; }));
    ASSERT_TRUE(f.container->SelectPage(1));
    // OnPageChanged is called even though the page stays the same, with 1 as both old and new, so
    // an override must cope with equal indices.
    EXPECT_EQ(1, f.container->m_nOld);
    EXPECT_EQ(1, f.container->m_nNew);
    EXPECT_TRUE(PumpUntil([&] { return CWnd::GetFocus() == second; }));

    f.container->m_bRefuse = TRUE;
    // CanChangePage has its say before anything is hidden or shown, so a refusal leaves the index
    // and both pages as they were.
    EXPECT_FALSE(f.container->SelectPage(0));
    EXPECT_EQ(1, f.container->m_nCurrent);
    EXPECT_TRUE(second->IsWindowVisible());
    EXPECT_FALSE(first->IsWindowVisible());
}

TEST(TabContainer, SplitterPageWithoutActivePaneActivatesItsTopLeftView)
{
    ContainerFixture f;
    // Takes index 0 and becomes the current page, so that the splitter at index 1 is still
    // unselected.
    f.Add(RUNTIME_CLASS(CContainerTestView));
    auto* splitter = static_cast<CSplitterWnd*>(f.Add(RUNTIME_CLASS(CContainerTestSplitter))->m_pWnd);
    ASSERT_TRUE(splitter);
    // The case under test needs a splitter without an active pane; otherwise there would be no
    // need to fall back to the pane at row 0, column 0.
    ASSERT_EQ(nullptr, splitter->GetActivePane());
    ASSERT_TRUE(f.container->SelectPage(1));
    EXPECT_EQ(splitter->GetPane(0, 0), f.frame->GetActiveView());
}

TEST(TabContainer, NestedContainerWithoutCurrentPageSelectsItsFirst)
{
    ContainerFixture f;
    f.Add(RUNTIME_CLASS(CContainerTestView));
    auto* inner = static_cast<CTabContainer*>(f.Add(RUNTIME_CLASS(CRecordingContainer))->m_pWnd);
    inner->m_bAutoDelete = TRUE;
    ASSERT_TRUE(inner->AddPage(0, "a", RUNTIME_CLASS(CContainerTestView), &f.context));
    ASSERT_TRUE(inner->AddPage(0, "b", RUNTIME_CLASS(CContainerTestView), &f.context));
    // Set by hand to make a container that has pages but none current. Selecting it from outside
    // must repair that and make the first inner view the frame's active one.
    inner->m_nCurrent = -1;
    ASSERT_TRUE(f.container->SelectPage(1));
    EXPECT_EQ(0, inner->m_nCurrent);
    EXPECT_EQ(inner->GetPageWnd(0), f.frame->GetActiveView());
}

TEST(TabContainer, CommandsReachTheCurrentPageBeforeTheContainer)
{
    ContainerFixture f;
    auto* first = static_cast<CContainerTestView*>(f.Add(RUNTIME_CLASS(CContainerTestView))->m_pWnd);
    auto* second = static_cast<CContainerTestView*>(f.Add(RUNTIME_CLASS(CContainerTestView))->m_pWnd);
    // The current page is asked first and handles the command, so it goes no further: the hidden
    // second page and the container itself both stay at 0.
    EXPECT_TRUE(f.container->OnCmdMsg(kContainerTestCommand, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(1, first->m_nCommands);
    EXPECT_EQ(0, second->m_nCommands);
    EXPECT_EQ(0, f.container->m_nCommands);

    // A container without pages handles the command itself.
    auto* empty = new CRecordingContainer;
    ASSERT_TRUE(empty->Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 10, 10), f.frame.Get(), 1));
    EXPECT_TRUE(empty->OnCmdMsg(kContainerTestCommand, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(1, empty->m_nCommands);
}

} // namespace
