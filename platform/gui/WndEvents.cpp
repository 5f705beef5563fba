// Where Qt's events become window messages: paint, size, mouse, keys, focus, close, context menus,
// timers and posted messages all pass through here on their way to WindowProc.

#include "platform/gui/QtInput.h"
#include "platform/gui/WndRecord.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QWheelEvent>

namespace {

CPropagationMemo g_inputMemo;
// The widget that last lost the focus, for the WM_SETFOCUS of the one that gains it.
QPointer<QWidget> g_lastFocusOut;

HWND HandleOfWidget(QWidget* widget)
{
    CWnd* wnd = CWnd::FromQWidget(widget);
    return wnd ? wnd->m_hWnd : nullptr;
}

LPARAM ClientPointParam(const CWndRecord& record, QWidget* from, const QMouseEvent* mouse)
{
    // Positions the capturing window receives stay inside the ClipCursor rectangle.
    QPoint p = from->mapFromGlobal(ClampToCursorClip(record.hWnd, mouse->globalPosition().toPoint()));
    if (from != record.client && record.client) p = record.client->mapFrom(from, p);
    p -= record.ClientOffset();
    return MAKELPARAM(WORD(short(p.x())), WORD(short(p.y())));
}

bool OnPaintEvent(const std::shared_ptr<CWndRecord>& record, QWidget* widget, QPaintEvent* event)
{
    // Paints do not nest; a repaint asked for inside OnPaint waits for the next one.
    if (record->paintWidget) return false;
    record->paintWidget = widget;
    record->paintRect = event->rect().translated(-record->ClientOffset());
    const bool passOn = DeliverQtEvent(record, WM_PAINT, 0, 0);
    const bool painted = record->painter != nullptr;
    if (record->painter) {
        record->painter->end();
        record->painter.reset();
    }
    record->paintWidget = nullptr;
    record->paintRect = QRect();
    // A window of the program's own still lets its frame draw the border around the client area.
    if (!record->cls) return false;
    return painted || !passOn;
}

bool OnKeyEvent(const std::shared_ptr<CWndRecord>& record, QKeyEvent* event)
{
    const bool press = event->type() == QEvent::KeyPress;
    const bool alt = (event->modifiers() & Qt::AltModifier) != 0;
    const UINT message = press ? (alt ? WM_SYSKEYDOWN : WM_KEYDOWN) : (alt ? WM_SYSKEYUP : WM_KEYUP);
    bool passOn = DeliverQtEvent(record, message, VirtualKeyOf(event), KeyDataOf(event));
    if (!press) return !passOn;
    // Qt's boxes would type Alt+W as "w"; it is a system key, which types nothing.
    if (alt) return !passOn || IsSystemCharacterKey(event);
    // The characters the key types follow its WM_KEYDOWN, as the message loop's translation makes them.
    for (const BYTE ch : CharactersOf(event)) {
        if (!FindRecord(record->hWnd)) return true;
        passOn = DeliverQtEvent(record, WM_CHAR, ch, KeyDataOf(event)) && passOn;
    }
    return !passOn;
}

} // namespace

bool DeliverQtEvent(const std::shared_ptr<CWndRecord>& record, UINT message, WPARAM wParam, LPARAM lParam)
{
    CQtEventFrame frame{message, false, record->qtEvent};
    record->qtEvent = &frame;
    ::SendMessage(record->hWnd, message, wParam, lParam);
    record->qtEvent = frame.previous;
    return frame.passOn;
}

bool CWndEventHelper::eventFilter(QObject* watched, QEvent* event)
{
    const std::shared_ptr<CWndRecord> record = FindRecord(m_hWnd);
    if (!record || record->destroying || !watched->isWidgetType()) return false;
    QWidget* widget = static_cast<QWidget*>(watched);
    const bool onClient = widget == record->client;
    const bool onWidget = widget == record->widget;

    switch (event->type()) {
    case QEvent::Paint:
        return onClient && OnPaintEvent(record, widget, static_cast<QPaintEvent*>(event));

    case QEvent::Resize:
        if (onClient) {
            const QSize size = record->ClientSize();
            UINT type = SIZE_RESTORED;
            if (record->widget->isWindow())
                type = record->widget->isMinimized()   ? SIZE_MINIMIZED
                       : record->widget->isMaximized() ? SIZE_MAXIMIZED
                                                       : SIZE_RESTORED;
            ::SendMessage(m_hWnd, WM_SIZE, type, MAKELPARAM(WORD(size.width()), WORD(size.height())));
        }
        return false;

    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
        if (!onClient || IsPropagation(g_inputMemo, event, watched)) return false;
        auto* mouse = static_cast<QMouseEvent*>(event);
        const UINT message = MouseMessageOf(mouse);
        if (!message) return false;
        if (message == WM_MOUSEMOVE) {
            SendSetCursor(*record);
            if (!FindRecord(m_hWnd)) return true;
        }
        return !DeliverQtEvent(record, message, MouseKeyFlagsOf(mouse),
                               ClientPointParam(*record, widget, mouse));
    }

    case QEvent::Wheel: {
        if (!onClient || IsPropagation(g_inputMemo, event, watched)) return false;
        auto* wheel = static_cast<QWheelEvent*>(event);
        const QPoint global = wheel->globalPosition().toPoint();
        return !DeliverQtEvent(record, WM_MOUSEWHEEL,
                               MAKEWPARAM(WORD(MouseKeyFlagsOf(wheel)), WORD(short(wheel->angleDelta().y()))),
                               MAKELPARAM(WORD(short(global.x())), WORD(short(global.y()))));
    }

    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (IsPropagation(g_inputMemo, event, watched)) return false;
        return OnKeyEvent(record, static_cast<QKeyEvent*>(event));

    case QEvent::FocusIn:
    case QEvent::FocusOut: {
        auto* focus = static_cast<QFocusEvent*>(event);
        // A pop-up (a combo box's list) taking the keyboard for a while is no change of focus.
        if (!onWidget || focus->reason() == Qt::PopupFocusReason) return false;
        if (event->type() == QEvent::FocusOut) {
            g_lastFocusOut = widget;
            ::SendMessage(m_hWnd, WM_KILLFOCUS, WPARAM(HandleOfWidget(QApplication::focusWidget())));
        } else {
            ::SendMessage(m_hWnd, WM_SETFOCUS, WPARAM(HandleOfWidget(g_lastFocusOut)));
        }
        return false;
    }

    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate: {
        if (!onWidget || !widget->isWindow()) return false;
        // Differs from Windows: Qt does not say which window is activated in turn; lParam is null.
        const UINT state = event->type() == QEvent::WindowActivate ? WA_ACTIVE : WA_INACTIVE;
        ::SendMessage(m_hWnd, WM_ACTIVATE, MAKEWPARAM(WORD(state), WORD(widget->isMinimized())), 0);
        return false;
    }

    case QEvent::Close:
        if (!onWidget) return false;
        // The window decides: by default WM_CLOSE destroys it.
        event->ignore();
        ::SendMessage(m_hWnd, WM_CLOSE);
        return true;

    case QEvent::ContextMenu: {
        if (!onClient && !onWidget) return false;
        auto* menu = static_cast<QContextMenuEvent*>(event);
        const LPARAM where =
            menu->reason() == QContextMenuEvent::Keyboard
                ? MAKELPARAM(0xFFFF, 0xFFFF)
                : MAKELPARAM(WORD(short(menu->globalPos().x())), WORD(short(menu->globalPos().y())));
        return !DeliverQtEvent(record, WM_CONTEXTMENU, WPARAM(m_hWnd), where);
    }

    default:
        return false;
    }
}

bool CWndEventHelper::event(QEvent* event)
{
    if (event->type() != PostedMessageEventType()) return QObject::event(event);
    const auto* posted = static_cast<const CPostedMessageEvent*>(event);
    if (!FindRecord(m_hWnd)) return true;
    MSG msg{m_hWnd,
            posted->m_message,
            posted->m_wParam,
            posted->m_lParam,
            DWORD(QDateTime::currentMSecsSinceEpoch()),
            {0, 0}};
    if (!PreTranslatePumpedMessage(msg))
        ::SendMessage(m_hWnd, posted->m_message, posted->m_wParam, posted->m_lParam);
    return true;
}

void CWndEventHelper::timerEvent(QTimerEvent* event)
{
    const std::shared_ptr<CWndRecord> record = FindRecord(m_hWnd);
    if (!record) return;
    for (const auto& [id, timer] : record->timers) {
        if (timer.qtTimerId != event->timerId()) continue;
        const UINT_PTR idEvent = id;
        const TIMERPROC proc = timer.proc;
        const DWORD now = DWORD(QDateTime::currentMSecsSinceEpoch());
        MSG msg{m_hWnd, WM_TIMER, idEvent, LPARAM(proc), now, {0, 0}};
        if (PreTranslatePumpedMessage(msg)) return;
        if (proc)
            proc(m_hWnd, WM_TIMER, idEvent, now);
        else
            ::SendMessage(m_hWnd, WM_TIMER, idEvent, 0);
        return;
    }
}
