#pragma once
// CWindowPlacementRecord: a window's remembered position. Mode 1 keeps only the top-left corner
// ("TopLeft" = "x y"); other modes keep the normal rectangle ("Rect" = "left top right bottom") and
// whether the window was minimised ("Iconized") or maximised ("Maximized").

#include "platform/base/Geometry.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"

class CRegistryKey;
class CWnd;

class CWindowPlacementRecord
{
public:
    CWindowPlacementRecord();

    // The rectangle a record falls back to when none can be read; set once at start-up.
    static void SetDefaultRect(const RECT& rect);
    static CRect GetDefaultRectOfProcess();

    // The window's rectangle (mode 1), or its normal rectangle and state. FALSE without a window.
    BOOL Capture(CWnd* pWnd, int nMode);
    BOOL Write(const CRegistryKey& key, int nMode) const;
    // Mode 1: the corner, or -1, -1 when "TopLeft" does not hold two numbers. Other modes: "Rect",
    // or the default rectangle when it does not hold four numbers, then the flags when present.
    void Read(const CRegistryKey& key, int nMode);
    // Mode 1: the window moves to the corner keeping its size, or is centred for -1, -1. Other
    // modes: the whole placement.
    void Apply(CWnd* pWnd, int nMode) const;

    // The stored texts of the corner and of the rectangle, and their reading; FALSE (nothing changed)
    // when the text does not hold that many numbers.
    static CString FormatTopLeft(const POINT& point);
    static CString FormatRect(const RECT& rect);
    static BOOL ParseTopLeft(LPCTSTR lpszText, POINT& point);
    static BOOL ParseRect(LPCTSTR lpszText, RECT& rect);

    CRect m_rcDefault;
    int m_nShowCmd = 1;
    CRect m_rect;
    BOOL m_bIconized = FALSE;
    BOOL m_bMaximized = FALSE;
};
