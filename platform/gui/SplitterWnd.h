#pragma once
// CSplitterWnd: a window split into a fixed grid of panes (a static splitter) that the user resizes by
// dragging the bars between them. The owner makes each pane as a child of the splitter with the id
// IdFromRowCol(row, col); the splitter places the panes, draws the borders around them and the bars
// between them through OnDrawSplitter, and changes a column's or row's size when a bar is dropped.
//
// Sizes are those of the pane windows: a column's ideal width is what its panes get when there is
// room; the last column (row) takes what the others leave. Between two panes lies a gap of
// m_cxSplitterGap (m_cySplitterGap) pixels, the two pane borders and the bar; the outer edge of the
// splitter is one pane border wide.

#include "platform/gui/FrameWnd.h"
#include "platform/gui/Wnd.h"

#include <memory>
#include <vector>

class CDC;

class CSplitterWnd : public CWnd
{
    DECLARE_DYNAMIC(CSplitterWnd)
public:
    CSplitterWnd();
    ~CSplitterWnd() override;

    // A static splitter has at most this many rows and columns: the pane ids hold the column in
    // four bits.
    static constexpr int kMaxPanes = 16;

    // Makes the splitter as a child of pParentWnd with nRows by nCols panes (1 to kMaxPanes each),
    // every row and column at ideal and minimum size 0 until SetRowInfo/SetColumnInfo say otherwise.
    // FALSE for a bad count, a missing parent or a splitter that already has a window.
    virtual BOOL CreateStatic(CWnd* pParentWnd, int nRows, int nCols, DWORD dwStyle = WS_CHILD | WS_VISIBLE,
                              UINT nID = AFX_IDW_PANE_FIRST);

    int GetRowCount() const { return int(m_rowInfo.size()); }
    int GetColumnCount() const { return int(m_colInfo.size()); }

    // The id of the pane at row and column.
    static int IdFromRowCol(int row, int col) { return int(AFX_IDW_PANE_FIRST) + row * 16 + col; }
    // The pane window at row and column; null when there is none (or the place is outside the grid).
    CWnd* GetPane(int row, int col) const;
    // TRUE when pWnd is one of the panes; its row and column go to pRow and pCol when given.
    BOOL IsChildPane(const CWnd* pWnd, int* pRow = nullptr, int* pCol = nullptr) const;

    // Current size as last laid out, and minimum size (below which no drag takes it). Both 0 outside
    // the grid.
    void GetRowInfo(int row, int& cyCur, int& cyMin) const;
    void GetColumnInfo(int col, int& cxCur, int& cxMin) const;
    // Ideal and minimum size; they take effect at the next RecalcLayout. Ignored outside the grid.
    void SetRowInfo(int row, int cyIdeal, int cyMin);
    void SetColumnInfo(int col, int cxIdeal, int cxMin);

    // Sizes the rows and columns to the client area, moves the panes and redraws the splitter.
    virtual void RecalcLayout();

    // The pane the user works in: the active view of the frame the splitter lies in, when that is one
    // of its panes (its row and column go to pRow and pCol); else null.
    virtual CWnd* GetActivePane(int* pRow = nullptr, int* pCol = nullptr);
    // Makes pWnd, or the pane at row and column when pWnd is null, the frame's active view and gives
    // it the keyboard focus.
    virtual void SetActivePane(int row, int col, CWnd* pWnd = nullptr);

    // The parts of the splitter, each drawn by one call of OnDrawSplitter. A static splitter has no
    // boxes (the handles from which a pane is split further), so splitBox is never drawn here.
    enum ESplitType
    {
        splitBox,
        splitBar,
        splitIntersection,
        splitBorder
    };
    // Draws one part: splitBorder is the sunken frame around a pane (the rectangle is the pane's,
    // grown by the border), the others the face of a bar or of the crossing of two bars.
    virtual void OnDrawSplitter(CDC* pDC, ESplitType nType, const CRect& rect);

protected:
    // What a point of the splitter's client area lies on. hSplitterBar1 + col is the bar right of
    // column col (dragged sideways), vSplitterBar1 + row the bar below row row (dragged up and down),
    // splitterIntersection1 + row * 15 + col the crossing of those two.
    enum HitTestValue
    {
        noHit = 0,
        vSplitterBar1 = 101,
        hSplitterBar1 = 201,
        splitterIntersection1 = 301
    };
    int HitTest(CPoint pt) const;

    // Begins dragging the bar (or crossing) of the hit code from the point of the last button press:
    // a line shows where the bar would go until the button is released.
    virtual void StartTracking(int ht);
    // Ends the drag; when accepted, the dragged column (row) gets the size the line shows and the next
    // one gives up as much, and the splitter is laid out again.
    virtual void StopTracking(BOOL bAccept);
    BOOL IsTracking() const { return m_nTrackCol >= 0 || m_nTrackRow >= 0; }

    void OnPaint() override;
    void OnSize(UINT nType, int cx, int cy) override;
    void OnDestroy() override;
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnMouseMove(UINT nFlags, CPoint point) override;
    void OnLButtonUp(UINT nFlags, CPoint point) override;

    DECLARE_MESSAGE_MAP()

    // The sunken border around each pane and the distance between two neighbouring panes.
    int m_cxBorder = 2;
    int m_cyBorder = 2;
    int m_cxSplitterGap = 7;
    int m_cySplitterGap = 7;

private:
    struct CRowColInfo
    {
        int nMinSize = 0;
        int nIdealSize = 0;
        int nCurSize = 0;
    };
    // The lines shown while a bar is dragged.
    struct CTracker;

    // Gives each pane of the axis but the last its ideal size as far as there is room (leaving the
    // gaps of the later panes), the last one the rest.
    static void LayOutAxis(std::vector<CRowColInfo>& infos, int total, int border, int gap);
    // Where pane i of the axis begins, and where the gap after it begins, from the current sizes.
    static int PaneStart(const std::vector<CRowColInfo>& infos, int i, int border, int gap);
    static int BarStart(const std::vector<CRowColInfo>& infos, int i, int border, int gap);
    // The size the pane before the dragged bar gets when the pointer has moved by delta: no smaller
    // than its own minimum, and leaving the next pane its minimum where possible.
    static int TrackedSize(const std::vector<CRowColInfo>& infos, int i, int delta);
    static void ApplyTrackedSize(std::vector<CRowColInfo>& infos, int i, int size);
    CRect PaneRect(int row, int col) const;
    // The sizes the drag has reached with the pointer at point.
    void TrackTo(CPoint point);
    // The tracking lines for the sizes being dragged to.
    void ShowTrackers();

    std::vector<CRowColInfo> m_rowInfo;
    std::vector<CRowColInfo> m_colInfo;

    // The bar being dragged (-1 for none in that direction), where the drag began and the sizes it
    // has reached.
    int m_nTrackCol = -1;
    int m_nTrackRow = -1;
    CPoint m_ptLastPress;
    int m_nTrackColSize = 0;
    int m_nTrackRowSize = 0;
    std::unique_ptr<CTracker> m_pTracker;
};
