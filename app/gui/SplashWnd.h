#pragma once
// The splash window of start-up and the About window: the program's picture beside the About text, in
// a window half as wide as the desktop's work area, 500 to 600 pixels. The splash shows once per run,
// over the main window, until five seconds have passed or the user presses a key or a mouse button;
// that press only hides it. About stays until the user closes it.

#include "ui/dialogs/ProgressWnd.h"

class CAboutWnd : public CProgressWnd
{
public:
    CAboutWnd();

    // The window's width on a work area this wide.
    static int WidthForWorkArea(int workAreaWidth);
};

class CSplashWnd : public CAboutWnd
{
public:
    static constexpr UINT_PTR kHideTimer = 1;
    static constexpr UINT kShowMilliseconds = 5000;

    ~CSplashWnd() override;

protected:
    void OnTimer(UINT_PTR nIDEvent) override;
    // The splash is its own: it goes with its window.
    void PostNcDestroy() override;

    DECLARE_MESSAGE_MAP()
};

// Whether start-up wants the splash (not in the installation run, and only once the tutorial is no
// longer offered at each start).
void EnableSplash(BOOL enable);
// Shows the splash when it is wanted and none is shown yet; at most once per run.
void ShowSplash();
// Hides the splash, if one is shown, and repaints the main window at once.
void HideSplash();
BOOL IsSplashShown();
// The splash shown, or null.
CSplashWnd* GetSplashWnd();
// TRUE when the message was a key or mouse-button press that hid the splash and goes no further.
BOOL SplashPreTranslate(const MSG* pMsg);

// Runs the About window until the user closes it.
void RunAboutWindow();
