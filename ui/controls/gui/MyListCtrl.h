#pragma once
// CMyListCtrl: the program's list view in report form. Column widths fit their contents or headings
// (also on a double click of a header divider), the header's height follows its font, redraw
// suspension nests, an owner-drawn list's rows are as high as its font's text, and its items can be
// dragged. CMyHeaderCtrl is the list's own header object: it passes the header's layout and
// its divider events on to the list.

#include "platform/gui/HeaderCtrl.h"
#include "platform/gui/ListCtrl.h"
#include "ui/dialogs/DragDropSupport.h"

#include <memory>

class CMyListCtrl;

// The list's drag and drop: the list's own data operations say what a drag carries and what a drop
// takes.
class CListDragDrop : public CDragDropSupport
{
public:
    explicit CListDragDrop(CMyListCtrl* pList) : m_pList(pList) {}

    BOOL HasData() override;
    BOOL FillDataSource(COleDataSource* pDataSource) override;
    BOOL CanTakeData(COleDataObject* pDataObject) override;
    BOOL TakeData(COleDataObject* pDataObject) override;

private:
    CMyListCtrl* m_pList;
};

class CMyHeaderCtrl : public CHeaderCtrl
{
    DECLARE_DYNAMIC(CMyHeaderCtrl)
public:
    // Posted to itself at the end of a divider drag, with HDN_ENDTRACK as wParam: the list repaints
    // only once the header has finished its own tracking.
    static constexpr UINT kEndTrackMessage = WM_USER + 13;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    CMyListCtrl* GetList() const;
};

class CMyListCtrl : public CListCtrl
{
    DECLARE_DYNCREATE(CMyListCtrl)
public:
    // The narrowest column a divider double click leaves.
    static constexpr int kDividerMinWidth = 10;

    CMyListCtrl();
    ~CMyListCtrl() override;

    // FALSE suspends drawing, TRUE resumes it; calls nest, and the list and its header repaint when
    // the last suspension ends.
    void SetRedraw(BOOL bRedraw = TRUE);
    // The column's width, -1 when there is no such column.
    int GetColumnWidth(int nCol) const;
    CMyHeaderCtrl* GetMyHeader() const { return m_pHeader.get(); }

    // Fits column nFirst, or every column when nFirst < 0, to the widest of its contents, its heading
    // and nMinWidth.
    virtual void AutoSizeColumns(int nFirst = -1, int nMinWidth = 0);
    virtual int GetContentWidth(int nCol);
    virtual int GetHeadingWidth(int nCol);
    virtual void OnHeaderLayout(HDLAYOUT* pLayout);
    virtual void OnHeaderEndTrack();
    virtual BOOL CanAutoSizeColumn(int nCol);
    // Makes the list view ask for its item height again.
    virtual void RecalcItemHeight();

    // What a drag of the selected items carries, and the drops the list takes; by default none.
    virtual BOOL FillDragData(COleDataSource*) { return FALSE; }
    virtual BOOL CanTakeDropData(COleDataObject*) { return FALSE; }
    virtual BOOL TakeDropData(COleDataObject*) { return FALSE; }

    CListDragDrop m_dragDrop{this};
    int m_nRedrawLock = 0;
    // The row height an owner-drawn list gives; 0 or less until computed from the font.
    int m_nItemHeight = 0;
    BOOL m_bAutoItemHeight = TRUE;
    // The header font's text height; 0 or less until the next layout computes it.
    int m_nHeaderHeight = 0;
    BOOL m_bAutoSizeOnDividerDblClick = TRUE;
    BOOL m_bAutoDelete = FALSE;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    void PreSubclassWindow() override;
    void PostNcDestroy() override;

private:
    // Has the owner redraw the focused row, whose focus and selection look changes with the focus.
    void InvalidateFocusedRow();

    // Puts the header object on the list view's header window, once.
    void AttachHeader();

    std::unique_ptr<CMyHeaderCtrl> m_pHeader;
};
