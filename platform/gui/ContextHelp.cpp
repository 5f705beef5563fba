/*
 * Lets the user click a window to ask for help on it. EnterContextHelpMode puts an event filter on
 * the whole application and changes the cursor; a mouse press, Escape or the application's
 * deactivation ends the mode, and a left press also sends WM_HELP to the nearest window around the
 * clicked widget. The filter held by ActiveFilter is the mode's whole state: it is set exactly
 * while the mode is on.
 */
#include "platform/gui/ContextHelp.h"

#include "platform/gui/HelpInfo.h"
#include "platform/gui/Wnd.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include <memory>

namespace {

// The window layer's window of a widget, or of the nearest widget around it that has one.
CWnd* WindowOfWidget(QWidget* widget)
{
    for (; widget; widget = widget->parentWidget()) {
        if (CWnd* wnd = CWnd::FromQWidget(widget); wnd && wnd->m_hWnd) return wnd;
    }
    return nullptr;
}

class CContextHelpFilter : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            QWidget* widget = watched->isWidgetType() ? static_cast<QWidget*>(watched) : nullptr;
            CWnd* clicked = mouse->button() == Qt::LeftButton ? WindowOfWidget(widget) : nullptr;
            const QPoint global = mouse->globalPosition().toPoint();
            // The mode ends before the help is sent, so a handler that opens a window runs with
            // the normal cursor and unfiltered clicks.
            LeaveContextHelpMode();
            if (clicked) SendHelp(clicked, global);
            return true;
        }
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape) return false;
            LeaveContextHelpMode();
            return true;
        case QEvent::ApplicationDeactivate:
            LeaveContextHelpMode();
            return false;
        default:
            return false;
        }
    }

private:
    static void SendHelp(CWnd* clicked, const QPoint& global)
    {
        HELPINFO info{};
        info.cbSize = sizeof(info);
        info.iContextType = HELPINFO_WINDOW;
        info.iCtrlId = clicked->GetDlgCtrlID();
        info.hItemHandle = clicked->m_hWnd;
        info.MousePos = POINT{global.x(), global.y()};
        // The structure lives on this stack frame, so a handler must not keep the pointer.
        clicked->SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
    }
};

std::unique_ptr<CContextHelpFilter>& ActiveFilter()
{
    static std::unique_ptr<CContextHelpFilter> filter;
    return filter;
}

} // namespace

BOOL EnterContextHelpMode()
{
    // Refusing a second entry keeps the override cursors paired with the single restore on
    // leaving.
    if (ActiveFilter() || !qApp) return FALSE;
    ActiveFilter() = std::make_unique<CContextHelpFilter>();
    qApp->installEventFilter(ActiveFilter().get());
    QApplication::setOverrideCursor(Qt::WhatsThisCursor);
    return TRUE;
}

void LeaveContextHelpMode()
{
    if (!ActiveFilter()) return;
    qApp->removeEventFilter(ActiveFilter().get());
    // Deleted later: the filter may be the caller.
    ActiveFilter().release()->deleteLater();
    QApplication::restoreOverrideCursor();
}

BOOL IsInContextHelpMode()
{
    return ActiveFilter() != nullptr;
}
