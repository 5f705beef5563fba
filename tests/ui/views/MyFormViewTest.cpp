// The dialog-template view base, the main tab pane and the placeholder views.

#include "ui/views/MainTabPane.h"
#include "ui/views/MyFormView.h"
#include "ui/views/PlaceholderViews.h"

#include "platform/gui/DC.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/DeviceCaps.h"
#include "platform/gui/PaintDC.h"
#include "platform/gui/WindowStyles.h"
#include "tests/support/DialogTemplates.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/ModalDialogs.h"
#include "tests/ui/views/ViewTestFrame.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// The three edits take this id and the two after it, 201 to 203.
constexpr UINT kFormTestFirstEdit = 201;

// A form with three edits that counts how often the document's data is moved into its controls.
// Its template is built in memory, so the base gets 0 as the resource id and SetTemplate has to
// run in the constructor, before the window is made.
class CThreeEditView : public CMyFormView
{
public:
    CThreeEditView() : CMyFormView(0)
    {
        const DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
        SetTemplate(MakeTemplate(WS_CHILD, 150, 80, "",
                                 {TemplateItem(0x81, kFormTestFirstEdit, style, 5, 5, 80, 12),
                                  TemplateItem(0x81, kFormTestFirstEdit + 1, style, 5, 20, 80, 12),
                                  TemplateItem(0x81, kFormTestFirstEdit + 2, style, 5, 35, 80, 12)}));
    }
    int m_nLoads = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        // The flag is FALSE when data goes from the members to the controls; exchanges the other
        // way, for saving, are not counted.
        if (!pDX->m_bSaveAndValidate) ++m_nLoads;
    }
};

TEST(MyFormView, ReactivatedViewGivesTheFocusBackToTheControlThatHadIt)
{
    CViewTestFrame frame;
    CTestDocument doc;
    auto* form = new CThreeEditView;
    auto* other = new CThreeEditView;
    ASSERT_TRUE(frame.MakeView(form, &doc, CRect(0, 0, 300, 200)));
    ASSERT_TRUE(frame.MakeView(other, &doc, CRect(300, 0, 600, 200), nullptr, 0xE901));
    frame->SetActiveView(form);
    CWnd* third = form->GetDlgItem(kFormTestFirstEdit + 2);
    third->SetFocus();
    // The focus change has to arrive through the message loop before the views are switched, or
    // there would be no focused control to remember.
    ASSERT_TRUE(PumpUntil([&] { return CWnd::GetFocus() == third; }));

    frame->SetActiveView(other);
    // Losing activation stores the handle of the focused edit in the form. The third edit is used
    // because a form that merely focused its first control would then fail the last check.
    EXPECT_EQ(third->m_hWnd, form->m_hWndFocus);
    ASSERT_TRUE(PumpUntil([&] { return CWnd::GetFocus() == other; }));

    frame->SetActiveView(form);
    EXPECT_TRUE(PumpUntil([&] { return CWnd::GetFocus() == third; }));
}

TEST(MyFormView, AFrameLosingTheDesktopsFocusRemembersTheViewsControl)
{
    CViewTestFrame frame;
    CTestDocument doc;
    auto* form = new CThreeEditView;
    ASSERT_TRUE(frame.MakeView(form, &doc, CRect(0, 0, 300, 200)));
    frame->SetActiveView(form);
    CWnd* third = form->GetDlgItem(kFormTestFirstEdit + 2);
    third->SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return CWnd::GetFocus() == third; }));

    // The frame hears its deactivation as the desktop's window manager tells it.
    QEvent deactivate(QEvent::WindowDeactivate);
    // sendEvent delivers at once, so the remembered handle can be checked on the next line without
    // pumping.
    QApplication::sendEvent(frame->GetQWidget(), &deactivate);
    EXPECT_EQ(third->m_hWnd, form->m_hWndFocus);
    // The focus is given to the form itself, which must pass it on to the remembered edit.
    form->SetFocus();
    EXPECT_TRUE(PumpUntil([&] { return CWnd::GetFocus() == third; }));
}

TEST(MyFormView, FirstExchangeIntoTheControlsRunsOnceOnWhicheverUpdateComesFirst)
{
    CViewTestFrame frame;
    CTestDocument doc;
    auto* updatedFirst = new CThreeEditView;
    auto* initialFirst = new CThreeEditView;
    ASSERT_TRUE(frame.MakeView(updatedFirst, &doc, CRect(0, 0, 300, 200)));
    ASSERT_TRUE(frame.MakeView(initialFirst, &doc, CRect(0, 0, 300, 200), nullptr, 0xE901));

    // The view passed in is the sender and is left out, so updatedFirst gets an ordinary update
    // before its initial one, while initialFirst gets none yet.
    doc.UpdateAllViews(initialFirst);
    EXPECT_EQ(1, updatedFirst->m_nLoads);
    // The load already happened in the update above, so the count must stay at 1 instead of going
    // to 2.
    updatedFirst->SendMessage(WM_INITIALUPDATE);
    EXPECT_EQ(1, updatedFirst->m_nLoads);

    initialFirst->SendMessage(WM_INITIALUPDATE);
    EXPECT_EQ(1, initialFirst->m_nLoads);
    // With no sender both views are updated. For initialFirst this is the opposite order, initial
    // update first, and again no second load may follow.
    doc.UpdateAllViews(nullptr);
    EXPECT_EQ(1, initialFirst->m_nLoads);
}

TEST(MainTabPane, MadeByNameStartsWithOneBlankPageThatIsActive)
{
    CViewTestFrame frame;
    CTestDocument doc;
    // The class is looked up by its name as text, so this also checks that it is registered under
    // exactly that name.
    CRuntimeClass* paneClass = CRuntimeClass::FromName("CMainTabPane");
    ASSERT_TRUE(paneClass);
    auto* pane = DYNAMIC_DOWNCAST(CTabContainer, paneClass->CreateObject());
    ASSERT_TRUE(pane);
    CCreateContext context;
    context.m_pCurrentDoc = &doc;
    // The page is made during Create, so the context with the document has to be complete before
    // this call.
    ASSERT_TRUE(pane->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), frame.Get(),
                             AFX_IDW_PANE_FIRST, &context));
    ASSERT_EQ(1, pane->GetPageCount());
    EXPECT_STREQ("", pane->GetPage(0)->m_strName);
    EXPECT_TRUE(pane->GetPageWnd(0)->IsKindOf(RUNTIME_CLASS(CBlankPageView)));
    EXPECT_EQ(pane->GetPageWnd(0), frame->GetActiveView());
}

TEST(DummyView, ShowsItsClassNameAndItsSizeInHundredthsOfAMillimetre)
{
    CDummyView2 view;
    EXPECT_STREQ("CDummyView2", view.m_strText);
    EXPECT_STREQ("CDummyView4", CDummyView4().m_strText);
    // The height of the text line, 500, is taken off the height: 6000 - 500 = 5500. The width is
    // printed as it is.
    EXPECT_STREQ("Rect: 10000,5500", CDummyView::FormatSizeLine(CSize(10000, 6000)));
    // A client area lower than the text line gives a negative height, with its sign.
    EXPECT_STREQ("Rect: 10000,-0200", CDummyView::FormatSizeLine(CSize(10000, 300)));
}

TEST(DummyView, DrawsInHundredthsOfAMillimetre)
{
    CViewTestFrame frame;
    auto* view = new CDummyView2;
    ASSERT_TRUE(frame.MakeView(view, nullptr, CRect(0, 0, 400, 240)));
    CClientDC dc(view);
    // A CClientDC does not call OnPrepareDC by itself, so the view's mapping mode is set up here
    // by hand.
    view->OnPrepareDC(&dc);
    EXPECT_EQ(MM_HIMETRIC, dc.GetMapMode());
    // The size converts to 0.01 mm with both parts positive, y upwards or not.
    CSize size(400, 240);
    dc.DPtoLP(&size);
    const int dpi = dc.GetDeviceCaps(LOGPIXELSX);
    // An inch is 2540 hundredths of a millimetre. At 96 dots per inch, 400 pixels give 400 * 2540
    // / 96 = 10583; the tolerance of 2 allows for rounding.
    EXPECT_NEAR(400 * 2540 / dpi, size.cx, 2);
    EXPECT_NEAR(240 * 2540 / dc.GetDeviceCaps(LOGPIXELSY), size.cy, 2);
    SaveShot(view, "dummy_view");
}

} // namespace
