// The program's list view: nested redraw suspension, column fitting on a divider double click, the
// header's height from its font and the repaint at the end of a divider drag.

#include "ui/controls/gui/MyListCtrl.h"

#include "platform/gui/WindowStyles.h"
#include "tests/support/GuiTestSupport.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr UINT kListViewId = 300;

// Counts the repaints that follow the end of a divider drag.
class CCountingListCtrl : public CMyListCtrl
{
public:
    // Goes up once for each call of OnHeaderEndTrack, which then does its usual work in the base
    // class.
    int m_nEndTracks = 0;

    void OnHeaderEndTrack() override
    {
        ++m_nEndTracks;
        CMyListCtrl::OnHeaderEndTrack();
    }
};

// Notes its own deletion.
class CNotingListCtrl : public CMyListCtrl
{
public:
    // The flag is held by reference and written in the destructor, so it must outlive the list.
    explicit CNotingListCtrl(bool& deleted) : m_deleted(deleted) {}
    ~CNotingListCtrl() override { m_deleted = true; }

private:
    bool& m_deleted;
};

// The three columns start 40 wide and differ in what can set their width: column 0 has item texts,
// column 1 only a heading, column 2 neither.
class MyListCtrlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_parent.CreateEx(0, "PellidorListViewParent", "", WS_OVERLAPPED | WS_VISIBLE,
                                      CRect(0, 0, 420, 300), nullptr, 0));
        ASSERT_TRUE(m_list.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT, CRect(10, 10, 400, 280),
                                  &m_parent, kListViewId));
        m_list.InsertColumn(0, "Name", LVCFMT_LEFT, 40);
        m_list.InsertColumn(1, "Colour of the coat", LVCFMT_LEFT, 40);
        m_list.InsertColumn(2, "", LVCFMT_LEFT, 40);
        m_list.InsertItem(0, "Rosette Himalayan Sow");
        m_list.InsertItem(1, "Ted");
        PumpPending();
    }
    void TearDown() override { m_parent.DestroyWindow(); }

    QHeaderView* Header() const { return static_cast<QHeaderView*>(m_list.GetMyHeader()->GetQWidget()); }
    int TextWidth(const char* text) const
    {
        // Measures with the list's own font, so the expected widths hold whatever font the
        // platform supplies.
        return QFontMetrics(m_list.GetQWidget()->font()).horizontalAdvance(text);
    }
    void DoubleClickDivider(int column)
    {
        QHeaderView* header = Header();
        // Aims at the last pixel inside the column, where the header takes hold of the divider:
        // for a first column 40 wide that is x = 39.
        const QPoint divider(header->sectionViewportPosition(column) + header->sectionSize(column) - 1,
                             header->height() / 2);
        QTest::mouseDClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, divider);
        // Runs whatever the double click has posted, so the width is final when the test reads it.
        PumpPending();
    }

    CWnd m_parent;
    CCountingListCtrl m_list;
};

// The calls are counted: two suspensions make 2, one resume leaves 1 and drawing stays off, and
// the second brings 0 and turns it on.
TEST_F(MyListCtrlTest, NestedSuspensionsRepaintOnlyAfterTheLastResume)
{
    QWidget* widget = m_list.GetQWidget();
    m_list.SetRedraw(FALSE);
    m_list.SetRedraw(FALSE);
    m_list.SetRedraw(TRUE);
    EXPECT_FALSE(widget->updatesEnabled()) << "one resume of two suspensions";
    m_list.SetRedraw(TRUE);
    EXPECT_TRUE(widget->updatesEnabled());
    EXPECT_EQ(m_list.m_nRedrawLock, 0);

    // A resume too many does not leave a debt: the next suspension takes effect at once.
    m_list.SetRedraw(TRUE);
    // Were the count to fall to -1, the next suspension would only raise it to 0 and drawing would
    // go on.
    EXPECT_EQ(m_list.m_nRedrawLock, 0);
    m_list.SetRedraw(FALSE);
    EXPECT_FALSE(widget->updatesEnabled());
    m_list.SetRedraw(TRUE);
}

TEST_F(MyListCtrlTest, DividerDoubleClickFitsContentsAndHeading)
{
    DoubleClickDivider(0);
    // At least, not exactly, because a fitted column may add room around the text.
    EXPECT_GE(m_list.GetColumnWidth(0), TextWidth("Rosette Himalayan Sow")) << "the widest item";

    // An empty column takes its heading's width.
    DoubleClickDivider(1);
    EXPECT_GE(m_list.GetColumnWidth(1), TextWidth("Colour of the coat"));
    EXPECT_EQ(m_list.GetColumnWidth(1), m_list.GetHeadingWidth(1));

    // Neither items nor heading: at least the minimum.
    m_list.SetColumnWidth(2, 3);
    // The column was set to 3 just before, so the fit has to widen it to reach the minimum.
    DoubleClickDivider(2);
    EXPECT_GE(m_list.GetColumnWidth(2), CMyListCtrl::kDividerMinWidth);
    EXPECT_TRUE(m_list.GetQWidget()->updatesEnabled()) << "fitting resumes drawing";
}

// With the flag off the double click must do nothing, so the column keeps the 40 it was created
// with.
TEST_F(MyListCtrlTest, DividerDoubleClickLeavesWidthWhenTheListSaysNo)
{
    m_list.m_bAutoSizeOnDividerDblClick = FALSE;
    DoubleClickDivider(0);
    EXPECT_EQ(m_list.GetColumnWidth(0), 40);
}

TEST_F(MyListCtrlTest, FittingAllColumnsCountsTheHeaderAndMissingColumnsHaveNoWidth)
{
    // -1 means every column, and 100 is the least width: even column 2, which has no text at all,
    // must reach it.
    m_list.AutoSizeColumns(-1, 100);
    for (int column = 0; column < 3; ++column)
        EXPECT_GE(m_list.GetColumnWidth(column), 100) << column;
    // The columns are 0 to 2, so 3 and -1 lie just outside on either side, and -1 is the answer
    // for both.
    EXPECT_EQ(m_list.GetColumnWidth(3), -1);
    EXPECT_EQ(m_list.GetColumnWidth(-1), -1);
}

TEST_F(MyListCtrlTest, HeaderIsTheFontsTextHeightAndTwo)
{
    // Rules out a height that was never measured; 0 would otherwise be compared as if it were a
    // real one.
    ASSERT_GT(m_list.m_nHeaderHeight, 0);
    // The field holds the bare text height; the two extra pixels are added only in the header's
    // size hint.
    EXPECT_EQ(Header()->sizeHint().height(), m_list.m_nHeaderHeight + 2);
    EXPECT_EQ(m_list.m_nHeaderHeight, QFontMetrics(Header()->font()).height());
}

TEST_F(MyListCtrlTest, EndOfDividerDragRepaintsOnceAfterTheHeader)
{
    QHeaderView* header = Header();
    const int y = header->height() / 2;
    // Column 0 starts at the left edge, so its divider needs no section position.
    const int divider = header->sectionSize(0) - 1;
    QTest::mousePress(header->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(divider, y));
    QTest::mouseMove(header->viewport(), QPoint(divider + 30, y));
    QTest::mouseRelease(header->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(divider + 30, y));
    // The handler is only posted on release, so the header finishes its own work first. Nothing
    // may be counted until the pending messages have run.
    EXPECT_EQ(m_list.m_nEndTracks, 0) << "posted, not at once";
    PumpPending();
    EXPECT_EQ(m_list.m_nEndTracks, 1);
    EXPECT_GT(m_list.GetColumnWidth(0), 40);
}

TEST_F(MyListCtrlTest, AutoDeletingListGoesWithItsWindowAndTakesItsHeaderObject)
{
    bool deleted = false;
    auto* list = new CNotingListCtrl(deleted);
    // The list now deletes itself with its window, so nothing here may delete it, and a stack
    // object could not be used.
    list->m_bAutoDelete = TRUE;
    ASSERT_TRUE(
        list->Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 100, 100), &m_parent, kListViewId + 1));
    const HWND hWndHeader = list->GetMyHeader()->m_hWnd;
    ASSERT_NE(hWndHeader, nullptr) << "the header object sits on the list's header window";
    list->DestroyWindow();
    // From here the list pointer is dead; only the local flag and the copied header handle are
    // still looked at.
    EXPECT_TRUE(deleted);
    EXPECT_FALSE(IsWindow(hWndHeader));
}

// Needs no window: the object is made from its class name alone, as code that knows only the name
// would do it.
TEST(MyListCtrlByName, CreatesAListWithItsHeaderObject)
{
    CRuntimeClass* runtimeClass = CRuntimeClass::FromName("CMyListCtrl");
    ASSERT_NE(runtimeClass, nullptr);
    std::unique_ptr<CObject> object(runtimeClass->CreateObject());
    auto* list = dynamic_cast<CMyListCtrl*>(object.get());
    ASSERT_NE(list, nullptr);
    // The header object is there before any window has been created.
    EXPECT_NE(list->GetMyHeader(), nullptr);
    EXPECT_EQ(list->m_nRedrawLock, 0);
    EXPECT_TRUE(list->m_bAutoSizeOnDividerDblClick);
    // Off by default, so the holder of the object remains its owner; here that is the unique_ptr.
    EXPECT_FALSE(list->m_bAutoDelete);
}

} // namespace
