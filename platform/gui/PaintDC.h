#pragma once
// The DCs of a window: CPaintDC inside OnPaint draws through the paint in progress; CClientDC measures as
// the screen. Qt lets a widget be drawn on only while it paints, so a CClientDC made outside OnPaint
// draws nowhere: code that shows something at once invalidates the window and draws in OnPaint.

#include "platform/gui/DC.h"

class CWnd;

struct PAINTSTRUCT
{
    HDC hdc;
    BOOL fErase;
    RECT rcPaint;
    BOOL fRestore;
    BOOL fIncUpdate;
    BYTE rgbReserved[32];
};
typedef PAINTSTRUCT* LPPAINTSTRUCT;

class CPaintDC : public CDC
{
public:
    // Outside OnPaint it is a CClientDC's kind: it measures and draws nowhere.
    explicit CPaintDC(CWnd* wnd);

    PAINTSTRUCT m_ps{};
};

class CClientDC : public CDC
{
public:
    // Inside the window's OnPaint it draws through the paint in progress.
    explicit CClientDC(CWnd* wnd);
};
