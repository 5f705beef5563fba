/*
 * Lays out, draws and resizes a fixed grid of panes. Each axis is a vector of minimum, ideal and
 * current sizes: layout derives the current sizes from the ideal ones, and painting, hit testing
 * and dragging compute their positions from the current sizes through PaneStart and BarStart. A
 * press on a bar starts tracking, moves change only the tracked sizes and the lines that show
 * them, and the release turns the tracked sizes into ideal sizes and lays the grid out again. Rows
 * and columns go through the same static helpers.
 */
#include "platform/gui/SplitterWnd.h"

#include "platform/gui/DCTypes.h"
#include "platform/gui/PaintDC.h"
#include "platform/gui/SysColors.h"
#include "platform/gui/WndRecord.h"

#include <QCursor>
#include <QPointer>
#include <QRubberBand>

#include <algorithm>

IMPLEMENT_DYNAMIC(CSplitterWnd, CWnd)

BEGIN_MESSAGE_MAP(CSplitterWnd, CWnd)
END_MESSAGE_MAP()

// The widgets belong to the splitter's widget, which may go first: they are watched, not owned.
struct CSplitterWnd::CTracker
{
    // QPointer turns null when the band is deleted along with its parent widget, so the destructor
    // never deletes a band twice.
    QPointer<QRubberBand> column;
    QPointer<QRubberBand> row;

    ~CTracker()
    {
        delete column.data();
        delete row.data();
    }
};

CSplitterWnd::CSplitterWnd() = default;

// Defined here because the unique_ptr member needs the complete CTracker type to delete it.
CSplitterWnd::~CSplitterWnd() = default;

BOOL CSplitterWnd::CreateStatic(CWnd* pParentWnd, int nRows, int nCols, DWORD dwStyle, UINT nID)
{
    if (!pParentWnd || m_hWnd || nRows < 1 || nCols < 1 || nRows > kMaxPanes || nCols > kMaxPanes)
        return FALSE;
    // The grid gets its size before the window is made, so that a size message during creation
    // finds it complete. On failure it is emptied again, and the counts return to 0.
    m_rowInfo.assign(size_t(nRows), CRowColInfo());
    m_colInfo.assign(size_t(nCols), CRowColInfo());
    if (!CreateEx(0, "PellidorSplitter", "", dwStyle | WS_CHILD, CRect(0, 0, 0, 0), pParentWnd, nID)) {
        m_rowInfo.clear();
        m_colInfo.clear();
        return FALSE;
    }
    return TRUE;
}

CWnd* CSplitterWnd::GetPane(int row, int col) const
{
    // Without the column check an id could name a pane of another row: row 0, column 16 has the
    // same id as row 1, column 0.
    if (row < 0 || col < 0 || row >= GetRowCount() || col >= GetColumnCount()) return nullptr;
    return GetDlgItem(IdFromRowCol(row, col));
}

BOOL CSplitterWnd::IsChildPane(const CWnd* pWnd, int* pRow, int* pCol) const
{
    if (!pWnd || !m_hWnd || pWnd->GetParent() != this) return FALSE;
    // Undoes IdFromRowCol: an offset of 35 is row 2, column 3. Comparing with GetPane then rules
    // out children whose ids lie outside the grid. The outputs are written only on success.
    const int offset = pWnd->GetDlgCtrlID() - int(AFX_IDW_PANE_FIRST);
    const int row = offset / 16;
    const int col = offset % 16;
    if (offset < 0 || GetPane(row, col) != pWnd) return FALSE;
    if (pRow) *pRow = row;
    if (pCol) *pCol = col;
    return TRUE;
}

void CSplitterWnd::GetRowInfo(int row, int& cyCur, int& cyMin) const
{
    const bool inside = row >= 0 && row < GetRowCount();
    cyCur = inside ? m_rowInfo[size_t(row)].nCurSize : 0;
    cyMin = inside ? m_rowInfo[size_t(row)].nMinSize : 0;
}

void CSplitterWnd::GetColumnInfo(int col, int& cxCur, int& cxMin) const
{
    const bool inside = col >= 0 && col < GetColumnCount();
    cxCur = inside ? m_colInfo[size_t(col)].nCurSize : 0;
    cxMin = inside ? m_colInfo[size_t(col)].nMinSize : 0;
}

void CSplitterWnd::SetRowInfo(int row, int cyIdeal, int cyMin)
{
    if (row < 0 || row >= GetRowCount()) return;
    m_rowInfo[size_t(row)].nIdealSize = cyIdeal;
    m_rowInfo[size_t(row)].nMinSize = cyMin;
}

void CSplitterWnd::SetColumnInfo(int col, int cxIdeal, int cxMin)
{
    if (col < 0 || col >= GetColumnCount()) return;
    m_colInfo[size_t(col)].nIdealSize = cxIdeal;
    m_colInfo[size_t(col)].nMinSize = cxMin;
}

int CSplitterWnd::PaneStart(const std::vector<CRowColInfo>& infos, int i, int border, int gap)
{
    // With a border of 2, a gap of 7 and a first pane of 100, pane 0 starts at 2 and pane 1 at
    // 109. The bar between them starts at 102.
    int pos = border;
    for (int k = 0; k < i; ++k)
        pos += infos[size_t(k)].nCurSize + gap;
    return pos;
}

int CSplitterWnd::BarStart(const std::vector<CRowColInfo>& infos, int i, int border, int gap)
{
    return PaneStart(infos, i, border, gap) + infos[size_t(i)].nCurSize;
}

void CSplitterWnd::LayOutAxis(std::vector<CRowColInfo>& infos, int total, int border, int gap)
{
    const int last = int(infos.size()) - 1;
    int pos = border;
    for (int i = 0; i <= last; ++i) {
        CRowColInfo& info = infos[size_t(i)];
        // What is left for this pane once the far border and the gaps still to come are set aside.
        // For a total of 300, border 2, gap 7 and ideal sizes 100 and 80 before the last pane, the
        // panes get 100, 80 and 102, ending at 298. When space runs out, sizes stop at 0; minimum
        // sizes play no part here.
        const int room = total - border - (last - i) * gap - pos;
        info.nCurSize = std::max(i == last ? room : std::min(info.nIdealSize, room), 0);
        pos += info.nCurSize + gap;
    }
}

CRect CSplitterWnd::PaneRect(int row, int col) const
{
    // Indexes the vectors unchecked, so row and col must lie inside the grid.
    const int x = PaneStart(m_colInfo, col, m_cxBorder, m_cxSplitterGap);
    const int y = PaneStart(m_rowInfo, row, m_cyBorder, m_cySplitterGap);
    return CRect(x, y, x + m_colInfo[size_t(col)].nCurSize, y + m_rowInfo[size_t(row)].nCurSize);
}

void CSplitterWnd::RecalcLayout()
{
    if (!m_hWnd || m_colInfo.empty()) return;
    CRect client;
    GetClientRect(client);
    // Both axes are computed before any pane moves, because PaneRect needs current widths and
    // heights.
    LayOutAxis(m_colInfo, client.Width(), m_cxBorder, m_cxSplitterGap);
    LayOutAxis(m_rowInfo, client.Height(), m_cyBorder, m_cySplitterGap);
    for (int row = 0; row < GetRowCount(); ++row) {
        for (int col = 0; col < GetColumnCount(); ++col) {
            // Places without a pane window are skipped, so a partly filled grid can be laid out.
            if (CWnd* pane = GetPane(row, col)) pane->MoveWindow(PaneRect(row, col));
        }
    }
    // Borders and bars are painted by the splitter itself and have to follow the new pane
    // positions.
    Invalidate();
}

CWnd* CSplitterWnd::GetActivePane(int* pRow, int* pCol)
{
    auto* frame = DYNAMIC_DOWNCAST(CFrameWnd, GetTopLevelParent());
    CWnd* view = frame ? frame->GetActiveView() : nullptr;
    // Only a direct child of the splitter counts; a view nested deeper inside a pane gives null.
    return IsChildPane(view, pRow, pCol) ? view : nullptr;
}

void CSplitterWnd::SetActivePane(int row, int col, CWnd* pWnd)
{
    CWnd* pane = pWnd ? pWnd : GetPane(row, col);
    if (!pane) return;
    // Without a CFrameWnd at the top level, only the focus moves.
    if (auto* frame = DYNAMIC_DOWNCAST(CFrameWnd, GetTopLevelParent())) frame->SetActiveView(pane);
    pane->SetFocus();
}

// --- Drawing ---

void CSplitterWnd::OnDrawSplitter(CDC* pDC, ESplitType nType, const CRect& rect)
{
    CRect face = rect;
    if (nType == splitBorder) {
        pDC->DrawEdge(&face, EDGE_SUNKEN, BF_RECT);
        return;
    }
    pDC->FillSolidRect(&face, GetSysColor(COLOR_3DFACE));
}

void CSplitterWnd::OnPaint()
{
    CPaintDC dc(this);
    if (m_colInfo.empty()) return;
    CRect client;
    GetClientRect(client);
    for (int row = 0; row < GetRowCount(); ++row) {
        for (int col = 0; col < GetColumnCount(); ++col) {
            CRect border = PaneRect(row, col);
            border.InflateRect(m_cxBorder, m_cyBorder);
            OnDrawSplitter(&dc, splitBorder, border);
        }
    }
    // The face of a bar lies between the borders of the panes on either side of it.
    for (int col = 0; col + 1 < GetColumnCount(); ++col) {
        // With a pane ending at 102, border 2 and gap 7, the face runs from 104 to 107, three
        // pixels wide.
        const int x = BarStart(m_colInfo, col, m_cxBorder, m_cxSplitterGap);
        OnDrawSplitter(&dc, splitBar,
                       CRect(x + m_cxBorder, client.top, x + m_cxSplitterGap - m_cxBorder, client.bottom));
    }
    for (int row = 0; row + 1 < GetRowCount(); ++row) {
        const int y = BarStart(m_rowInfo, row, m_cyBorder, m_cySplitterGap);
        OnDrawSplitter(&dc, splitBar,
                       CRect(client.left, y + m_cyBorder, client.right, y + m_cySplitterGap - m_cyBorder));
    }
    // Crossings come after the bars, which run the full length of the client area and would
    // otherwise paint over them.
    for (int row = 0; row + 1 < GetRowCount(); ++row) {
        for (int col = 0; col + 1 < GetColumnCount(); ++col) {
            const int x = BarStart(m_colInfo, col, m_cxBorder, m_cxSplitterGap);
            const int y = BarStart(m_rowInfo, row, m_cyBorder, m_cySplitterGap);
            OnDrawSplitter(&dc, splitIntersection,
                           CRect(x + m_cxBorder, y + m_cyBorder, x + m_cxSplitterGap - m_cxBorder,
                                 y + m_cySplitterGap - m_cyBorder));
        }
    }
}

// --- Hit testing and tracking ---

int CSplitterWnd::HitTest(CPoint pt) const
{
    CRect client;
    GetClientRect(client);
    if (m_colInfo.empty() || !client.PtInRect(pt)) return noHit;
    // The bar after pane i is the whole gap up to the next pane, the pane borders included.
    const auto barAt = [](const std::vector<CRowColInfo>& infos, int at, int border, int gap) {
        for (int i = 0; i + 1 < int(infos.size()); ++i) {
            const int start = BarStart(infos, i, border, gap);
            if (at >= start && at < start + gap) return i;
        }
        return -1;
    };
    const int col = barAt(m_colInfo, pt.x, m_cxBorder, m_cxSplitterGap);
    const int row = barAt(m_rowInfo, pt.y, m_cyBorder, m_cySplitterGap);
    // A crossing lies on both bars, so it has to be tested before either one. An axis has at most
    // 15 bars, which keeps the code ranges apart. Row bar 1 with column bar 2 gives 301 + 15 + 2 =
    // 318.
    if (col >= 0 && row >= 0) return splitterIntersection1 + row * (kMaxPanes - 1) + col;
    if (col >= 0) return hSplitterBar1 + col;
    if (row >= 0) return vSplitterBar1 + row;
    return noHit;
}

int CSplitterWnd::TrackedSize(const std::vector<CRowColInfo>& infos, int i, int delta)
{
    const CRowColInfo& pane = infos[size_t(i)];
    const CRowColInfo& next = infos[size_t(i) + 1];
    // With sizes 100 and 50 and a next minimum of 20, the pane can grow to 130 at most. Its own
    // minimum is applied last and so wins when the two minimums do not fit together.
    const int most = pane.nCurSize + next.nCurSize - std::max(next.nMinSize, 0);
    return std::max(std::min(pane.nCurSize + delta, most), std::max(pane.nMinSize, 0));
}

void CSplitterWnd::ApplyTrackedSize(std::vector<CRowColInfo>& infos, int i, int size)
{
    // Dragging the first of 100, 80 and 102 to 120 gives ideal sizes of 120 and 60, so the third
    // pane still starts at 196. The current sizes stay as they are until the next layout.
    const int delta = size - infos[size_t(i)].nCurSize;
    infos[size_t(i)].nIdealSize = size;
    // The last pane takes the rest anyway; a middle one gives up what its neighbour gained, so that
    // the panes after it stay where they are.
    if (i + 2 < int(infos.size()))
        infos[size_t(i) + 1].nIdealSize = std::max(infos[size_t(i) + 1].nCurSize - delta, 0);
}

void CSplitterWnd::StartTracking(int ht)
{
    if (IsTracking()) return;
    int col = -1;
    int row = -1;
    if (ht >= hSplitterBar1 && ht < hSplitterBar1 + kMaxPanes - 1) {
        col = ht - hSplitterBar1;
    } else if (ht >= vSplitterBar1 && ht < vSplitterBar1 + kMaxPanes - 1) {
        row = ht - vSplitterBar1;
    } else if (ht >= splitterIntersection1 &&
               ht < splitterIntersection1 + (kMaxPanes - 1) * (kMaxPanes - 1)) {
        // Reverses the sum made in HitTest: 318 - 301 = 17 is row 1, column 2.
        row = (ht - splitterIntersection1) / (kMaxPanes - 1);
        col = (ht - splitterIntersection1) % (kMaxPanes - 1);
    }
    // The last column and row have no bar after them. An axis that is not dragged stands at -1 and
    // passes the count check in a grid that has been created.
    if ((col < 0 && row < 0) || col + 1 >= GetColumnCount() || row + 1 >= GetRowCount()) return;
    m_nTrackCol = col;
    m_nTrackRow = row;
    // Starting from the current size puts the line exactly on the bar before the pointer moves.
    if (col >= 0) m_nTrackColSize = m_colInfo[size_t(col)].nCurSize;
    if (row >= 0) m_nTrackRowSize = m_rowInfo[size_t(row)].nCurSize;
    m_pTracker = std::make_unique<CTracker>();
    ShowTrackers();
}

void CSplitterWnd::ShowTrackers()
{
    const std::shared_ptr<CWndRecord> record = FindRecord(m_hWnd);
    if (!record || !record->client || !m_pTracker) return;
    CRect client;
    GetClientRect(client);
    // Rectangles here are in client coordinates; the offset shifts them to those of the widget
    // that holds the bands.
    const QPoint offset = record->ClientOffset();
    const auto show = [&](QPointer<QRubberBand>& band, const CRect& rect) {
        // A band is made at its first showing and only moved after that.
        if (!band) band = new QRubberBand(QRubberBand::Line, record->client);
        band->setGeometry(QRect(rect.left, rect.top, rect.Width(), rect.Height()).translated(offset));
        band->show();
        band->raise();
    };
    if (m_nTrackCol >= 0) {
        // Uses the tracked size in place of the current one, so the line moves while the panes
        // stay put.
        const int left = PaneStart(m_colInfo, m_nTrackCol, m_cxBorder, m_cxSplitterGap) + m_nTrackColSize;
        show(m_pTracker->column, CRect(left, client.top, left + m_cxSplitterGap, client.bottom));
    }
    if (m_nTrackRow >= 0) {
        const int top = PaneStart(m_rowInfo, m_nTrackRow, m_cyBorder, m_cySplitterGap) + m_nTrackRowSize;
        show(m_pTracker->row, CRect(client.left, top, client.right, top + m_cySplitterGap));
    }
}

void CSplitterWnd::TrackTo(CPoint point)
{
    // Measured from the press, not from the previous move. Overshooting a limit therefore does not
    // add up, and a pointer brought back to the press point restores the original size.
    if (m_nTrackCol >= 0) m_nTrackColSize = TrackedSize(m_colInfo, m_nTrackCol, point.x - m_ptLastPress.x);
    if (m_nTrackRow >= 0) m_nTrackRowSize = TrackedSize(m_rowInfo, m_nTrackRow, point.y - m_ptLastPress.y);
}

void CSplitterWnd::StopTracking(BOOL bAccept)
{
    if (!IsTracking()) return;
    m_pTracker.reset();
    if (bAccept) {
        if (m_nTrackCol >= 0) ApplyTrackedSize(m_colInfo, m_nTrackCol, m_nTrackColSize);
        if (m_nTrackRow >= 0) ApplyTrackedSize(m_rowInfo, m_nTrackRow, m_nTrackRowSize);
    }
    // Cleared before the layout, so that code run by RecalcLayout sees no drag in progress.
    m_nTrackCol = -1;
    m_nTrackRow = -1;
    if (bAccept) RecalcLayout();
}

// --- Messages ---

void CSplitterWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    RecalcLayout();
}

void CSplitterWnd::OnDestroy()
{
    // Drops an unfinished drag and its lines without changing any size.
    StopTracking(FALSE);
    CWnd::OnDestroy();
}

void CSplitterWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    // Stored before tracking starts, since TrackTo measures each movement from this point.
    m_ptLastPress = point;
    const int ht = HitTest(point);
    if (ht == noHit) {
        CWnd::OnLButtonDown(nFlags, point);
        return;
    }
    StartTracking(ht);
}

void CSplitterWnd::OnMouseMove(UINT nFlags, CPoint point)
{
    if (IsTracking()) {
        // The release went elsewhere (a window that took the mouse): the drag is over, undecided.
        if (!(nFlags & MK_LBUTTON)) {
            StopTracking(FALSE);
            return;
        }
        TrackTo(point);
        ShowTrackers();
        return;
    }
    if (QWidget* widget = GetQWidget()) {
        // The code ranges ascend from row bars through column bars to crossings, so the tests run
        // from the highest range down.
        const int ht = HitTest(point);
        if (ht >= splitterIntersection1)
            widget->setCursor(Qt::SizeAllCursor);
        else if (ht >= hSplitterBar1)
            widget->setCursor(Qt::SplitHCursor);
        else if (ht >= vSplitterBar1)
            widget->setCursor(Qt::SplitVCursor);
        else
            widget->unsetCursor();
    }
    CWnd::OnMouseMove(nFlags, point);
}

void CSplitterWnd::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (!IsTracking()) {
        CWnd::OnLButtonUp(nFlags, point);
        return;
    }
    // The release may come at a point no move reported, so the sizes are brought up to date before
    // they are accepted.
    TrackTo(point);
    StopTracking(TRUE);
}
