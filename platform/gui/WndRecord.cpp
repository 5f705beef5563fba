/*
 * Ties handles to window records and widgets to handles, so that a message or a Qt event can find
 * its window from either side. RegisterRecord fills both maps and hooks the widget's destroyed
 * signal; UnregisterRecord clears them and, unless the record is marked destroying, also detaches
 * the object. FindRecord hands out a shared reference, so a caller's record outlives a handler
 * that destroys the window. Notifications go to the control's own object first and to the parent
 * only if that object declines.
 */
#include "platform/gui/WndRecord.h"

#include "platform/gui/QtText.h"

#include <QFrame>

#include <unordered_map>

namespace {

struct WindowRegistry
{
    uintptr_t lastHandle = 0;
    std::unordered_map<HWND, std::shared_ptr<CWndRecord>> byHandle;
    std::unordered_map<const QWidget*, HWND> byWidget;
};

WindowRegistry& Windows()
{
    static WindowRegistry registry;
    return registry;
}

} // namespace

QString ShownText(const CWndRecord& record)
{
    return record.shownText.isNull() ? ToQString(record.text) : record.shownText;
}

HWND NewWindowHandle()
{
    // Handles start above the values that stand for insert-after positions and go up by 4, as
    // Windows handles do; one is never given out twice, so a stale handle finds nothing.
    WindowRegistry& registry = Windows();
    // Zero means no handle was given yet: the first call returns 0x10000, the second 0x10004.
    registry.lastHandle = registry.lastHandle ? registry.lastHandle + 4 : 0x10000;
    return reinterpret_cast<HWND>(registry.lastHandle);
}

void RegisterRecord(const std::shared_ptr<CWndRecord>& record)
{
    WindowRegistry& registry = Windows();
    registry.byHandle[record->hWnd] = record;
    registry.byWidget[record->widget.data()] = record->hWnd;
    EnsureApplicationFilter();
    // A widget that Qt deletes on its own (with a parent that is not a window of ours) takes its
    // window with it.
    const HWND hWnd = record->hWnd;
    QObject::connect(record->widget.data(), &QObject::destroyed, [hWnd] { UnregisterRecord(hWnd); });
}

void UnregisterRecord(HWND hWnd)
{
    WindowRegistry& registry = Windows();
    const auto it = registry.byHandle.find(hWnd);
    if (it == registry.byHandle.end()) return;
    // This reference keeps the record alive after the erase, as the code below still reads it.
    const std::shared_ptr<CWndRecord> record = it->second;
    registry.byHandle.erase(it);
    for (auto w = registry.byWidget.begin(); w != registry.byWidget.end(); ++w) {
        if (w->second == hWnd) {
            registry.byWidget.erase(w);
            break;
        }
    }
    if (record->destroying) return;
    // Gone without DestroyWindow: the object lets go, and goes when the framework made it.
    CWnd* wnd = record->pWnd;
    // Both links are cut before the delete, so the object's destructor runs with m_hWnd null and
    // the record no longer points at it.
    record->pWnd = nullptr;
    if (wnd && wnd->m_hWnd == hWnd) wnd->m_hWnd = nullptr;
    if (wnd && record->ownsObject) delete wnd;
}

std::shared_ptr<CWndRecord> FindRecord(HWND hWnd)
{
    if (!hWnd) return nullptr;
    WindowRegistry& registry = Windows();
    const auto it = registry.byHandle.find(hWnd);
    return it == registry.byHandle.end() ? nullptr : it->second;
}

// The pointer is borrowed from the registry: it lasts only as long as the record stays registered
// or someone holds a shared reference.
CWndRecord* RecordOfWidget(const QWidget* widget)
{
    WindowRegistry& registry = Windows();
    const auto it = registry.byWidget.find(widget);
    if (it == registry.byWidget.end()) return nullptr;
    const auto record = registry.byHandle.find(it->second);
    return record == registry.byHandle.end() ? nullptr : record->second.get();
}

// When the client is the framed widget itself, a border 1 pixel wide moves the client origin to
// (1, 1); a separate client widget has its own origin, so nothing is added.
QPoint CWndRecord::ClientOffset() const
{
    if (client && client == widget) {
        if (const auto* frame = qobject_cast<const QFrame*>(widget.data()))
            return frame->contentsRect().topLeft();
    }
    return QPoint(0, 0);
}

QSize CWndRecord::ClientSize() const
{
    if (!client) return QSize(0, 0);
    if (client == widget) {
        if (const auto* frame = qobject_cast<const QFrame*>(widget.data()))
            return frame->contentsRect().size();
    }
    return client->size();
}

void NotifyParent(CWndRecord& record, UINT code)
{
    if (record.quiet > 0 || record.destroying) return;
    // The id goes in the low word and the code in the high one: id 5 with code 0x0300 gives
    // 0x03000005.
    const WPARAM wParam = MAKEWPARAM(WORD(record.id), WORD(code));
    const LPARAM lParam = reinterpret_cast<LPARAM>(record.hWnd);
    LRESULT result = 0;
    if (record.pWnd && record.pWnd->OnChildNotify(WM_COMMAND, wParam, lParam, &result)) return;
    if (record.IsChild()) ::SendMessage(record.hWndParent, WM_COMMAND, wParam, lParam);
}

LRESULT NotifyParent(CWndRecord& record, NMHDR& hdr, UINT code)
{
    // The header is filled before the quiet check, so the caller's hdr is complete even when
    // nothing is sent.
    hdr.hwndFrom = record.hWnd;
    hdr.idFrom = record.id;
    hdr.code = code;
    if (record.quiet > 0 || record.destroying) return 0;
    const LPARAM lParam = reinterpret_cast<LPARAM>(&hdr);
    LRESULT result = 0;
    if (record.pWnd && record.pWnd->OnChildNotify(WM_NOTIFY, WPARAM(record.id), lParam, &result))
        return result;
    if (!record.IsChild()) return 0;
    return ::SendMessage(record.hWndParent, WM_NOTIFY, WPARAM(record.id), lParam);
}

QEvent::Type PostedMessageEventType()
{
    // Registered once, on the first call, so that posting and receiving code compare the same
    // number.
    static const QEvent::Type type = QEvent::Type(QEvent::registerEventType());
    return type;
}
