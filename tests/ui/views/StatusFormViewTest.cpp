// The form view with a status bar: its panes, its layout and its controls' states on idle.

#include "ui/views/StatusFormView.h"

#include "platform/base/CmdUI.h"
#include "platform/gui/DC.h"
#include "platform/gui/PaintDC.h"
#include "platform/gui/WindowStyles.h"
#include "resources/views.h"
#include "tests/support/DialogTemplates.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/ModalDialogs.h"
#include "tests/ui/views/ViewTestFrame.h"

#include <gtest/gtest.h>

namespace {

constexpr UINT kStatusTestEdit = 101;
constexpr UINT kStatusTestButton = 102;

CDialogTemplate StatusViewTemplate()
{
    return MakeTemplate(
        WS_CHILD, 200, 100, "",
        {TemplateItem(0x81, kStatusTestEdit, WS_CHILD | WS_VISIBLE | WS_TABSTOP, 5, 5, 80, 12),
         TemplateItem(0x80, kStatusTestButton, WS_CHILD | WS_VISIBLE | WS_TABSTOP, 5, 25, 50, 14, "Press")});
}

// A status form whose pane count and first pane id are set in the constructor, because the bar is
// built from them later, on WM_INITIALUPDATE. It counts its updates and lets a test switch the
// edit's command state.
class CTestStatusView : public CStatusFormView
{
public:
    explicit CTestStatusView(int panes) : CStatusFormView(0)
    {
        SetTemplate(StatusViewTemplate());
        m_bStatusBar = TRUE;
        m_nPanes = panes;
        m_nPaneIds[0] = IDS_DOCUMENT_PANE;
    }
    // The base is not called: an update does nothing here except raise the count.
    void OnUpdate(CView*, LPARAM, CObject*) override { ++m_nUpdates; }

    BOOL m_bEditEnabled = FALSE;
    int m_nUpdates = 0;

protected:
    // The edit alone has an update handler. The button has none, which is what gets it disabled on
    // idle.
    void OnUpdateEdit(CCmdUI* pCmdUI) { pCmdUI->Enable(m_bEditEnabled); }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTestStatusView, CStatusFormView)
ON_UPDATE_COMMAND_UI(kStatusTestEdit, &CTestStatusView::OnUpdateEdit)
END_MESSAGE_MAP()

CRect PartRect(CTestStatusView* view, int part)
{
    CRect rect;
    view->m_wndStatusBar.GetRect(part, &rect);
    return rect;
}

TEST(StatusFormView, WithoutLabelledPanesTheBarIsSimpleAndTakesTheStatusText)
{
    CViewTestFrame frame;
    CTestDocument doc;
    auto* view = new CTestStatusView(0);
    ASSERT_TRUE(frame.MakeView(view, &doc, CRect(0, 0, 400, 300)));
    view->SetStatusText("Before the bar"); // nothing to write into yet
    view->SendMessage(WM_INITIALUPDATE);
    ASSERT_TRUE(view->m_wndStatusBar.m_hWnd);
    EXPECT_TRUE(view->m_wndStatusBar.IsSimple());
    view->SetStatusText("12 records");
    int type = 0;
    // A simple bar keeps its text under SB_SIMPLEID and not in a numbered part; the type read back
    // with it shows that the text was set without borders.
    EXPECT_STREQ("12 records", view->m_wndStatusBar.GetText(SB_SIMPLEID, &type));
    EXPECT_EQ(SBT_NOBORDERS, type);
}

TEST(StatusFormView, LabelledPaneIsItsTextWidePlusFourAndTheFreePaneTakesTheRest)
{
    CViewTestFrame frame;
    CTestDocument doc;
    auto* view = new CTestStatusView(1);
    ASSERT_TRUE(frame.MakeView(view, &doc, CRect(0, 0, 400, 300)));
    view->SendMessage(WM_INITIALUPDATE);
    // Lets the layout left waiting in the message queue run before any part is measured.
    PumpPending();
    ASSERT_FALSE(view->m_wndStatusBar.IsSimple());
    // One labelled pane and the free pane after it make two parts.
    ASSERT_EQ(2, view->m_wndStatusBar.GetParts(0, nullptr));

    CClientDC dc(&view->m_wndStatusBar);
    dc.SelectStockObject(DEFAULT_GUI_FONT);
    // The text must be the pane's label exactly, with its four trailing spaces, and be measured in
    // the font the bar uses, or the width would not match.
    const CSize label = dc.GetTextExtent(CString("Document    "));
    EXPECT_EQ(label.cx + 4, PartRect(view, 0).Width());
    CRect client;
    view->GetClientRect(&client);
    // The parts meet without a gap, and the free one reaches the right edge of the view.
    EXPECT_EQ(PartRect(view, 0).right, PartRect(view, 1).left);
    EXPECT_EQ(client.right, PartRect(view, 1).right);
    CRect bar;
    view->m_wndStatusBar.GetWindowRect(&bar);
    view->ScreenToClient(&bar);
    EXPECT_EQ(label.cy + 6, bar.Height());
    EXPECT_EQ(client.bottom, bar.bottom);
    EXPECT_EQ(client.Width(), bar.Width());

    view->SetPaneText(IDS_DOCUMENT_PANE, "Cavies.pel");
    // This id belongs to no pane, so the text must be dropped without disturbing either part.
    view->SetPaneText(IDS_DOCUMENT_PANE + 1, "not a pane");
    // With labelled panes present, the status text goes to the free part after them, here part 1.
    view->SetStatusText("Ready");
    EXPECT_STREQ("Cavies.pel", view->m_wndStatusBar.GetText(0));
    EXPECT_STREQ("Ready", view->m_wndStatusBar.GetText(1));
    SaveShot(view, "status_form_view");
}

TEST(StatusFormView, SizeBeforeTheBarExistsIsLaidOutOnceItDoes)
{
    CViewTestFrame frame;
    CTestDocument doc;
    auto* view = new CTestStatusView(1);
    auto* other = new CTestStatusView(0);
    ASSERT_TRUE(frame.MakeView(view, &doc, CRect(0, 0, 300, 200)));
    ASSERT_TRUE(frame.MakeView(other, &doc, CRect(0, 0, 10, 10), nullptr, 0xE901));
    view->MoveWindow(0, 0, 420, 260);
    // Without a bar there is nothing to lay out yet, so the view keeps the new size for later. A
    // pending size of 0, 0 means that none is waiting.
    EXPECT_EQ(CSize(420, 260), view->m_sizePending);

    view->SendMessage(WM_INITIALUPDATE);
    // Cleared here so that the count below covers just the updates that come with the late layout.
    // The other view shares the document and serves as witness.
    other->m_nUpdates = 0;
    PumpUntil([&] { return view->m_sizePending == CSize(0, 0); });
    EXPECT_EQ(CSize(0, 0), view->m_sizePending);
    CRect bar;
    view->m_wndStatusBar.GetWindowRect(&bar);
    view->ScreenToClient(&bar);
    // The bar is as wide as the held size and ends at its bottom: with a bar 20 high the rectangle
    // would be 0, 240, 420, 260.
    EXPECT_EQ(CRect(0, 260 - bar.Height(), 420, 260), bar);
    // Laying out the size it held back updates the document's views.
    EXPECT_GE(other->m_nUpdates, 1);
}

TEST(StatusFormView, DisabledEditBecomesReadOnlyAndOtherControlsAreDisabled)
{
    CViewTestFrame frame;
    CTestDocument doc;
    auto* view = new CTestStatusView(0);
    ASSERT_TRUE(frame.MakeView(view, &doc, CRect(0, 0, 400, 300)));
    view->SendMessage(WM_INITIALUPDATE);
    CWnd* edit = view->GetDlgItem(kStatusTestEdit);
    CWnd* button = view->GetDlgItem(kStatusTestButton);

    // Sent by hand in place of the idle loop. TRUE asks for controls without an update handler to
    // be disabled.
    view->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    // A disabled edit is made read-only but stays an enabled window, so its text can still be
    // selected and copied.
    EXPECT_TRUE(edit->GetStyle() & ES_READONLY);
    EXPECT_TRUE(edit->IsWindowEnabled());
    EXPECT_FALSE(button->IsWindowEnabled()); // no handler

    view->m_bEditEnabled = TRUE;
    view->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    EXPECT_FALSE(edit->GetStyle() & ES_READONLY);
    EXPECT_TRUE(edit->IsWindowEnabled());
}

} // namespace
