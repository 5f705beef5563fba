#pragma once
// CStatusBarCtrl: the status bar control a window places itself. Its parts are given by their right
// edges (-1 reaches the right end); in simple mode it shows one text across the whole bar instead,
// keeping the parts' texts for when it leaves that mode. It is as high as a line of its font with its
// margins, or its minimum height when that is more. Drawn through CDC in the system colours.

#include "platform/gui/Wnd.h"

#include <vector>

class CDC;

// SetText types.
inline constexpr int SBT_NOBORDERS = 0x0100;
inline constexpr int SBT_POPOUT = 0x0200;
// The part that stands for the whole bar in simple mode.
inline constexpr int SB_SIMPLEID = 0xFF;

class CStatusBarCtrl : public CWnd
{
    DECLARE_DYNAMIC(CStatusBarCtrl)
public:
    CStatusBarCtrl() = default;

    // A child along the bottom of the parent's client area, at the bar's own height (rect is not used,
    // as for the control it stands for). One part at first.
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // Parts ending at these right edges; FALSE for a count outside 1 to 256 or no edges.
    BOOL SetParts(int nParts, const int* pRightEdges);
    // The number of parts; the first nParts right edges are copied when pRightEdges is given.
    int GetParts(int nParts, int* pRightEdges) const;
    void SetSimple(BOOL bSimple = TRUE);
    BOOL IsSimple() const { return m_bSimple; }
    // The text of a part, or of the simple bar with SB_SIMPLEID; FALSE for no such part.
    BOOL SetText(LPCTSTR lpszText, int nPane, int nType);
    CString GetText(int nPane, int* pType = nullptr) const;
    // The part's rectangle in client coordinates (the whole bar for SB_SIMPLEID); FALSE for no such part.
    BOOL GetRect(int nPane, LPRECT lpRect) const;
    // The least height of the bar, borders included.
    void SetMinHeight(int nMin);
    // The height the bar takes.
    int GetBarHeight() const;

protected:
    // It lies along the parent's bottom, whatever the rectangle: the window's general Create would not
    // put it there.
    using CWnd::Create;

    void OnPaint() override;

private:
    struct CPart
    {
        int nRight = -1;
        CString strText;
        int nType = 0;
    };

    bool IsPart(int nPane) const { return nPane >= 0 && nPane < int(m_parts.size()); }
    CRect PartRect(int nPane) const;
    void DrawPart(CDC& dc, CRect rect, const CString& text, int nType) const;

    std::vector<CPart> m_parts{CPart{}};
    BOOL m_bSimple = FALSE;
    CString m_strSimpleText;
    int m_nSimpleType = 0;
    int m_nMinHeight = 0;
};
