// The program's list view drawn by its owner: rows as high as the list's font, each row drawn whole by
// the parent, and a drag of an item run by the list's drag and drop at once.

#include "ui/controls/gui/MyListCtrl.h"

#include "platform/gui/DC.h"
#include "platform/gui/Font.h"
#include "platform/gui/OwnerDraw.h"
#include "platform/gui/WindowStyles.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/ModalDialogs.h"

#include <QFontMetrics>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr UINT kDrawnListId = 310;
constexpr UINT kDragFormat = 0xC123;

// A parent that fills each row it is asked to draw and notes the request.
class CRowDrawingParent : public CWnd
{
public:
    // Copies, because the structure behind lParam is only good during the message. The hDC inside
    // a copy must not be used afterwards.
    std::vector<DRAWITEMSTRUCT> m_draws;

protected:
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        if (message != WM_DRAWITEM) return CWnd::OnWndMsg(message, wParam, lParam, pResult);
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        m_draws.push_back(*item);
        CDC* dc = CDC::FromHandle(item->hDC);
        // Two different blues, so that a single pixel tells a selected row from an unselected one.
        dc->FillSolidRect(&item->rcItem, item->itemState & ODS_SELECTED ? RGB(0, 0, 128) : RGB(0, 0, 64));
        dc->SetTextColor(RGB(255, 255, 255));
        dc->SetBkMode(TRANSPARENT);
        CRect text(item->rcItem);
        text.left += 4;
        // One character is made from the id, which gives a digit only for rows 0 to 9.
        dc->DrawText(CString("Row ") + char('0' + item->itemID), &text, DT_SINGLELINE | DT_VCENTER);
        *pResult = TRUE;
        return TRUE;
    }
};

// A list whose drags carry the first selected item's text.
class CDraggingListCtrl : public CMyListCtrl
{
public:
    BOOL FillDragData(COleDataSource* pDataSource) override
    {
        // The press that begins a drag has already selected its row, so the first selected item is
        // the one being dragged.
        const CString text = GetItemText(GetNextItem(-1, LVNI_SELECTED), 0);
        // The length leaves out the terminating zero, so the bytes received compare equal to the
        // plain text.
        pDataSource->CacheData(kDragFormat, (LPCTSTR)text, size_t(text.GetLength()));
        return TRUE;
    }
};

// A report list with two columns, 90 and 70 wide, and three rows whose drawing goes to the parent
// because of LVS_OWNERDRAWFIXED. A failed assertion in SetUp keeps the test body from running.
class MyListCtrlDrawTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_parent.CreateEx(0, "PellidorDrawnListParent", "", WS_OVERLAPPED | WS_VISIBLE,
                                      CRect(0, 0, 320, 240), nullptr, 0));
        ASSERT_TRUE(m_list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_OWNERDRAWFIXED,
                                  CRect(10, 10, 300, 220), &m_parent, kDrawnListId));
        m_list.InsertColumn(0, "Name", LVCFMT_LEFT, 90);
        m_list.InsertColumn(1, "Breed", LVCFMT_LEFT, 70);
        for (int i = 0; i < 3; ++i) {
            static const char* const names[] = {"Bramble", "Clover", "Dandelion"};
            m_list.InsertItem(i, names[i]);
            // The data starts at 100, so it cannot be mistaken for the row number in a draw
            // request.
            m_list.SetItemData(i, DWORD_PTR(100 + i));
        }
        PumpPending();
    }
    void TearDown() override
    {
        // The runner is shared by all data sources, and the one set by the drag test refers to
        // that test's locals; left in place it would point at variables that no longer exist.
        COleDataSource::SetDragRunner(nullptr);
        m_parent.DestroyWindow();
    }

    // -1 stands for a row without a rectangle, so a missing row cannot pass for one of some
    // height.
    int RowHeight() const
    {
        CRect row;
        return m_list.GetItemRect(0, &row, LVIR_BOUNDS) ? row.Height() : -1;
    }
    // Qt's item views paint and take the mouse in the viewport, not in the outer widget, so grabs
    // and clicks go there.
    QWidget* Viewport() const { return static_cast<QTreeWidget*>(m_list.GetQWidget())->viewport(); }

    CRowDrawingParent m_parent;
    CDraggingListCtrl m_list;
};

TEST_F(MyListCtrlDrawTest, TheParentDrawsWholeRowsAsHighAsTheFont)
{
    m_list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    // Requests from before the selection would show row 1 unselected and fail the state check
    // below, so only those from the grab are kept.
    m_parent.m_draws.clear();
    const QImage image = Viewport()->grab().toImage();
    EXPECT_EQ(RowHeight(), QFontMetrics(m_list.GetQWidget()->font()).height());
    // At least three, since a row may be asked for more than once; each request is checked by its
    // own id.
    ASSERT_GE(m_parent.m_draws.size(), 3u);
    for (const DRAWITEMSTRUCT& draw : m_parent.m_draws) {
        EXPECT_EQ(draw.CtlType, ODT_LISTVIEW);
        EXPECT_EQ(draw.CtlID, kDrawnListId);
        ASSERT_LT(draw.itemID, 3u);
        EXPECT_EQ(draw.itemData, 100u + draw.itemID);
        // 90 + 70 = 160: one request spans both columns instead of one for each cell.
        EXPECT_EQ(CRect(draw.rcItem).Width(), 160) << "every column of the row";
        EXPECT_EQ(CRect(draw.rcItem).Height(), RowHeight());
        EXPECT_EQ((draw.itemState & ODS_SELECTED) != 0, draw.itemID == 1) << draw.itemID;
    }
    // The second row starts one row height down, and x = 1 is left of the text, which begins at 4.
    // The selected fill RGB(0, 0, 128) reads as 0x000080 once the mask has removed the alpha byte.
    EXPECT_EQ(image.pixel(1, RowHeight() + RowHeight() / 2) & 0xFFFFFF, 0x000080u)
        << "the owner's paint shows";
    SaveShot(&m_parent, "owner_drawn_list");
}

TEST_F(MyListCtrlDrawTest, AnotherFontChangesTheRowHeightAtOnce)
{
    const int before = RowHeight();
    CFont large;
    ASSERT_TRUE(large.CreatePointFont(240, "Arial"));
    m_list.SetFont(&large);
    EXPECT_EQ(m_list.GetFont(), &large);
    EXPECT_EQ(m_list.m_nItemHeight, QFontMetrics(large.GetQFont()).height());
    EXPECT_EQ(RowHeight(), m_list.m_nItemHeight);
    EXPECT_GT(RowHeight(), before);

    // A list that keeps its own height ignores the font.
    m_list.m_bAutoItemHeight = FALSE;
    // 40 is set by hand with the automatic height off. Neither the recalculation nor setting the
    // large font again may replace it with the font's height.
    m_list.m_nItemHeight = 40;
    m_list.RecalcItemHeight();
    m_list.SetFont(&large);
    EXPECT_EQ(RowHeight(), 40);
    // The list outlives this test body, but the font is a local, so the list must let go of it
    // first.
    m_list.SetFont(nullptr);
}

TEST_F(MyListCtrlDrawTest, DraggingAnItemRunsTheListsDragAtOnce)
{
    std::vector<std::string> carried;
    // Takes the place of a real drag, which would wait for the user. A missing format is noted as
    // an empty text, so it fails the comparison below instead of being dereferenced.
    COleDataSource::SetDragRunner([&](COleDataSource& source, DWORD effects) {
        const std::string* bytes = source.GetCachedData(kDragFormat);
        carried.push_back(bytes ? *bytes : std::string());
        EXPECT_NE(effects & DROPEFFECT_COPY, 0u);
        return DROPEFFECT_COPY;
    });
    CRect row;
    ASSERT_TRUE(m_list.GetItemRect(2, &row, LVIR_BOUNDS));
    const QPoint start(20, row.CenterPoint().y);
    QTest::mousePress(Viewport(), Qt::LeftButton, Qt::NoModifier, start);
    QTest::mouseMove(Viewport(), start + QPoint(0, 4));
    // The first move is only 4 pixels, less than Qt's default start distance of 10; this one goes
    // well beyond it. The two moves together must still start a single drag.
    QTest::mouseMove(Viewport(), start + QPoint(40, 8));
    QTest::mouseRelease(Viewport(), Qt::LeftButton, Qt::NoModifier, start + QPoint(40, 8));
    ASSERT_EQ(carried.size(), 1u);
    EXPECT_EQ(carried[0], "Dandelion");
    // The list must not think the button is still down after the drag, or the next move could
    // start another.
    EXPECT_FALSE(m_list.m_dragDrop.m_bMouseDown);
}

} // namespace
