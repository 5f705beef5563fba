#pragma once
// Inside the window layer (not for the program's code): what the framework keeps for each live window
// behind its handle, the window classes that make controls, and the Qt side of message delivery.

#include "platform/gui/Wnd.h"

#include <QEvent>
#include <QObject>
#include <QPainter>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <map>
#include <memory>

class CWndRecord;

// What a window class brings: its widget, the signals that become its notifications, and the
// messages its own window procedure answers.
struct CWndClassInfo
{
    const char* name;
    QWidget* (*makeWidget)(const CREATESTRUCT& cs, QWidget* parent);
    // Connects the widget's signals once the window has its handle; may be null.
    void (*connect)(CWndRecord& record);
    // The class's part of DefWindowProc; TRUE when it answered the message. May be null.
    bool (*defProc)(CWndRecord& record, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    // The window's text as the class keeps it; null for the framework's own keeping.
    QString (*getText)(const CWndRecord& record);
    void (*setText)(CWndRecord& record, const QString& text);
    // Applies styles after ModifyStyle; may be null.
    void (*applyStyle)(CWndRecord& record);
    // An object of the class's framework type, for windows made without one.
    CWnd* (*newObject)();
};

// The control classes, each defined beside its control.
extern const CWndClassInfo g_buttonClass;
extern const CWndClassInfo g_staticClass;
extern const CWndClassInfo g_editClass;
extern const CWndClassInfo g_listBoxClass;
extern const CWndClassInfo g_comboBoxClass;
extern const CWndClassInfo g_scrollBarClass;
extern const CWndClassInfo g_progressClass;
extern const CWndClassInfo g_upDownClass;
extern const CWndClassInfo g_tabClass;
extern const CWndClassInfo g_listViewClass;
extern const CWndClassInfo g_treeViewClass;
extern const CWndClassInfo g_toolTipClass;
// The header window inside a list view; made by the list, never by name.
extern const CWndClassInfo g_headerClass;

// The header widget a list view is made with, and the header window that wraps it once the list has
// its handle (a child of the list, destroyed with it).
class QHeaderView;
QHeaderView* MakeListHeaderView(QWidget* parent);
void AttachListHeader(CWndRecord& list, QHeaderView* view);
HWND ListHeaderWindow(const CWndRecord& list);
// Asks the header window for its layout (HDM_LAYOUT) and gives the header the height it answers.
void LayOutListHeader(HWND hWndHeader);

// The window's text as it is shown: its shown text, else its text.
QString ShownText(const CWndRecord& record);

// The class of this name (compared without regard to case), or null for a window of the program's own.
const CWndClassInfo* FindWndClass(LPCTSTR className);

// The Qt window flags of a top-level window of these styles: a caption with the system menu's close
// button and the minimise and maximise buttons that the styles ask for, or no frame at all.
Qt::WindowFlags TopLevelWindowFlags(DWORD style, DWORD exStyle, Qt::WindowType type = Qt::Window);
// Whether a top-level window of this style has a caption and so the window manager's frame.
bool HasCaptionFrame(DWORD style);

// The widget of a window of the program's own: a frame (for the border styles) that the window paints.
QWidget* MakeOwnWindowWidget(const CREATESTRUCT& cs, QWidget* parent);

// A Qt event being delivered as a message: DefWindowProc marks it to be passed on to the widget.
struct CQtEventFrame
{
    UINT message;
    bool passOn;
    CQtEventFrame* previous;
};

// Receives the window's Qt events, its posted messages and its timers.
class CWndEventHelper : public QObject
{
public:
    explicit CWndEventHelper(HWND hWnd) : m_hWnd(hWnd) {}
    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    bool event(QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    HWND m_hWnd;
};

class CWndRecord
{
public:
    HWND hWnd = nullptr;
    CWnd* pWnd = nullptr;
    // The framework made pWnd (a dialog's control, a subclassed window handed back): it deletes it.
    bool ownsObject = false;
    const CWndClassInfo* cls = nullptr;
    CString className;
    QPointer<QWidget> widget;
    QPointer<QWidget> client;
    QPointer<CWndEventHelper> helper;
    CString text;
    // The text as shown where it holds letters `text` lacks (CWnd::SetWindowTextUtf8); null otherwise.
    QString shownText;
    UINT id = 0;
    DWORD style = 0;
    DWORD exStyle = 0;
    HWND hWndParent = nullptr;
    HWND hWndOwner = nullptr;
    CFont* font = nullptr;
    HMENU hMenu = nullptr;
    bool destroying = false;
    // Above zero while the framework itself changes a control: no notification goes out.
    int quiet = 0;
    CQtEventFrame* qtEvent = nullptr;

    struct Timer
    {
        int qtTimerId;
        TIMERPROC proc;
    };
    std::map<UINT_PTR, Timer> timers;

    // The paint in progress: the painter is made when first asked for.
    QWidget* paintWidget = nullptr;
    QRect paintRect;
    std::unique_ptr<QPainter> painter;

    // Where client coordinates start inside `client` (a frame's border lies outside the client area).
    QPoint ClientOffset() const;
    QSize ClientSize() const;
    bool IsChild() const { return (style & WS_CHILD) != 0; }
};

// Records of live windows. A handle is never used twice.
HWND NewWindowHandle();
void RegisterRecord(const std::shared_ptr<CWndRecord>& record);
void UnregisterRecord(HWND hWnd);
std::shared_ptr<CWndRecord> FindRecord(HWND hWnd);
// The record of exactly this widget (a window's own widget), or null.
CWndRecord* RecordOfWidget(const QWidget* widget);

// Sends WM_COMMAND with a notification code to the control's parent, unless the framework is the
// one changing the control. The control's reflected handler (OnChildNotify) hears it first, and the
// parent does not when it answers TRUE; the same holds for WM_NOTIFY.
void NotifyParent(CWndRecord& record, UINT code);
// Sends WM_NOTIFY with hdr (whose hwndFrom, idFrom and code it fills) to the control's parent.
LRESULT NotifyParent(CWndRecord& record, NMHDR& hdr, UINT code);

// While alive, the framework's own changes to the control send no notifications.
class CQuietChange
{
public:
    explicit CQuietChange(CWndRecord& record) : m_record(record) { ++m_record.quiet; }
    ~CQuietChange() { --m_record.quiet; }
    CQuietChange(const CQuietChange&) = delete;
    CQuietChange& operator=(const CQuietChange&) = delete;

private:
    CWndRecord& m_record;
};

// The widget of a window as a Qt class, or null when it is not one.
template <class T> T* WidgetOf(const CWnd* wnd)
{
    return wnd ? qobject_cast<T*>(wnd->GetQWidget()) : nullptr;
}

// Delivers a message made from a Qt event; true when the widget should still get the event.
bool DeliverQtEvent(const std::shared_ptr<CWndRecord>& record, UINT message, WPARAM wParam, LPARAM lParam);

// Counts every event Qt delivers on this thread (a loop sees from it whether anything happened) and
// lets the application's PreTranslateMessage see keyboard and mouse input first. Installed once the
// first window or loop needs it.
void EnsureApplicationFilter();
unsigned long long EventDeliveryCount();

// An input event goes from a widget on to its parent when the widget leaves it; the parent's filters
// see it again. True when `event` is such a repeat of what a descendant of `watched` saw (the memo
// then keeps the first receiver). Events are made on the stack, so a new one may lie where the last
// one did: a repeat is also of the same kind and time.
struct CPropagationMemo
{
    const QEvent* event = nullptr;
    QEvent::Type type = QEvent::None;
    quint64 timestamp = 0;
    QPointer<QObject> receiver;
};
bool IsPropagation(CPropagationMemo& memo, const QEvent* event, QObject* watched);

// A message that reaches a window from the queue or the user (input, posted, timer) first goes past
// the application's PreTranslateMessage and may restart idle processing; true when it was eaten.
bool PreTranslatePumpedMessage(MSG& msg);

// The capture's bookkeeping: the application stopped being active (the holder hears WM_CANCELMODE),
// a window being destroyed drops it silently, and a mouse position (screen coordinates) that the
// capturing window receives stays inside the ClipCursor rectangle.
void CancelCapture();
void ForgetCapture(HWND hWnd);
QPoint ClampToCursorClip(HWND hWnd, QPoint global);

// WM_SETCURSOR to a window of the program's own before a mouse move (Cursor.cpp), and its default
// answer: the class cursor.
void SendSetCursor(const CWndRecord& record);
void ShowClassCursor(const CWndRecord& record);

// The event type of posted messages.
QEvent::Type PostedMessageEventType();

class CPostedMessageEvent : public QEvent
{
public:
    CPostedMessageEvent(UINT message, WPARAM wParam, LPARAM lParam)
        : QEvent(PostedMessageEventType()), m_message(message), m_wParam(wParam), m_lParam(lParam)
    {
    }
    UINT m_message;
    WPARAM m_wParam;
    LPARAM m_lParam;
};
