// Window hooks: several on one window, newest first, removed in any order, gone with the window; the
// palette hook's answers on a display without palettes.

#include "tests/support/ModalDialogs.h"

#include "ui/dialogs/PaletteHook.h"
#include "ui/dialogs/WndSubclasser.h"

#include "platform/gui/Wnd.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

constexpr UINT WM_TEST = WM_USER + 300;

// Notes each message it sees, then passes it on (or answers it itself when told to).
class CNotingHook : public CWndSubclasser
{
public:
    CNotingHook(std::string& log, char mark, bool swallow = false)
        : m_log(log), m_mark(mark), m_swallow(swallow)
    {
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The mark is added before the message is passed on, so the order of the marks is the
        // order in which the hooks were called. Other messages are left out, since a window gets
        // many that the tests do not send.
        if (message == WM_TEST || message == WM_SETFOCUS) m_log += m_mark;
        // Returning without the base class's WindowProc ends the chain here: neither older hooks
        // nor the window see the message.
        if (m_swallow && message == WM_TEST) return 42;
        return CWndSubclasser::WindowProc(message, wParam, lParam);
    }

private:
    // Held by reference, so the string must outlive the hook; the tests declare it first.
    std::string& m_log;
    char m_mark;
    bool m_swallow;
};

// A window of the program's own that notes the test message and answers queries of palettes.
class CNotingWnd : public CWnd
{
public:
    std::string* log = nullptr;
    // What the window returns for WM_QUERYNEWPALETTE; 0 says that it realised no palette.
    LRESULT answer = 0;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_TEST && log) *log += 'W';
        if (message == WM_QUERYNEWPALETTE) return answer;
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

std::unique_ptr<CNotingWnd> MakeWindow(std::string* log)
{
    auto wnd = std::make_unique<CNotingWnd>();
    wnd->log = log;
    wnd->CreateEx(0, "PellidorHookTest", "Hooked", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr);
    return wnd;
}

} // namespace

TEST(WndSubclasser, HooksSeeMessagesNewestFirstAndCanBeRemovedInAnyOrder)
{
    std::string log;
    std::unique_ptr<CNotingWnd> wnd = MakeWindow(&log);
    CNotingHook older(log, 'o'), newer(log, 'n');
    older.HookWindow(wnd->m_hWnd);
    newer.HookWindow(wnd->m_hWnd);
    EXPECT_EQ(CWndSubclasser::FindHook(wnd->m_hWnd), &newer);
    // The newer hook writes 'n' and passes the message on, the older one writes 'o', and the
    // window itself comes last with 'W'.
    CWndSubclasser::CallHooks(wnd->m_hWnd, WM_TEST, 0, 0);
    EXPECT_EQ(log, "noW");

    log.clear();
    // A null handle takes the hook off its window. The older hook is the end of the chain, so the
    // newer one must be left with no next hook, which m_pNext shows below.
    older.HookWindow(nullptr);
    CWndSubclasser::CallHooks(wnd->m_hWnd, WM_TEST, 0, 0);
    EXPECT_EQ(log, "nW");
    EXPECT_EQ(newer.m_pNext, nullptr);

    // Without hooks the window handles its messages itself again.
    log.clear();
    newer.HookWindow(nullptr);
    EXPECT_EQ(CWndSubclasser::FindHook(wnd->m_hWnd), nullptr);
    CWndSubclasser::CallHooks(wnd->m_hWnd, WM_TEST, 0, 0);
    EXPECT_EQ(log, "W");

    // A hook that answers itself keeps the message from the window.
    log.clear();
    CNotingHook swallowing(log, 's', true);
    swallowing.Attach(wnd.get());
    EXPECT_EQ(CWndSubclasser::CallHooks(wnd->m_hWnd, WM_TEST, 0, 0), 42);
    EXPECT_EQ(log, "s");
    wnd->DestroyWindow();
}

TEST(WndSubclasser, FocusArrivingGoesThroughTheHooksAndStillReachesTheWindow)
{
    std::string log;
    std::unique_ptr<CNotingWnd> wnd = MakeWindow(&log);
    CNotingHook hook(log, 'f');
    hook.Attach(wnd.get());
    wnd->ShowWindow(SW_SHOW);
    QWidget* widget = wnd->GetQWidget();
    widget->activateWindow();
    wnd->SetFocus();
    // The focus message may come only once events are handled, so the loop runs until the mark is
    // there or the time limit of 1000 is up.
    PumpUntil([&] { return log.find('f') != std::string::npos; }, 1000);
    EXPECT_NE(log.find('f'), std::string::npos);
    // The hook passes the message on, so the Qt widget must end up with the focus as if no hook
    // were there.
    EXPECT_TRUE(widget->hasFocus());
    wnd->DestroyWindow();
}

TEST(WndSubclasser, DestroyedWindowLeavesNoHooks)
{
    std::string log;
    std::unique_ptr<CNotingWnd> wnd = MakeWindow(&log);
    // Copied beforehand, because the lookup below needs the handle after the window is gone.
    const HWND hWnd = wnd->m_hWnd;
    CNotingHook first(log, '1'), second(log, '2');
    first.HookWindow(hWnd);
    second.HookWindow(hWnd);
    wnd->DestroyWindow();
    // Handles the events still waiting, so that anything put off by the destruction is done before
    // the checks.
    PumpPending();
    EXPECT_EQ(CWndSubclasser::FindHook(hWnd), nullptr);
    EXPECT_FALSE(first.IsHooked());
    EXPECT_FALSE(second.IsHooked());
}

TEST(PaletteHook, WindowWithoutAPaletteAsksItsChildren)
{
    std::unique_ptr<CNotingWnd> parent = MakeWindow(nullptr);
    CNotingWnd quiet, realising;
    quiet.CreateEx(0, "PellidorHookTest", "", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, parent->m_hWnd, nullptr);
    realising.CreateEx(0, "PellidorHookTest", "", WS_CHILD | WS_VISIBLE, 10, 0, 10, 10, parent->m_hWnd,
                       nullptr);
    CPaletteHook hook;
    hook.Attach(parent.get());
    // The hooked window has no palette of its own, which the hook answers with -1 rather than with
    // a count of colours.
    EXPECT_EQ(hook.RealizePalette(TRUE), -1);
    // Both children still answer 0, so the query comes back FALSE. Once one child answers TRUE the
    // result is TRUE, and it can only come from that child, since the parent's own answer stays 0.
    EXPECT_EQ(CWndSubclasser::CallHooks(parent->m_hWnd, WM_QUERYNEWPALETTE, 0, 0), FALSE);
    realising.answer = TRUE;
    EXPECT_EQ(CWndSubclasser::CallHooks(parent->m_hWnd, WM_QUERYNEWPALETTE, 0, 0), TRUE);
    parent->DestroyWindow();
}
