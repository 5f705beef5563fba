#pragma once
// CStatic: labels, frames and filled rectangles. A label's "&" marks a mnemonic (unless SS_NOPREFIX):
// the letter is underlined and Alt with it moves the focus to the next tab stop after the label. Only
// with SS_NOTIFY does a static take clicks (STN_CLICKED, STN_DBLCLK), otherwise they go through
// it to the window below.

#include "platform/gui/Wnd.h"

class CStatic : public CWnd
{
    DECLARE_DYNAMIC(CStatic)
public:
    using CWnd::Create;
    BOOL Create(LPCTSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID = 0xFFFF);
};
