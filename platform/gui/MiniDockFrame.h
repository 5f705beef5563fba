#pragma once
// CMiniDockFrameWnd: the small window a floating control bar stands in, owned by the bar's frame: a
// caption strip above the bar, by which the user drags the window about; let go near a side of the
// frame, the bar docks there again. The window deletes itself when it is destroyed.

#include "platform/gui/Wnd.h"

class CControlBar;
class CDockSite;

class CMiniDockFrameWnd : public CWnd
{
public:
    static constexpr int kCaptionHeight = 14;

    CMiniDockFrameWnd(CDockSite& site, CControlBar& bar) : m_site(site), m_bar(bar) {}

    // Makes the window, owned by `owner`, with its top left at the screen point, and moves the bar into
    // it below the caption.
    BOOL Create(CWnd* owner, CPoint screenTopLeft);
    // Sizes the window to hold the bar lying across.
    void FitToBar();
    CControlBar& GetBar() const { return m_bar; }

protected:
    // A pop-up around its bar: the window's general Create makes a child.
    using CWnd::Create;

    void OnPaint() override;
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnMouseMove(UINT nFlags, CPoint point) override;
    void OnLButtonUp(UINT nFlags, CPoint point) override;
    void OnDestroy() override;
    void PostNcDestroy() override;

private:
    CRect GetCaptionRect() const;

    CDockSite& m_site;
    CControlBar& m_bar;
    // The point of the window the caption was pressed at, while it is dragged.
    BOOL m_bDragging = FALSE;
    CPoint m_grab;
};
