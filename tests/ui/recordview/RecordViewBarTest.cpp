// The view selector bars and the record view base: the label column, choosing pages from the list, the
// refusal while a form is designed, and the first row of a record view.

#include "ui/recordview/RecordViewBar.h"

#include "platform/gui/PaintDC.h"
#include "platform/gui/WindowStyles.h"
#include "resources/record_list.h"
#include "store/document/RegistersDocument.h"
#include "store/registers/Register.h"
#include "tests/store/registers/RegisterFixtures.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "tests/ui/views/ViewTestFrame.h"
#include "ui/drawing/SystemColours.h"
#include "ui/lists/gui/RecordListWnd.h"
#include "ui/recordview/RecordTypeImages.h"
#include "ui/recordview/RecordViewBase.h"

#include <gtest/gtest.h>

namespace {

// A record view of the real template that counts what the bar asks of it.
class CCountingRecordView : public CRecordViewBase
{
    // The bar is given a runtime class and creates its pages from it, which needs dynamic creation
    // and the constructor without arguments.
    DECLARE_DYNCREATE(CCountingRecordView)
public:
    CCountingRecordView() : CRecordViewBase(IDD_RECORD_VIEW) {}
    void RefreshCurrentRecord() override { ++m_nRefreshed; }
    void FocusList() override
    {
        // Counts first and then runs the base code, so the view still takes the focus as an
        // ordinary record view does.
        ++m_nFocused;
        CRecordViewBase::FocusList();
    }
    int m_nRefreshed = 0;
    int m_nFocused = 0;
};

IMPLEMENT_DYNCREATE(CCountingRecordView, CRecordViewBase)

// A database of two registers of the registers' test type, the second renamed.
class CTwoRegisterDocument : public CRegistersDocument
{
public:
    CTwoRegisterDocument()
    {
        // The order of attaching gives the numbers: m_first is register 0 and page 0, m_second is
        // register 1 and page 1.
        m_first.Attach(GetRegisterTable(), TestRegisterSchema());
        m_second.Attach(GetRegisterTable(), TestRegisterSchema());
        // Both registers share one schema, so this name is what tells the second entry's caption
        // from the first.
        m_second.m_strDisplayName = "Matings";
    }
    CRegister m_first;
    CRegister m_second;
};

// The designer's answer, for the bar's refusal.
BOOL g_designing = FALSE;

// Puts a bar with two counting views into a test frame. The tests then act through the bar's own
// list and read the counters of the views.
struct BarFixture
{
    CViewTestFrame frame;
    CTwoRegisterDocument doc;
    CCreateContext context;
    CRecordViewBar* bar = new CRecordViewBar;

    explicit BarFixture(LPCTSTR label = "")
    {
        RefreshSystemColours();
        // The flag is global and a test that sets it does not put it back, so each fixture starts
        // by clearing it.
        g_designing = FALSE;
        // The query reads the flag at each call, so a test can start designing after the bar has
        // been created.
        SetFormDesignModeQuery([]() -> BOOL { return g_designing; });
        context.m_pCurrentDoc = &doc;
        context.m_pCurrentFrame = frame.Get();
        // The label and the page class are set before Create, since the tests look at the pages
        // and the column widths straight after it.
        bar->m_strLabel = label;
        bar->m_pPageClass = RUNTIME_CLASS(CCountingRecordView);
        bar->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 420, 320), frame.Get(),
                    AFX_IDW_PANE_FIRST, &context);
    }
    // The query is global too and would otherwise stay in place for tests that do not use this
    // fixture.
    ~BarFixture() { SetFormDesignModeQuery(nullptr); }

    CCountingRecordView* View(int page) const
    {
        // The cast holds because the bar's page class is CCountingRecordView.
        return static_cast<CCountingRecordView*>(bar->GetRecordView(page));
    }
    void Choose(int row)
    {
        // Setting the selection by code sends no CBN_SELCHANGE to the parent, so the notification
        // a user's choice would cause is sent by hand, with the control id and code in one
        // parameter and the list's window in the other.
        bar->m_wndSelector.SetCurSel(row);
        bar->SendMessage(WM_COMMAND, MAKEWPARAM(CViewSelectorBar::kSelectorId, CBN_SELCHANGE),
                         LPARAM(bar->m_wndSelector.m_hWnd));
    }
    CRect LabelRect() const
    {
        CRect rect;
        bar->m_wndLabel.GetWindowRect(&rect);
        // GetWindowRect answers in screen coordinates; converted to the bar's own, the result can
        // be compared with GetSelectorRect.
        bar->ScreenToClient(&rect);
        return rect;
    }
};

int TextWidth(CWnd& label, LPCTSTR text)
{
    CClientDC dc(&label);
    // A new device context starts with a default font, so the label's own font has to be selected
    // or the measured width would not be the one drawn.
    if (CFont* font = label.GetFont()) dc.SelectObject(font);
    return dc.GetTextExtent(CString(text)).cx;
}

TEST(RecordViewBar, OnePageAndEntryPerRegisterEachLinkedToItsRegister)
{
    BarFixture f;
    ASSERT_TRUE(f.bar->m_hWnd);
    ASSERT_EQ(f.bar->GetPageCount(), 2);
    EXPECT_EQ(f.View(0)->GetRegister(), &f.doc.m_first);
    EXPECT_EQ(f.View(1)->GetRegister(), &f.doc.m_second);
    ASSERT_EQ(f.bar->m_wndSelector.GetCount(), 2);
    CString caption;
    f.bar->m_wndSelector.GetItemText(1, caption);
    EXPECT_EQ(caption, "Matings");
    // The item data carries the page number, here 1 for the second entry.
    EXPECT_EQ(f.bar->m_wndSelector.GetItemData(1), DWORD_PTR(1));
    EXPECT_EQ(f.bar->m_wndSelector.GetCurSel(), 0) << "the first entry is selected as it comes";
    EXPECT_GE(f.bar->GetPageArea().top, f.bar->GetSelectorRect().bottom);
}

TEST(RecordViewBar, TheLabelColumnIsAsWideAsTheLongerOfItsTextAndView)
{
    // One text longer than " View:", one empty and one shorter. The last two leave the column at
    // the width of " View:".
    for (const LPCTSTR label : {" Work With:", "", " V"}) {
        BarFixture f(label);
        const int own = TextWidth(f.bar->m_wndLabel, label);
        const int view = TextWidth(f.bar->m_wndLabel, " View:");
        EXPECT_EQ(f.LabelRect().Width(), std::max(own, view)) << label;
        EXPECT_EQ(f.bar->GetSelectorRect().left, f.LabelRect().right + CViewSelectorBar::kSelectorGap)
            << label;
        // The selector takes up all the rest of the row, up to the bar's width of 420.
        EXPECT_EQ(f.bar->GetSelectorRect().right, 420) << label;
    }
    BarFixture wide(" Work With:");
    // Makes sure the first text above really is the longer one; otherwise the loop would never see
    // a column set by the label's own text.
    EXPECT_GT(wide.LabelRect().Width(), TextWidth(wide.bar->m_wndLabel, " View:"));
}

TEST(RecordViewBar, ChoosingAPageBringsItsViewForward)
{
    BarFixture f;
    f.Choose(1);
    EXPECT_EQ(f.bar->m_nCurrent, 1);
    // One choice gives one refresh and one focus call, and the frame's active view changes with
    // it.
    EXPECT_EQ(f.View(1)->m_nRefreshed, 1);
    EXPECT_EQ(f.View(1)->m_nFocused, 1);
    EXPECT_EQ(f.frame->GetActiveView(), f.View(1));

    f.bar->SelectPage(0);
    EXPECT_EQ(f.bar->m_wndSelector.GetCurSel(), 0) << "the list follows a change made by code";
}

TEST(RecordViewBar, WhileDesigningADifferentPageIsRefusedButTheCurrentOneStillRefreshes)
{
    BarFixture f;
    CMessageRecorder messages;
    g_designing = TRUE;
    // Page 0 is already in front, so this is a choice that changes no page.
    f.Choose(0);
    EXPECT_TRUE(messages.Texts().empty()) << "the current page asks nothing";
    EXPECT_EQ(f.View(0)->m_nRefreshed, 1) << "but reports a page change";

    f.Choose(1);
    ASSERT_EQ(messages.Texts().size(), 1u);
    // A search that may match only at position 0 is a test of the beginning; whatever follows in
    // the message is not compared.
    EXPECT_EQ(messages.Texts()[0].rfind("You need to finish designing the form before you can do this", 0),
              0u);
    EXPECT_EQ(f.bar->m_nCurrent, 0);
    // Choose had already moved the list to row 1, so finding 0 here means that the bar put it
    // back.
    EXPECT_EQ(f.bar->m_wndSelector.GetCurSel(), 0) << "the list returns to the current record type";
    EXPECT_EQ(f.View(1)->m_nRefreshed, 0);
}

TEST(RecordViewBase, TheHeaderRowRunsTheSelectorToTheRightEdgeWithTheLabelBeforeIt)
{
    BarFixture f;
    CCountingRecordView* view = f.View(0);
    // The fixture does not send this message, so the view is initialised here before its controls
    // are measured.
    view->SendMessage(WM_INITIALUPDATE);
    PumpPending();
    ASSERT_TRUE(view->m_wndSelector.m_hWnd);
    CRect client;
    view->GetClientRect(&client);
    // LayoutHeader narrows the rectangle it is given: it goes in as the whole client area and
    // comes back as the space between the header row and the status strip.
    CRect content = client;
    ASSERT_TRUE(view->LayoutHeader(content));
    CRect selector, label;
    view->m_wndSelector.GetWindowRect(&selector);
    view->ScreenToClient(&selector);
    view->m_wndLabel.GetWindowRect(&label);
    view->ScreenToClient(&label);
    EXPECT_EQ(selector.right, client.right);
    EXPECT_EQ(label.right, selector.left - 1);
    EXPECT_EQ(content.top, selector.bottom + 2);
    CRect bar;
    view->m_wndStatusBar.GetWindowRect(&bar);
    view->ScreenToClient(&bar);
    EXPECT_EQ(content.bottom, bar.top) << "the status strip is taken off the bottom";
    // These titles serve the saved picture; no check reads them.
    for (const LPCTSTR title : {"All cavies", "By date of birth", "Sows"})
        view->m_wndSelector.AddString(title);
    view->m_wndSelector.SetCurSel(0);
    SaveWidgetShot(f.frame->GetQWidget(), "record_view_bar");
}

// Ten registers: the program's nine record types and one more, which has no picture of its own.
class CTenRegisterDocument : public CRegistersDocument
{
public:
    CTenRegisterDocument()
    {
        // Attached in array order, so the registers get the numbers 0 to 9 and match the rows of
        // the list.
        for (CRegister& reg : m_registers)
            reg.Attach(GetRegisterTable(), TestRegisterSchema());
    }
    CRegister m_registers[10];
};

TEST(RecordViewBar, EachEntryShowsItsRecordTypesPictureAndOneWithoutTakesThePreviousOne)
{
    CViewTestFrame frame;
    CTenRegisterDocument doc;
    CCreateContext context;
    context.m_pCurrentDoc = &doc;
    context.m_pCurrentFrame = frame.Get();
    auto* bar = new CRecordViewBar;
    bar->m_pPageClass = RUNTIME_CLASS(CCountingRecordView);
    ASSERT_TRUE(bar->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 420, 320), frame.Get(),
                            AFX_IDW_PANE_FIRST, &context));
    ASSERT_EQ(bar->m_wndSelector.GetCount(), 10);
    for (int row = 0; row < 9; ++row) {
        // The picture is held above the low 8 bits of the value. For row 0 the shift has to give
        // 100, so that value lies from 25600 to 25855.
        EXPECT_EQ(bar->m_wndSelector.GetItemImage(row), RegisterImageValue(row) >> 8) << row;
        EXPECT_NE(GoToRegisterCommand(row), 0u) << row;
    }
    EXPECT_EQ(bar->m_wndSelector.GetItemImage(0), 100) << "the pictures follow each other from 100";
    EXPECT_EQ(RegisterImageValue(9), -1);
    // The tenth register has no image value, so its row repeats the picture of row 8.
    EXPECT_EQ(bar->m_wndSelector.GetItemImage(9), bar->m_wndSelector.GetItemImage(8));
}

} // namespace
