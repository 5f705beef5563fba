#include "ui/dialogs/WndSubclasser.h"

#include "platform/gui/Wnd.h"

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <map>

IMPLEMENT_DYNCREATE(CWndSubclasser, CObject)

namespace {

// The window's widget events that stand for messages the hooks see.
class CHookEventFilter : public QObject
{
public:
    explicit CHookEventFilter(HWND hWnd) : m_hWnd(hWnd) {}
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    HWND m_hWnd;
};

struct CWindowHooks
{
    CWndSubclasser* newest = nullptr;
    QPointer<QWidget> widget;
    CHookEventFilter* filter = nullptr;
};

// Window to its hooks; process-wide, used on the user-interface thread only.
std::map<HWND, CWindowHooks>& Registry()
{
    static std::map<HWND, CWindowHooks> registry;
    return registry;
}

// The message being handled by the hooks, for Default, and whether it came from a Qt event (then
// the window's own procedure is the event going on to the widget).
struct CHookFrame
{
    HWND hWnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    bool fromEvent;
    bool passedOn;
    CHookFrame* previous;
};
CHookFrame* g_frame = nullptr;

LRESULT RunChain(CWndSubclasser* newest, HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam,
                 bool fromEvent, bool* passedOn)
{
    CHookFrame frame{hWnd, message, wParam, lParam, fromEvent, false, g_frame};
    g_frame = &frame;
    const LRESULT result = newest->WindowProc(message, wParam, lParam);
    g_frame = frame.previous;
    if (passedOn) *passedOn = frame.passedOn;
    return result;
}

bool CHookEventFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::FocusIn) return false;
    CWndSubclasser* newest = CWndSubclasser::FindHook(m_hWnd);
    if (!newest) return false;
    bool passedOn = false;
    RunChain(newest, m_hWnd, WM_SETFOCUS, 0, 0, true, &passedOn);
    // A hook that answered the message itself keeps the event from the window.
    return !passedOn;
}

void Add(CWndSubclasser* hook, HWND hWnd)
{
    CWindowHooks& hooks = Registry()[hWnd];
    hook->m_pNext = hooks.newest;
    hooks.newest = hook;
    if (hooks.filter) return;
    // The first hook of the window: its events start going through the hooks.
    CWnd* wnd = CWnd::FromHandle(hWnd);
    QWidget* widget = wnd ? wnd->GetQWidget() : nullptr;
    if (!widget) return;
    hooks.widget = widget;
    hooks.filter = new CHookEventFilter(hWnd);
    hooks.filter->setParent(widget);
    widget->installEventFilter(hooks.filter);
    // The window's widget goes some time after the window: its hooks go with the window's handle.
    QObject::connect(widget, &QObject::destroyed, [hWnd] { CWndSubclasser::UnhookAll(hWnd); });
}

void Remove(CWndSubclasser* hook)
{
    auto& registry = Registry();
    const auto it = registry.find(hook->m_hWnd);
    if (it == registry.end()) return;
    CWindowHooks& hooks = it->second;
    if (hooks.newest == hook) {
        hooks.newest = hook->m_pNext;
    } else {
        for (CWndSubclasser* h = hooks.newest; h; h = h->m_pNext) {
            if (h->m_pNext == hook) {
                h->m_pNext = hook->m_pNext;
                break;
            }
        }
    }
    hook->m_pNext = nullptr;
    if (!hooks.newest) {
        // The last hook: the window is left as it was before the first.
        if (hooks.widget && hooks.filter) {
            hooks.widget->removeEventFilter(hooks.filter);
            hooks.filter->deleteLater();
        }
        registry.erase(it);
    }
}

} // namespace

CWndSubclasser::~CWndSubclasser()
{
    HookWindow(nullptr);
}

BOOL CWndSubclasser::HookWindow(HWND hWnd)
{
    if (m_hWnd) {
        Remove(this);
        m_hWnd = nullptr;
    }
    if (hWnd) {
        m_hWnd = hWnd;
        Add(this, hWnd);
    }
    return TRUE;
}

BOOL CWndSubclasser::Attach(CWnd* pWnd)
{
    return HookWindow(pWnd ? pWnd->m_hWnd : nullptr);
}

LRESULT CWndSubclasser::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_pNext) return m_pNext->WindowProc(message, wParam, lParam);
    // The window's own procedure: for a Qt event, the event going on to the widget.
    if (g_frame && g_frame->fromEvent && g_frame->hWnd == m_hWnd && g_frame->message == message) {
        g_frame->passedOn = true;
        return 0;
    }
    return m_hWnd && ::IsWindow(m_hWnd) ? ::SendMessage(m_hWnd, message, wParam, lParam) : 0;
}

LRESULT CWndSubclasser::Default()
{
    if (!g_frame) return 0;
    // Passed on, not through this hook's own WindowProc: a hook that calls Default from its handler
    // would otherwise handle the message again without end.
    return CWndSubclasser::WindowProc(g_frame->message, g_frame->wParam, g_frame->lParam);
}

LRESULT CWndSubclasser::CallHooks(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWndSubclasser* newest = FindHook(hWnd);
    if (!newest) return ::IsWindow(hWnd) ? ::SendMessage(hWnd, message, wParam, lParam) : 0;
    return RunChain(newest, hWnd, message, wParam, lParam, false, nullptr);
}

CWndSubclasser* CWndSubclasser::FindHook(HWND hWnd)
{
    auto& registry = Registry();
    const auto it = registry.find(hWnd);
    if (it == registry.end()) return nullptr;
    if (!::IsWindow(hWnd)) {
        // The window is gone and its widget not yet: nothing of it is hooked any more.
        UnhookAll(hWnd);
        return nullptr;
    }
    return it->second.newest;
}

void CWndSubclasser::UnhookAll(HWND hWnd)
{
    auto& registry = Registry();
    for (auto it = registry.find(hWnd); it != registry.end(); it = registry.find(hWnd)) {
        CWndSubclasser* newest = it->second.newest;
        if (!newest) {
            registry.erase(it);
            break;
        }
        newest->HookWindow(nullptr);
    }
}
