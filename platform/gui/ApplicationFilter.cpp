#include "platform/gui/WinApp.h"
#include "platform/gui/QtInput.h"
#include "platform/gui/WndRecord.h"

#include <QApplication>
#include <QCursor>
#include <QDateTime>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

namespace {

unsigned long long g_deliveries = 0;

MSG MakeMsg(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    const QPoint cursor = QCursor::pos();
    return MSG{
        hWnd, message, wParam, lParam, DWORD(QDateTime::currentMSecsSinceEpoch()), {cursor.x(), cursor.y()}};
}

// Sees every event of the thread before its receiver does.
class CApplicationFilter : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        ++g_deliveries;
        switch (event->type()) {
        case QEvent::ApplicationDeactivate:
            // Another application takes the mouse: the capturing window hears WM_CANCELMODE.
            CancelCapture();
            return false;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
            break;
        default:
            return false;
        }
        if (!watched->isWidgetType() || IsPropagation(m_memo, event, watched)) return false;
        QWidget* widget = static_cast<QWidget*>(watched);
        CWnd* wnd = CWnd::FromQWidget(widget);
        // A window of Qt's own (a file chooser, a colour chooser, a pop-up list) takes its keys and
        // clicks itself: seen as the window's it stands over, they would reach that window's frame, whose
        // keys (Ctrl+A going to another list) would act behind it, even hide and disable what it
        // stands on.
        const QWidget* wndWidget = wnd ? wnd->GetQWidget() : nullptr;
        if (!wndWidget || wndWidget->window() != widget->window()) return false;
        const HWND hWnd = wnd->m_hWnd;

        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
            const auto* key = static_cast<const QKeyEvent*>(event);
            const bool alt = (key->modifiers() & Qt::AltModifier) != 0;
            const UINT message = event->type() == QEvent::KeyPress ? (alt ? WM_SYSKEYDOWN : WM_KEYDOWN)
                                                                   : (alt ? WM_SYSKEYUP : WM_KEYUP);
            MSG msg = MakeMsg(hWnd, message, VirtualKeyOf(key), KeyDataOf(key));
            if (PreTranslatePumpedMessage(msg)) return true;
            if (message == WM_SYSKEYDOWN && IsSystemCharacterKey(key)) {
                // An Alt combination that no accelerator or mnemonic took types nothing. The window's
                // own widget drops it after its WM_SYSKEYDOWN; a widget inside a control (a combo box's
                // edit box) that no window's messages stand for drops it here.
                const std::shared_ptr<CWndRecord> record = FindRecord(hWnd);
                if (!record || (widget != record->widget && widget != record->client)) return true;
            }
            if (message == WM_KEYDOWN) {
                for (const BYTE ch : CharactersOf(key)) {
                    MSG charMsg = MakeMsg(hWnd, WM_CHAR, ch, KeyDataOf(key));
                    if (PreTranslatePumpedMessage(charMsg)) return true;
                }
            }
            return false;
        }

        CPoint client;
        UINT message = 0;
        WPARAM wParam = 0;
        const QPoint global =
            ClampToCursorClip(hWnd, event->type() == QEvent::Wheel
                                        ? static_cast<const QWheelEvent*>(event)->globalPosition().toPoint()
                                        : static_cast<const QMouseEvent*>(event)->globalPosition().toPoint());
        if (event->type() == QEvent::Wheel) {
            const auto* wheel = static_cast<const QWheelEvent*>(event);
            message = WM_MOUSEWHEEL;
            wParam = MAKEWPARAM(WORD(MouseKeyFlagsOf(wheel)), WORD(short(wheel->angleDelta().y())));
            client = CPoint(global.x(), global.y());
        } else {
            const auto* mouse = static_cast<const QMouseEvent*>(event);
            message = MouseMessageOf(mouse);
            wParam = MouseKeyFlagsOf(mouse);
            client = CPoint(global.x(), global.y());
            wnd->ScreenToClient(&client);
        }
        if (!message) return false;
        MSG msg = MakeMsg(hWnd, message, wParam, MAKELPARAM(WORD(client.x), WORD(client.y)));
        msg.pt = POINT{global.x(), global.y()};
        return PreTranslatePumpedMessage(msg);
    }

private:
    CPropagationMemo m_memo;
};

} // namespace

void EnsureApplicationFilter()
{
    static QPointer<CApplicationFilter> filter;
    if (filter || !QCoreApplication::instance()) return;
    filter = new CApplicationFilter;
    filter->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filter);
}

unsigned long long EventDeliveryCount()
{
    return g_deliveries;
}

bool IsPropagation(CPropagationMemo& memo, const QEvent* event, QObject* watched)
{
    const quint64 timestamp = event->isInputEvent() ? static_cast<const QInputEvent*>(event)->timestamp() : 0;
    if (memo.event == event && memo.type == event->type() && memo.timestamp == timestamp && memo.receiver &&
        memo.receiver != watched && watched->isWidgetType() && memo.receiver->isWidgetType() &&
        static_cast<QWidget*>(watched)->isAncestorOf(static_cast<QWidget*>(memo.receiver.data())))
        return true;
    memo.event = event;
    memo.type = event->type();
    memo.timestamp = timestamp;
    memo.receiver = watched;
    return false;
}

bool PreTranslatePumpedMessage(MSG& msg)
{
    BOOL eaten = FALSE;
    if (CWinApp* app = AfxGetApp())
        eaten = app->PreTranslateMessage(&msg);
    else
        eaten = AfxWalkPreTranslateTree(nullptr, &msg);
    if (CIdleLoop* loop = CIdleLoop::Current()) loop->NoteMessage(msg);
    return eaten != FALSE;
}
