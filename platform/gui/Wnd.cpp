/*
 * Gives Qt widgets the behaviour of Win32 windows. A live window has a CWndRecord, found by its
 * handle, that ties together the CWnd object, the outer widget and the client widget; methods look
 * it up afresh and return a neutral value when there is none. Messages run from SendMessage
 * through CallWindowProc to WindowProc, OnWndMsg and the handlers, and Default() carries them on
 * to DefWindowProc by way of the shared g_currentMessage. CreateEx registers the record before
 * sending WM_CREATE, and DestroyRecord takes it apart. Handlers may destroy windows, so callers
 * hold the record by shared_ptr and check handles again after sending.
 */
#include "platform/gui/Wnd.h"

#include "platform/base/Exception.h"
#include "platform/base/PlainLetters.h"
#include "platform/base/Resource.h"
#include "platform/base/CmdUI.h"
#include "platform/gui/Capture.h"
#include "platform/gui/CommandStateProbe.h"
#include "platform/gui/Font.h"
#include "platform/gui/Menu.h"
#include "platform/gui/MenuOwnerDraw.h"
#include "platform/gui/OwnerDraw.h"
#include "platform/gui/QtText.h"
#include "platform/gui/WinApp.h"
#include "platform/gui/WndRecord.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QFrame>
#include <QMainWindow>
#include <QMenu>
#include <QLayout>
#include <QMenuBar>
#include <QResizeEvent>
#include <QScreen>

#include <climits>
#include <vector>

IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

const CWnd CWnd::wndTop(reinterpret_cast<HWND>(intptr_t(0)));
// wndTop, wndBottom, wndTopMost and wndNoTopMost are markers for SetWindowPos, which compares them
// by address. Passing a copy of one would miss that comparison.
const CWnd CWnd::wndBottom(reinterpret_cast<HWND>(intptr_t(1)));
const CWnd CWnd::wndTopMost(reinterpret_cast<HWND>(intptr_t(-1)));
const CWnd CWnd::wndNoTopMost(reinterpret_cast<HWND>(intptr_t(-2)));

// The map is empty because OnWndMsg falls back to a switch that calls the handler methods for
// messages without a map entry.
BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

namespace {

// Marks the menu bar that the layer put on a main window in place of Qt's own.
const char* const kOwnerDrawBarProperty = "pellidorOwnerDrawBar";

// The message being handled, for Default() and GetCurrentMessage.
MSG g_currentMessage{};

// True for the values -2 to 1, the handles of the four marker objects. ~CWnd uses it to leave a
// marker alone: it has a nonzero handle in three of the four cases but no window to destroy.
bool IsInsertAfterHandle(HWND hWnd)
{
    const intptr_t value = reinterpret_cast<intptr_t>(hWnd);
    return value >= -2 && value <= 1;
}

// An exception that leaves a handler ends there, as the framework promises: it must not unwind
// through Qt's event delivery, which cannot take it.
LRESULT HandlerFailed(CException& e, const MSG& msg)
{
    // With an application object, its ProcessWndProcException chooses the result. Without one, a
    // CUserException ends silently and other exceptions are logged.
    if (CWinApp* app = AfxGetApp()) return app->ProcessWndProcException(&e, &msg);
    if (!e.IsKindOf(RUNTIME_CLASS(CUserException))) qWarning("%s", e.GetErrorMessage().ToUtf8().c_str());
    // The -1 makes CreateEx treat a failed WM_CREATE as a refusal and destroy the half-made
    // window. Other messages simply answer 0.
    return msg.message == WM_CREATE ? -1 : 0;
}

// Runs one message through the object's WindowProc with g_currentMessage set for the length of the
// call. Calls nest: if a WM_SIZE handler sends WM_SETTEXT, the inner call puts WM_SIZE back on its
// way out, so a later Default() in the outer handler still works on WM_SIZE.
LRESULT CallWindowProc(CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    const MSG saved = g_currentMessage;
    // The handle is copied here, before the call, so that HandlerFailed can work from msg even
    // when the object has been deleted. Time and cursor position are left at zero.
    const MSG msg{wnd->m_hWnd, message, wParam, lParam, 0, {0, 0}};
    g_currentMessage = msg;
    LRESULT result = 0;
    // The object may be gone when WindowProc returns (a window that deletes itself).
    try {
        result = wnd->WindowProc(message, wParam, lParam);
    } catch (CException& e) {
        result = HandlerFailed(e, msg);
    } catch (const std::bad_alloc&) {
        // An allocation failure from the standard library is turned into the framework's own
        // exception type, so both kinds end in HandlerFailed.
        CMemoryException e;
        result = HandlerFailed(e, msg);
    }
    // From here on nothing may touch wnd; only the global and the locals are used.
    g_currentMessage = saved;
    return result;
}

// The windows directly inside `object` (not inside them), in Qt's child order.
void CollectWrapped(const QObject* object, std::vector<HWND>& out)
{
    for (QObject* child : object->children()) {
        if (!child->isWidgetType()) continue;
        // The search stops at a widget that has a record, because DestroyRecord recurses into that
        // window itself. Plain Qt widgets in between, such as a scroll area's viewport, are looked
        // through.
        if (const CWndRecord* record = RecordOfWidget(static_cast<QWidget*>(child)))
            out.push_back(record->hWnd);
        else
            CollectWrapped(child, out);
    }
}

// The child windows of a window, first to last in z-order. Qt stacks later children above earlier
// ones and every new child is lowered, so the reversed child list is the order of creation.
std::vector<CWndRecord*> ChildrenInZOrder(const CWndRecord& parent)
{
    // The result holds raw pointers that stay good only while no message is sent, since a handler
    // could destroy a child. Code that sends messages to the children must copy their handles
    // first.
    std::vector<CWndRecord*> result;
    if (!parent.client) return result;
    const QObjectList& children = parent.client->children();
    // Example: A, B and C are created in that order and each is lowered to the bottom, so Qt lists
    // C, B, A. Read backwards this gives A, B, C, with A on top.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (!(*it)->isWidgetType()) continue;
        CWndRecord* record = RecordOfWidget(static_cast<QWidget*>(*it));
        // A nested Qt widget without a record is passed over, and so is a child already being
        // destroyed, which therefore can't be found by GetDlgItem any more.
        if (record && record->hWndParent == parent.hWnd && !record->destroying) result.push_back(record);
    }
    return result;
}

// Takes a window down in the Win32 order: WM_DESTROY to the window, then its children completely,
// then WM_NCDESTROY, and last the record, the widget and the object. The caller's shared_ptr keeps
// the record alive after it is unregistered.
void DestroyRecord(const std::shared_ptr<CWndRecord>& record)
{
    // Set before the first message, so that a handler calling DestroyWindow gets FALSE instead of
    // starting a second teardown.
    record->destroying = true;
    const HWND hWnd = record->hWnd;
    ::SendMessage(hWnd, WM_DESTROY);

    // Collected after WM_DESTROY, whose handler may have destroyed or added children. Handles are
    // kept rather than pointers because destroying one child can take a sibling with it.
    std::vector<HWND> inside;
    if (record->widget) CollectWrapped(record->widget, inside);
    for (HWND child : inside) {
        // The fresh lookup skips a child that disappeared during an earlier turn of this loop.
        if (std::shared_ptr<CWndRecord> childRecord = FindRecord(child);
            childRecord && !childRecord->destroying)
            DestroyRecord(childRecord);
    }

    ::SendMessage(hWnd, WM_NCDESTROY);

    if (record->helper) {
        for (const auto& [id, timer] : record->timers)
            record->helper->killTimer(timer.qtTimerId);
    }
    record->timers.clear();
    ForgetCapture(hWnd);
    // After this the handle finds nothing: SendMessage to it returns 0 and PostMessage returns
    // FALSE. It must therefore come after WM_NCDESTROY.
    UnregisterRecord(hWnd);
    // The window owns its menu bar's menu.
    if (CMenu* menu = CMenu::FromHandle(record->hMenu)) {
        if (QMenu* qmenu = menu->GetQMenu()) qmenu->deleteLater();
    }
    // The widget may be in the middle of delivering the event that led here, so it goes later; hidden
    // and without a handle it is already gone for the program.
    if (QWidget* widget = record->widget) {
        // The filters come off before hide(), so that the events it causes no longer reach the
        // helper of a window that has left the registry.
        if (record->helper) {
            widget->removeEventFilter(record->helper);
            if (record->client) record->client->removeEventFilter(record->helper);
        }
        widget->hide();
        widget->deleteLater();
    }

    // Both links between record and object are cut before PostNcDestroy, because an override may
    // delete the object there. The destructor then sees a null m_hWnd and returns at once instead
    // of coming back here.
    CWnd* wnd = record->pWnd;
    record->pWnd = nullptr;
    if (wnd) {
        wnd->m_hWnd = nullptr;
        wnd->PostNcDestroy();
        // The flag is set for an object made by UnsubclassWindow and cleared by ~CWnd, so an
        // object already in its destructor is not deleted twice. An object owned by the record
        // must not delete itself in PostNcDestroy.
        if (record->ownsObject) delete wnd;
    }
}

// The text of a window, as its class keeps it; in the program's letters where it shows more.
QString WindowText(const CWndRecord& record)
{
    // A class with its own getText is the authority on the text, for example when the user can
    // edit it; record.text is just the last text set through SetWindowTextOf or at creation.
    if (record.cls && record.cls->getText) return record.cls->getText(record);
    return ToQString(record.text);
}

// Stores the text and passes it to the class's setText and, for a window that is not a child, to
// the title bar. It is the default action of WM_SETTEXT.
void SetWindowTextOf(CWndRecord& record, const CString& text)
{
    record.text = text;
    // A plain text replaces any fuller one. SetWindowTextUtf8 relies on this and fills shownText
    // in again afterwards.
    record.shownText = QString();
    if (record.cls && record.cls->setText) record.cls->setText(record, ToQString(text));
    if (!record.IsChild() && record.widget) record.widget->setWindowTitle(ToQString(text));
}

// Copies at most size - 1 characters, adds the terminator and returns the count without it.
// "Hello" into a buffer of 4 gives "Hel" and 3. A null buffer or a size of 0 or less writes
// nothing and returns 0.
int CopyText(const CString& text, LPTSTR buffer, int size)
{
    if (!buffer || size <= 0) return 0;
    const int count = std::min(text.GetLength(), size - 1);
    std::copy_n(text.GetString(), count, buffer);
    buffer[count] = '\0';
    return count;
}

// Qt holds back a hidden widget's resize until it shows; Windows tells a window its size at once.
void SendPendingSize(const CWndRecord& record)
{
    for (QWidget* widget : {record.widget.data(), record.client.data()}) {
        if (!widget) continue;
        // Activating the layout first gives the inner widgets their final sizes, so the client
        // widget is up to date when its turn comes.
        if (widget == record.widget && widget->layout()) widget->layout()->activate();
        if (widget->testAttribute(Qt::WA_PendingResizeEvent)) {
            // Cleared before the event is sent, so that Qt does not deliver the same resize again
            // when the widget is shown.
            widget->setAttribute(Qt::WA_PendingResizeEvent, false);
            QResizeEvent event(widget->size(), QSize());
            QCoreApplication::sendEvent(widget, &event);
        }
        // Where client and outer widget are the same, the second turn would only repeat the first.
        if (record.client == record.widget) break;
    }
}

// A window in the window manager's frame takes the user's resizing only with WS_THICKFRAME; without it
// its size is fixed (minimum and maximum alike), and only the program changes it.
bool HasFixedFrameSize(const CWndRecord& record)
{
    // Children are excluded because their size is set by the program alone and needs no limits.
    // The test reads record.style, so a style change has to be stored before this is asked.
    return !record.IsChild() && HasCaptionFrame(record.style) && !(record.style & WS_THICKFRAME);
}

void ApplyFrameSizing(const CWndRecord& record)
{
    QWidget* widget = record.widget;
    if (!widget) return;
    if (HasFixedFrameSize(record)) {
        // Sets the minimum and the maximum to the present size. CreateEx therefore calls this
        // after the first resize, not before it.
        widget->setFixedSize(widget->size());
    } else {
        widget->setMinimumSize(0, 0);
        // QWIDGETSIZE_MAX is Qt's value for no upper limit, which undoes an earlier setFixedSize.
        widget->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

// Resizes a window that is not a child, with negative sizes taken as 0. In a fixed frame the
// minimum equals the maximum, so a plain resize() would be held at the old size; setFixedSize
// moves the limits along with it.
void ResizeTopLevel(const CWndRecord& record, int width, int height)
{
    const QSize size(std::max(width, 0), std::max(height, 0));
    if (HasFixedFrameSize(record))
        record.widget->setFixedSize(size);
    else
        record.widget->resize(size);
}

// The result is null for a missing record and also for a record whose object has been detached.
CWnd* ObjectOf(const CWndRecord* record)
{
    return record ? record->pWnd : nullptr;
}

// Decimal text with optional blanks around it and, when signed, a leading minus.
bool ParseDlgInt(const CString& text, bool isSigned, long long& value)
{
    CString trimmed = text;
    trimmed.Trim();
    const char* p = trimmed.GetString();
    // A minus counts just in signed mode. In unsigned mode "-5" reaches the digit check below and
    // fails there.
    const bool negative = isSigned && *p == '-';
    if (negative) ++p;
    // Fails for an empty text, for blanks alone and for a lone "-".
    if (!*p) return false;
    unsigned long long magnitude = 0;
    for (; *p; ++p) {
        if (*p < '0' || *p > '9') return false;
        magnitude = magnitude * 10 + unsigned(*p - '0');
        // Stopping above 4294967296 keeps the next multiplication by ten far from overflowing 64
        // bits, however many digits follow.
        if (magnitude > 0x100000000ULL) return false;
    }
    value = negative ? -static_cast<long long>(magnitude) : static_cast<long long>(magnitude);
    // The exact limits are checked here: signed "-2147483648" passes and "2147483648" fails;
    // unsigned "4294967295" passes, while "4294967296" gets through the loop and fails on the last
    // line.
    if (isSigned) return value >= INT_MIN && value <= INT_MAX;
    return value <= UINT_MAX;
}

// Relies on the colour messages having consecutive numbers from WM_CTLCOLORMSGBOX to
// WM_CTLCOLORSTATIC.
bool IsCtlColorMessage(UINT message)
{
    return message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC;
}

// The control an owner-drawing or colour message names; menu items are not controls.
CWnd* ReflectingControl(const CWnd* parent, UINT message, WPARAM wParam, LPARAM lParam)
{
    // These messages carry a handle or a structure pointer in lParam, so with 0 there is nothing
    // to read.
    if (!lParam) return nullptr;
    if (IsCtlColorMessage(message)) return CWnd::FromHandle(reinterpret_cast<HWND>(lParam));
    if (message == WM_DRAWITEM) {
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        return item->CtlType == ODT_MENU ? nullptr : CWnd::FromHandle(item->hwndItem);
    }
    if (message == WM_COMPAREITEM)
        return CWnd::FromHandle(reinterpret_cast<const COMPAREITEMSTRUCT*>(lParam)->hwndItem);
    // What remains is WM_MEASUREITEM, as OnWndMsg passes no other message. Its structure names no
    // window, so the control is found by its id among the parent's children.
    const auto* item = reinterpret_cast<const MEASUREITEMSTRUCT*>(lParam);
    return item->CtlType == ODT_MENU || wParam == 0 ? nullptr : parent->GetDlgItem(int(item->CtlID));
}

} // namespace

// --- Handles ---

BOOL IsWindow(HWND hWnd)
{
    // A handle counts as a window from RegisterRecord in CreateEx to UnregisterRecord in
    // DestroyRecord, so the answer is still TRUE while WM_NCDESTROY is being handled.
    return FindRecord(hWnd) != nullptr;
}

// Delivers the message at once and returns the handler's result. The local shared_ptr keeps the
// record alive even if the handler destroys the window; an unknown handle or a record without an
// object gives 0.
LRESULT SendMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    const std::shared_ptr<CWndRecord> record = FindRecord(hWnd);
    if (!record || !record->pWnd) return 0;
    return CallWindowProc(record->pWnd, message, wParam, lParam);
}

BOOL PostMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    const std::shared_ptr<CWndRecord> record = FindRecord(hWnd);
    if (!record || !record->helper) return FALSE;
    // The event goes to the helper, and Qt's event queue owns it from here. TRUE means that the
    // message was queued, not that it was handled.
    QCoreApplication::postEvent(record->helper, new CPostedMessageEvent(message, wParam, lParam));
    return TRUE;
}

// Returns the object attached to the window, or null. No temporary object is made for a handle
// without one.
CWnd* CWnd::FromHandle(HWND hWnd)
{
    return ObjectOf(FindRecord(hWnd).get());
}

// Climbs from the given widget to the nearest one with a record, so an inner Qt widget, such as a
// viewport that has the focus, leads to the window it belongs to.
CWnd* CWnd::FromQWidget(QWidget* widget)
{
    for (; widget; widget = widget->parentWidget()) {
        if (const CWndRecord* record = RecordOfWidget(widget)) return record->pWnd;
    }
    return nullptr;
}

// Destroys the window if this object is still attached to it. An object without a window, or a
// marker such as wndBottom, is left early.
CWnd::~CWnd()
{
    if (!m_hWnd || IsInsertAfterHandle(m_hWnd)) return;
    if (std::shared_ptr<CWndRecord> record = FindRecord(m_hWnd); record && record->pWnd == this) {
        // This object is going already: the framework must not delete it again.
        record->ownsObject = false;
        // The messages sent from here reach CWnd's own versions of the virtual handlers, because
        // the derived parts of the object are already gone. A class that needs its OnDestroy
        // override must have DestroyWindow called before it is deleted.
        if (!record->destroying) DestroyRecord(record);
    }
    m_hWnd = nullptr;
}

// Attaches this object to an existing window in place of the one it has, so that later messages
// come here. It refuses an unknown handle and an object that already has a window.
BOOL CWnd::SubclassWindow(HWND hWnd)
{
    const std::shared_ptr<CWndRecord> record = FindRecord(hWnd);
    if (!record || m_hWnd || record->pWnd == this) return FALSE;
    CWnd* previous = record->pWnd;
    const bool ownedPrevious = record->ownsObject;
    // Cleared before the delete below; otherwise the old object's destructor would look the window
    // up again through its handle.
    if (previous) previous->m_hWnd = nullptr;
    record->pWnd = this;
    record->ownsObject = false;
    m_hWnd = hWnd;
    if (ownedPrevious) delete previous;
    // Called after the swap, so an override can already use the window through this object.
    PreSubclassWindow();
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent)
{
    CWnd* control = pParent ? pParent->GetDlgItem(int(nID)) : nullptr;
    return control ? SubclassWindow(control->m_hWnd) : FALSE;
}

// Detaches this object and leaves the window alive with a new one, made by the class's newObject
// or else a plain CWnd, so that messages still find a receiver. The record owns the new object:
// DestroyRecord deletes it with the window, or SubclassWindow when another object takes over.
HWND CWnd::UnsubclassWindow()
{
    const std::shared_ptr<CWndRecord> record = FindRecord(m_hWnd);
    if (!record) return nullptr;
    CWnd* object = record->cls && record->cls->newObject ? record->cls->newObject() : new CWnd;
    object->m_hWnd = m_hWnd;
    record->pWnd = object;
    record->ownsObject = true;
    const HWND hWnd = m_hWnd;
    m_hWnd = nullptr;
    return hWnd;
}

QWidget* CWnd::GetQWidget() const
{
    const std::shared_ptr<CWndRecord> record = FindRecord(m_hWnd);
    return record ? record->widget.data() : nullptr;
}

// Gives the painter for the widget now being painted, or null when the record has no paintWidget.
// It is made at the first call and kept in the record, so repeated calls share one painter and its
// state.
QPainter* CWnd::GetPaintPainter() const
{
    const std::shared_ptr<CWndRecord> record = FindRecord(m_hWnd);
    if (!record || !record->paintWidget) return nullptr;
    if (!record->painter) {
        record->painter = std::make_unique<QPainter>(record->paintWidget);
        // The client area may be smaller than the widget (a border, the window's own scroll bars).
        const QPoint offset = record->ClientOffset();
        const QSize clientSize = record->ClientSize();
        // Example: with a client area of 96 by 96 at (2, 2) in a widget of 100 by 100, the
        // translation puts client point (0, 0) at widget point (2, 2), and the clip keeps drawing
        // off the border.
        if (!offset.isNull() || clientSize != record->paintWidget->size()) {
            record->painter->translate(offset);
            record->painter->setClipRect(QRect(QPoint(0, 0), clientSize));
        }
    }
    return record->painter.get();
}

CRect CWnd::GetPaintRect() const
{
    const std::shared_ptr<CWndRecord> record = FindRecord(m_hWnd);
    if (!record || !record->paintWidget) return CRect();
    const QRect& r = record->paintRect;
    // CRect's right and bottom lie one past the area, while QRect::right() is the last pixel
    // inside. Left 10 and width 5 must give 15, not 14, hence the sums.
    return CRect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
}

// --- Creation ---

BOOL CWnd::PreCreateWindow(CREATESTRUCT&)
{
    // CreateEx reads the structure back after this call, so an override can change class, style,
    // parent, position or size. Returning FALSE stops the creation.
    return TRUE;
}

// The last call DestroyRecord makes on the object, and the place for an override that deletes it.
// CreateEx also calls it when PreCreateWindow refuses, when no window ever existed.
void CWnd::PostNcDestroy() {}

BOOL CWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, LPVOID lpParam)
{
    // WS_CHILD is added whatever the caller passes, so without a live parent window the creation
    // fails.
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect, pParentWnd, nID, lpParam);
}

// Turns the rectangle into position and size, and passes the control id in the menu argument. The
// other CreateEx reads that argument as an id for a child and as a menu handle for any other
// window.
BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                    const RECT& rect, CWnd* pParentWnd, UINT nID, LPVOID lpParam)
{
    return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top,
                    rect.right - rect.left, rect.bottom - rect.top, pParentWnd ? pParentWnd->m_hWnd : nullptr,
                    reinterpret_cast<HMENU>(UINT_PTR(nID)), lpParam);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, int x,
                    int y, int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam)
{
    // An object stands for one window at a time.
    if (m_hWnd) return FALSE;
    // The initialisers follow the order of the structure's members, which has height before width
    // and y before x.
    CREATESTRUCT cs{lpParam, AfxGetInstanceHandle(), nIDorHMenu,     hWndParent,    nHeight,  nWidth, y,
                    x,       LONG(dwStyle),          lpszWindowName, lpszClassName, dwExStyle};
    if (!PreCreateWindow(cs)) {
        PostNcDestroy();
        return FALSE;
    }
    // From here on the values come from cs and not from the parameters, because PreCreateWindow
    // may have changed them.
    const DWORD style = DWORD(cs.style);
    const bool child = (style & WS_CHILD) != 0;
    const std::shared_ptr<CWndRecord> parentRecord = FindRecord(cs.hwndParent);
    if (child && !parentRecord) return FALSE;

    QWidget* parentWidget = nullptr;
    // A child goes into the parent's client widget, so that its coordinates count from there. An
    // owned window gets the owner's top-level widget as its Qt parent.
    if (parentRecord && parentRecord->widget)
        parentWidget = child ? parentRecord->client.data() : parentRecord->widget->window();

    auto record = std::make_shared<CWndRecord>();
    record->hWnd = NewWindowHandle();
    record->pWnd = this;
    // The class may be given as a small number in place of a string pointer; reading that as text
    // would access an invalid address.
    const bool namedClass = cs.lpszClass && !IS_INTRESOURCE(cs.lpszClass);
    record->cls = namedClass ? FindWndClass(cs.lpszClass) : nullptr;
    record->className = namedClass ? cs.lpszClass : "";
    record->text = cs.lpszName;
    record->id = child ? UINT(reinterpret_cast<UINT_PTR>(cs.hMenu)) : 0;
    record->style = style;
    record->exStyle = cs.dwExStyle;
    record->hWndParent = child ? cs.hwndParent : nullptr;
    record->hWndOwner = child ? nullptr : cs.hwndParent;

    QWidget* widget = CreateQWidget(cs, parentWidget);
    // Nothing has been registered and m_hWnd is still null, so a failure here leaves the object as
    // it was.
    if (!widget) return FALSE;
    record->widget = widget;
    m_hWnd = record->hWnd;
    // Must come before GetClientQWidget, which reaches the widget through m_hWnd and the
    // registered record.
    RegisterRecord(record);
    record->client = GetClientQWidget();
    if (!record->client) record->client = widget;

    record->helper = new CWndEventHelper(record->hWnd);
    // As a Qt child of the widget, the helper is deleted together with it.
    record->helper->setParent(widget);
    widget->installEventFilter(record->helper);
    // Events of the inner area arrive at the client widget, so it needs the filter too. Where both
    // are one widget, it is already installed.
    if (record->client != widget) record->client->installEventFilter(record->helper);
    if (child) {
        // The position counts from the parent's client area, which may begin inside its client
        // widget. With an offset of (2, 2), a child at (10, 5) is placed at (12, 7).
        const QPoint offset = parentRecord->ClientOffset();
        widget->setGeometry(cs.x + offset.x(), cs.y + offset.y(), std::max(cs.cx, 0), std::max(cs.cy, 0));
        // Qt puts a new widget on top; lowering it makes it the last in z-order. ChildrenInZOrder
        // and the tab order built on it depend on this.
        widget->lower();
    } else {
        // CW_USEDEFAULT leaves the position, and below it the size, to Qt.
        if (cs.x != CW_USEDEFAULT) widget->move(cs.x, cs.y);
        if (cs.cx != CW_USEDEFAULT) widget->resize(std::max(cs.cx, 0), std::max(cs.cy, 0));
        // Comes after the resize, because the frame is fixed at the size the widget has at this
        // moment.
        if (HasFixedFrameSize(*record)) ApplyFrameSizing(*record);
        widget->setWindowTitle(ToQString(record->text));
        if (cs.hMenu) SetMenu(CMenu::FromHandle(cs.hMenu));
    }
    if (style & WS_DISABLED) widget->setEnabled(false);
    // Controls connect once in place: some look at their neighbours then.
    if (record->cls && record->cls->connect) record->cls->connect(*record);

    CREATESTRUCT created = cs;
    // Kept in a local because the object itself may be gone after WM_CREATE; from here on the code
    // works with locals and no longer with members.
    const HWND hWnd = m_hWnd;
    if (::SendMessage(hWnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&created)) == -1) {
        // Goes through the handle and not through this, as the handler may have attached another
        // object or deleted this one.
        if (IsWindow(hWnd)) FromHandle(hWnd)->DestroyWindow();
        return FALSE;
    }
    if (!IsWindow(hWnd)) return FALSE;
    SendPendingSize(*record);
    // The resize just delivered also runs the program's handlers, which may have destroyed the
    // window.
    if (!IsWindow(hWnd)) return FALSE;
    // A child without WS_VISIBLE stays hidden when its parent shows.
    if (style & WS_VISIBLE)
        widget->show();
    else if (child)
        widget->hide();
    return TRUE;
}

// Makes the widget while the object has no handle yet, so GetQWidget returns null in here. A
// registered class builds its own widget; other windows get the layer's general one.
QWidget* CWnd::CreateQWidget(const CREATESTRUCT& cs, QWidget* parentWidget)
{
    const bool namedClass = cs.lpszClass && !IS_INTRESOURCE(cs.lpszClass);
    if (const CWndClassInfo* cls = namedClass ? FindWndClass(cs.lpszClass) : nullptr) {
        QWidget* widget = cls->makeWidget(cs, parentWidget);
        if (widget && !(DWORD(cs.style) & WS_CHILD))
            widget->setWindowFlags(TopLevelWindowFlags(DWORD(cs.style), cs.dwExStyle));
        return widget;
    }
    return MakeOwnWindowWidget(cs, parentWidget);
}

// In a scroll area the contents, and so the client coordinates, belong to the viewport and not to
// the outer widget.
QWidget* CWnd::GetClientQWidget() const
{
    QWidget* widget = GetQWidget();
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) return area->viewport();
    return widget;
}

// Destroys the window before returning. FALSE means that there was none or that it is already
// being destroyed. The object may have been deleted when this returns TRUE, so a caller should not
// touch it unless it knows who owns it.
BOOL CWnd::DestroyWindow()
{
    const std::shared_ptr<CWndRecord> record = FindRecord(m_hWnd);
    if (!record || record->destroying) return FALSE;
    DestroyRecord(record);
    return TRUE;
}

// --- Messages ---

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::SendMessage(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::PostMessage(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::SendDlgItemMessage(int nID, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* item = GetDlgItem(nID);
    return item ? item->SendMessage(message, wParam, lParam) : 0;
}

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep, BOOL)
{
    const std::shared_ptr<CWndRecord> record = FindRecord(m_hWnd);
    if (!record) return;
    // Handles are copied before the first send, as a handler may destroy siblings. A message to a
    // handle that has gone has no effect.
    std::vector<HWND> children;
    for (CWndRecord* child : ChildrenInZOrder(*record))
        children.push_back(child->hWnd);
    for (HWND child : children) {
        ::SendMessage(child, message, wParam, lParam);
        if (bDeep) {
            // Looked up again because the child may not have survived the message it just got. A
            // child gets the message before its own children do.
            if (CWnd* wnd = FromHandle(child))
                wnd->SendMessageToDescendants(message, wParam, lParam, TRUE, FALSE);
        }
    }
}

// Points at the shared message, whose contents change during a nested send. Copy it if it is
// needed beyond that.
const MSG* CWnd::GetCurrentMessage()
{
    return &g_currentMessage;
}

// A message that OnWndMsg did not take goes to DefWindowProc. The handlers below reach
// DefWindowProc themselves through Default(), and since OnWndMsg then returns TRUE the default
// does not run twice.
LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result)) result = DefWindowProc(message, wParam, lParam);
    return result;
}

// Offers a message in a fixed order: commands and notifications to their own routes, drawing and
// colour messages first to the control they concern, then the message map, then the handler
// methods. FALSE leaves it to DefWindowProc.
BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_COMMAND) {
        if (!OnCommand(wParam, lParam)) return FALSE;
        *pResult = 1;
        return TRUE;
    }
    if (message == WM_NOTIFY) {
        LRESULT result = 0;
        if (!OnNotify(wParam, lParam, &result)) return FALSE;
        *pResult = result;
        return TRUE;
    }
    if (message == WM_DRAWITEM || message == WM_MEASUREITEM || message == WM_COMPAREITEM ||
        IsCtlColorMessage(message)) {
        CWnd* control = ReflectingControl(this, message, wParam, lParam);
        // The control may answer for itself; the parent's own handlers see the message if it
        // declines.
        if (control && control->OnChildNotify(message, wParam, lParam, pResult)) return TRUE;
    }
    // A map entry wins over the switch below, so for a mapped message the handler method of the
    // same purpose runs only if the mapped function calls it.
    if (const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(message)) {
        AFX_MSGCALL call{0, nullptr, wParam, lParam, 0};
        entry->pfn(this, call);
        *pResult = call.lResult;
        return TRUE;
    }

    // The macros keep the sign, which matters on a screen to the left of the main one, where x is
    // negative. For messages other than mouse ones these three values are computed but not used.
    const CPoint point(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    const UINT repeat = LOWORD(DWORD(lParam));
    const UINT keyFlags = HIWORD(DWORD(lParam));
    LRESULT result = 0;
    switch (message) {
    case WM_CREATE:
        result = OnCreate(reinterpret_cast<LPCREATESTRUCT>(lParam));
        break;
    case WM_DESTROY:
        OnDestroy();
        break;
    case WM_NCDESTROY:
        OnNcDestroy();
        break;
    case WM_CLOSE:
        OnClose();
        break;
    case WM_PAINT:
        OnPaint();
        break;
    case WM_SIZE:
        OnSize(UINT(wParam), LOWORD(DWORD(lParam)), HIWORD(DWORD(lParam)));
        break;
    case WM_TIMER:
        OnTimer(UINT_PTR(wParam));
        break;
    case WM_KEYDOWN:
        OnKeyDown(UINT(wParam), repeat, keyFlags);
        break;
    case WM_KEYUP:
        OnKeyUp(UINT(wParam), repeat, keyFlags);
        break;
    case WM_CHAR:
        OnChar(UINT(wParam), repeat, keyFlags);
        break;
    case WM_SETFOCUS:
        OnSetFocus(FromHandle(reinterpret_cast<HWND>(wParam)));
        break;
    case WM_KILLFOCUS:
        OnKillFocus(FromHandle(reinterpret_cast<HWND>(wParam)));
        break;
    case WM_LBUTTONDOWN:
        OnLButtonDown(UINT(wParam), point);
        break;
    case WM_LBUTTONUP:
        OnLButtonUp(UINT(wParam), point);
        break;
    case WM_LBUTTONDBLCLK:
        OnLButtonDblClk(UINT(wParam), point);
        break;
    case WM_RBUTTONDOWN:
        OnRButtonDown(UINT(wParam), point);
        break;
    case WM_RBUTTONUP:
        OnRButtonUp(UINT(wParam), point);
        break;
    case WM_RBUTTONDBLCLK:
        OnRButtonDblClk(UINT(wParam), point);
        break;
    case WM_MOUSEMOVE:
        OnMouseMove(UINT(wParam), point);
        break;
    case WM_MOUSEWHEEL:
        // The cast to short restores the sign of the wheel step: 0xFF88 becomes -120, not 65416.
        result = OnMouseWheel(LOWORD(DWORD(wParam)), short(HIWORD(DWORD(wParam))), point);
        break;
    case WM_CONTEXTMENU:
        OnContextMenu(FromHandle(reinterpret_cast<HWND>(wParam)), point);
        break;
    // The framework hands over the control as a scroll bar whatever it is (spin controls send these
    // too); handlers compare it or ask its id.
    case WM_HSCROLL:
        OnHScroll(LOWORD(DWORD(wParam)), HIWORD(DWORD(wParam)),
                  reinterpret_cast<CScrollBar*>(FromHandle(reinterpret_cast<HWND>(lParam))));
        break;
    case WM_VSCROLL:
        OnVScroll(LOWORD(DWORD(wParam)), HIWORD(DWORD(wParam)),
                  reinterpret_cast<CScrollBar*>(FromHandle(reinterpret_cast<HWND>(lParam))));
        break;
    case WM_INITMENUPOPUP:
        OnInitMenuPopup(CMenu::FromHandle(reinterpret_cast<HMENU>(wParam)), LOWORD(DWORD(lParam)),
                        HIWORD(DWORD(lParam)));
        break;
    default:
        return FALSE;
    }
    *pResult = result;
    return TRUE;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const std::shared_ptr<CWndRecord> record = FindRecord(m_hWnd);
    if (!record) return 0;
    // Sets passOn when the default is reached for the very message the Qt event was turned into. A
    // handler that answers without calling Default() leaves it alone, and so does a different
    // message sent in between.
    if (record->qtEvent && record->qtEvent->message == message) record->qtEvent->passOn = true;

    LRESULT result = 0;
    // The window class has the first say over the default, ahead of the general cases below. It
    // reports through its return value whether result counts.
    if (record->cls && record->cls->defProc && record->cls->defProc(*record, message, wParam, lParam, result))
        return result;

    switch (message) {
    case WM_SETTEXT:
        SetWindowTextOf(*record, reinterpret_cast<LPCTSTR>(lParam));
        return TRUE;
    case WM_GETTEXT:
        // wParam is the size of the buffer including the terminator, as CopyText expects.
        return CopyText(FromQString(WindowText(*record)), reinterpret_cast<LPTSTR>(lParam), int(wParam));
    case WM_GETTEXTLENGTH:
        // Measured after the conversion to the program's letters, so that it matches what
        // WM_GETTEXT copies.
        return FromQString(WindowText(*record)).GetLength();
    case WM_CLOSE:
        // The object may be deleted in this call, so nothing after it uses a member.
        DestroyWindow();
        return 0;
    case WM_SETREDRAW:
        if (record->widget) record->widget->setUpdatesEnabled(wParam != 0);
        return 0;
    case WM_SETFONT:
        if (!record->widget) return 0;
        // The record keeps a pointer to the CFont, not a copy, so GetFont and WM_GETFONT hand the
        // same object back. A null handle clears that pointer and leaves the widget's font as it
        // is.
        record->font = wParam ? CFont::FromHandle(reinterpret_cast<HFONT>(wParam)) : nullptr;
        if (record->font) record->widget->setFont(record->font->GetQFont());
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(record->font ? static_cast<HFONT>(*record->font) : nullptr);
    case WM_CANCELMODE:
        // Releases the capture if this window holds it; another window's capture is left in place.
        if (::GetCapture() == m_hWnd) ::ReleaseCapture();
        return 0;
    case WM_SETCURSOR:
        ShowClassCursor(*record);
        return FALSE;
    case WM_CONTEXTMENU:
    case WM_HELP:
        // Unanswered, a child's context menu or help request goes on to its parent.
        if (record->IsChild() && IsWindow(record->hWndParent))
            return ::SendMessage(record->hWndParent, message, wParam, lParam);
        return 0;
    default:
        return 0;
    }
}

// Repeats the default action for the message now being handled, with its original parameters.
// Values that a handler changed do not get there; to pass others on, call DefWindowProc directly.
LRESULT CWnd::Default()
{
    return DefWindowProc(g_currentMessage.message, g_currentMessage.wParam, g_currentMessage.lParam);
}

BOOL CWnd::PreTranslateMessage(MSG*)
{
    return FALSE;
}

// Splits WM_COMMAND and routes it through OnCmdMsg. From a control, wParam 0x03000064 means id 100
// and notification code 0x0300; without a control handle it is a menu or accelerator command.
BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT nID = LOWORD(DWORD(wParam));
    const HWND hWndCtrl = reinterpret_cast<HWND>(lParam);
    int nCode = HIWORD(DWORD(wParam));
    if (!hWndCtrl) {
        // A menu or accelerator command: one whose update handler disabled it since is not carried out.
        CCommandStateProbe state;
        state.m_nID = nID;
        OnCmdMsg(nID, int(CN_UPDATE_COMMAND_UI), &state, nullptr);
        // TRUE marks the message as dealt with, so a disabled command does not go on to
        // DefWindowProc.
        if (!state.m_bEnabled) return TRUE;
        // Replaces the high word of wParam, which for a menu or accelerator is not a notification
        // code.
        nCode = int(CN_COMMAND);
    } else if (nID == 0) {
        // A control with id 0 has nothing by which a handler could be found.
        return FALSE;
    }
    return OnCmdMsg(nID, nCode, nullptr, nullptr);
}

BOOL CWnd::OnChildNotify(UINT, WPARAM, LPARAM, LRESULT*)
{
    return FALSE;
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult)
{
    NMHDR* header = reinterpret_cast<NMHDR*>(lParam);
    if (!header || !header->hwndFrom) return FALSE;
    AFX_NOTIFY notify{pResult, header};
    // The notification code goes in the low word and WM_NOTIFY in the high word, which sets it
    // apart from a control's WM_COMMAND code in the same argument.
    return OnCmdMsg(UINT(header->idFrom), int(MAKELONG(LOWORD(header->code), WORD(WM_NOTIFY))), &notify,
                    nullptr);
}

// --- Default handlers ---

int CWnd::OnCreate(LPCREATESTRUCT)
{
    // This handler and those below leave their parameters unnamed because Default() takes the
    // values from g_currentMessage. Calling one directly, outside its own message, would repeat
    // the default of whatever message is then being handled.
    return int(Default());
}
void CWnd::OnDestroy()
{
    Default();
}

void CWnd::OnNcDestroy()
{
    // The main window going ends the program's message loop.
    if (CWinApp* app = AfxGetApp(); app && app->m_pMainWnd == this) {
        app->m_pMainWnd = nullptr;
        AfxPostQuitMessage(0);
    }
    Default();
}

void CWnd::OnClose()
{
    Default();
}
void CWnd::OnPaint()
{
    Default();
}
void CWnd::OnSize(UINT, int, int)
{
    Default();
}
void CWnd::OnTimer(UINT_PTR)
{
    Default();
}
void CWnd::OnKeyDown(UINT, UINT, UINT)
{
    Default();
}
void CWnd::OnKeyUp(UINT, UINT, UINT)
{
    Default();
}
void CWnd::OnChar(UINT, UINT, UINT)
{
    Default();
}
void CWnd::OnSetFocus(CWnd*)
{
    Default();
}
void CWnd::OnKillFocus(CWnd*)
{
    Default();
}
void CWnd::OnLButtonDown(UINT, CPoint)
{
    Default();
}
void CWnd::OnLButtonUp(UINT, CPoint)
{
    Default();
}
void CWnd::OnLButtonDblClk(UINT, CPoint)
{
    Default();
}
void CWnd::OnRButtonDown(UINT, CPoint)
{
    Default();
}
void CWnd::OnRButtonUp(UINT, CPoint)
{
    Default();
}
void CWnd::OnRButtonDblClk(UINT, CPoint)
{
    Default();
}
void CWnd::OnMouseMove(UINT, CPoint)
{
    Default();
}
BOOL CWnd::OnMouseWheel(UINT, short, CPoint)
{
    return BOOL(Default());
}
void CWnd::OnContextMenu(CWnd*, CPoint)
{
    Default();
}
void CWnd::OnHScroll(UINT, UINT, CScrollBar*)
{
    Default();
}
void CWnd::OnVScroll(UINT, UINT, CScrollBar*)
{
    Default();
}
void CWnd::OnInitMenuPopup(CMenu*, UINT, BOOL)
{
    Default();
}

// --- Identity and style ---

DWORD CWnd::GetStyle() const
{
    const std::shared_ptr<CWndRecord> record = FindRecord(m_hWnd);
    if (!record || !record->widget) return 0;
    // Visibility and enabling are read from the widget, because ShowWindow and EnableWindow change
    // it without updating record->style.
    DWORD style = record->style & ~(WS_VISIBLE | WS_DISABLED);
    // isHidden() is the widget's own state: a child that is to be shown counts as visible here
    // even while its parent is hidden.
    if (!record->widget->isHidden()) style |= WS_VISIBLE;
    // Qt sets this attribute on a widget that was itself disabled, not on one that is disabled
    // through its parent.
    if (record->widget->testAttribute(Qt::WA_ForceDisabled)) style |= WS_DISABLED;
    return style;
}

DWORD CWnd::GetExStyle() const
{
    const std::shared_ptr<CWndRecord> record = FindRecord(m_hWnd);
    return record ? record->exStyle : 0;
}

BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT)
{
    const std::shared_ptr<CWndRecord> record = FindRecord(m_hWnd);
    if (!record) return FALSE;
    const DWORD before = GetStyle();
    // A bit named in both arguments ends up set, because adding comes last.
    const DWORD after = (before & ~dwRemove) | dwAdd;
    if (after == before) return FALSE;
    // Stored before the steps below, as ApplyFrameSizing and the class's applyStyle work from the
    // record.
    record->style = after;
    if ((after ^ before) & WS_VISIBLE) record->widget->setVisible((after & WS_VISIBLE) != 0);
    if ((after ^ before) & WS_DISABLED) record->widget->setEnabled(!(after & WS_DISABLED));
    if (!record->IsChild() && ((after ^ before) & (WS_THICKFRAME | WS_CAPTION | WS_POPUP)))
        ApplyFrameSizing(*record);
    if (record->cls && record->cls->applyStyle) record->cls->applyStyle(*record);
    return TRUE;
}

BOOL CWnd::ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT)
{
    const std::shared_ptr<CWndRecord> record = FindRecord(m_hWnd);
    if (!record) return FALSE;
    const DWORD after = (record->exStyle & ~dwRemove) | dwAdd;
    if (after == record->exStyle) return FALSE;
    record->exStyle = after;
    if (record->cls && record->cls->applyStyle) record->cls->applyStyle(*record);
    return TRUE;
}

int CWnd::GetDlgCtrlID() const
{
    const std::shared_ptr<CWndRecord> record = FindRecord(m_hWnd);
    return record ? int(record->id) : 0;
}

int CWnd::SetDlgCtrlID(int nID)
{
    const std::shared_ptr<CWndRecord> record = FindRecord(m_hWnd);
    if (!record || !record->IsChild()) return 0;
    const int previous = int(record->id);
    record->id = UINT(nID);
    return previous;
}

// Searches the direct children in z-order, so of several with the same id the first wins. The
// comparison is unsigned, and an id of -1 matches a stored 0xFFFFFFFF.
CWnd* CWnd::GetDlgItem(int nID) const
{
    const std::shared_ptr<CWndRecord> record = FindRecord(m_hWnd);
    if (!record) return nullptr;
    for (CWndRecord* child : ChildrenInZOrder(*record)) {
        if (child->id == UINT(nID)) return child->pWnd;
    }
    return nullptr;
}

CString CWnd::GetClassName() const
{
    const std::shared_ptr<CWndRecord> record = FindRecord(m_hWnd);
    return record ? record->className : CString();
}

// --- Texts ---

void CWnd::SetWindowText(LPCTSTR lpszString)
{
    // Through the window's procedure, so that a class of the program's own hears its text change.
    if (FindRecord(m_hWnd)) SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(lpszString));
}

void CWnd::SetWindowTextUtf8(const std::string& text)
{
    // The plain version goes first, because handling WM_SETTEXT clears shownText; in the other
    // order the full text would be lost.
    SetWindowText(CString(Utf8ToCp1252Plain(text)));
    // Looked up after the message, whose handler may have destroyed the window.
    const std::shared_ptr<CWndRecord> record = FindRecord(m_hWnd);
    if (!record) return;
    record->shownText = QString::fromStdString(text);
    if (record->cls && record->cls->setText) record->cls->setText(*record, record->shownText);
    if (!record->IsChild() && record->widget) record->widget->setWindowTitle(record->shownText);
}

// Reads the record directly and sends no WM_GETTEXT, so unlike SetWindowText it does not pass
// through the window's own message handling.
void CWnd::GetWindowText(CString& rString) const
{
    const std::shared_ptr<CWndRecord> record = FindRecord(m_hWnd);
    rString = record ? FromQString(WindowText(*record)) : CString();
}

// Takes the window's Qt text straight to PathFromQString, whose result is returned. Without a
// window the path is empty and the answer is TRUE.
BOOL CWnd::GetWindowPath(CString& rPath) const
{
    const std::shared_ptr<CWndRecord> record = FindRecord(m_hWnd);
    if (!record) {
        rPath.Empty();
        return TRUE;
    }
    return PathFromQString(WindowText(*record), &rPath);
}

int CWnd::GetWindowText(LPTSTR lpszStringBuf, int nMaxCount) const
{
    CString text;
    GetWindowText(text);
    return CopyText(text, lpszStringBuf, nMaxCount);
}

int CWnd::GetWindowTextLength() const
{
    CString text;
    GetWindowText(text);
    return text.GetLength();
}

void CWnd::SetDlgItemText(int nID, LPCTSTR lpszString)
{
    if (CWnd* item = GetDlgItem(nID)) item->SetWindowText(lpszString);
}

int CWnd::GetDlgItemText(int nID, CString& rString) const
{
    rString.Empty();
    if (CWnd* item = GetDlgItem(nID)) item->GetWindowText(rString);
    return rString.GetLength();
}

int CWnd::GetDlgItemText(int nID, LPTSTR lpStr, int nMaxCount) const
{
    CString text;
    GetDlgItemText(nID, text);
    return CopyText(text, lpStr, nMaxCount);
}

// The same bits are printed either way: 4294967295 gives "-1" when signed and "4294967295" when
// not.
void CWnd::SetDlgItemInt(int nID, UINT nValue, BOOL bSigned)
{
    CString text;
    if (bSigned)
        text.Format("%d", int(nValue));
    else
        text.Format("%u", nValue);
    SetDlgItemText(nID, text);
}

// Reads the control's text as a number. A missing control or a text that ParseDlgInt refuses gives
// 0 with *lpTrans FALSE; without lpTrans that can't be told from a real 0. A signed -5 comes back
// as 4294967291 and has to be cast to int.
UINT CWnd::GetDlgItemInt(int nID, BOOL* lpTrans, BOOL bSigned) const
{
    CString text;
    long long value = 0;
    const bool ok =
        GetDlgItem(nID) && (GetDlgItemText(nID, text), ParseDlgInt(text, bSigned != FALSE, value));
    if (lpTrans) *lpTrans = ok;
    return ok ? UINT(value) : 0;
}

void CWnd::CheckDlgButton(int nIDButton, UINT nCheck)
{
    SendDlgItemMessage(nIDButton, BM_SETCHECK, nCheck);
}

UINT CWnd::IsDlgButtonChecked(int nIDButton) const
{
    CWnd* item = GetDlgItem(nIDButton);
    return item ? UINT(item->SendMessage(BM_GETCHECK)) : 0;
}

// Goes by id, not by group, so the buttons need consecutive ids. Gaps do no harm, and an
// nIDCheckButton outside the range clears the whole range.
void CWnd::CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton)
{
    for (int id = nIDFirstButton; id <= nIDLastButton; ++id)
        CheckDlgButton(id, id == nIDCheckButton ? 1 : 0);
}

// Returns the first id with a nonzero check state, or 0 when there is none.
int CWnd::GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton)
{
    for (int id = nIDFirstButton; id <= nIDLastButton; ++id) {
        if (IsDlgButtonChecked(id)) return id;
    }
    return 0;
}

// --- State ---

BOOL CWnd::EnableWindow(BOOL bEnable)
{
    QWidget* widget = GetQWidget();
    if (!widget) return FALSE;
    // Read before the change, because the result is the former state: TRUE means that the window
    // was disabled.
    const BOOL wasDisabled = widget->testAttribute(Qt::WA_ForceDisabled);
    widget->setEnabled(bEnable != FALSE);
    return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const
{
    QWidget* widget = GetQWidget();
    // A window that is disabled merely because its parent is still counts as enabled.
    return widget && !widget->testAttribute(Qt::WA_ForceDisabled);
}

BOOL CWnd::ShowWindow(int nCmdShow)
{
    QWidget* widget = GetQWidget();
    if (!widget) return FALSE;
    // The result tells whether the window was shown before the call, not whether the call worked.
    const BOOL wasVisible = !widget->isHidden();
    const bool topLevel = widget->isWindow();
    switch (nCmdShow) {
    case SW_HIDE:
        widget->hide();
        break;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE:
        // Minimising, maximising and restoring have a meaning for top-level widgets; a child is
        // just shown.
        topLevel ? widget->showMinimized() : widget->show();
        break;
    case SW_SHOWMAXIMIZED:
        topLevel ? widget->showMaximized() : widget->show();
        break;
    case SW_SHOWNORMAL:
    case SW_RESTORE:
        topLevel ? widget->showNormal() : widget->show();
        break;
    case SW_SHOWNA:
    case SW_SHOWNOACTIVATE:
        widget->setAttribute(Qt::WA_ShowWithoutActivating, true);
        widget->show();
        // Reset at once, so that a later ordinary show activates the window again.
        widget->setAttribute(Qt::WA_ShowWithoutActivating, false);
        break;
    default:
        widget->show();
        break;
    }
    return wasVisible;
}

// Unlike WS_VISIBLE from GetStyle, this needs the parents to be shown as well.
BOOL CWnd::IsWindowVisible() const
{
    QWidget* widget = GetQWidget();
    return widget && widget->isVisible();
}

BOOL CWnd::IsIconic() const
{
    QWidget* widget = GetQWidget();
    return widget && widget->isMinimized();
}

BOOL CWnd::IsZoomed() const
{
    QWidget* widget = GetQWidget();
    return widget && widget->isMaximized();
}

// --- Geometry ---

void CWnd::GetWindowRect(LPRECT lpRect) const
{
    *lpRect = RECT{0, 0, 0, 0};
    QWidget* widget = GetQWidget();
    if (!widget) return;
    // A top-level window is measured with its frame, a child by its widget in screen coordinates.
    const QRect frame = widget->isWindow() ? widget->frameGeometry()
                                           : QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    *lpRect = RECT{frame.left(), frame.top(), frame.left() + frame.width(), frame.top() + frame.height()};
}

void CWnd::GetClientRect(LPRECT lpRect) const
{
    *lpRect = RECT{0, 0, 0, 0};
    if (const std::shared_ptr<CWndRecord> record = FindRecord(m_hWnd); record && record->client) {
        const QSize size = record->ClientSize();
        *lpRect = RECT{0, 0, size.width(), size.height()};
    }
}

void CWnd::ScreenToClient(LPPOINT lpPoint) const
{
    const std::shared_ptr<CWndRecord> record = FindRecord(m_hWnd);
    if (!record || !record->client) return;
    // The offset is taken off after the mapping, and ClientToScreen adds it before, so the two
    // undo each other. With an offset of (2, 2), widget point (12, 7) is client point (10, 5).
    const QPoint p = record->client->mapFromGlobal(QPoint(lpPoint->x, lpPoint->y)) - record->ClientOffset();
    *lpPoint = POINT{p.x(), p.y()};
}

void CWnd::ScreenToClient(LPRECT lpRect) const
{
    // A RECT is two pairs of coordinates in a row, left with top and right with bottom, so each
    // pair can be converted as a POINT.
    ScreenToClient(reinterpret_cast<LPPOINT>(&lpRect->left));
    ScreenToClient(reinterpret_cast<LPPOINT>(&lpRect->right));
}

void CWnd::ClientToScreen(LPPOINT lpPoint) const
{
    const std::shared_ptr<CWndRecord> record = FindRecord(m_hWnd);
    if (!record || !record->client) return;
    const QPoint p = record->client->mapToGlobal(QPoint(lpPoint->x, lpPoint->y) + record->ClientOffset());
    *lpPoint = POINT{p.x(), p.y()};
}

void CWnd::ClientToScreen(LPRECT lpRect) const
{
    ClientToScreen(reinterpret_cast<LPPOINT>(&lpRect->left));
    ClientToScreen(reinterpret_cast<LPPOINT>(&lpRect->right));
}

// A child's position counts from its parent's client area, any other window's from the screen.
// Negative sizes become 0.
void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL)
{
    const std::shared_ptr<CWndRecord> record = FindRecord(m_hWnd);
    if (!record || !record->widget) return;
    QPoint offset;
    if (record->IsChild()) {
        if (const std::shared_ptr<CWndRecord> parent = FindRecord(record->hWndParent))
            offset = parent->ClientOffset();
        record->widget->setGeometry(x + offset.x(), y + offset.y(), std::max(nWidth, 0),
                                    std::max(nHeight, 0));
    } else {
        record->widget->move(x, y);
        ResizeTopLevel(*record, nWidth, nHeight);
    }
    // Lets a hidden window hear of its new size now and not when it is first shown.
    SendPendingSize(*record);
}

void CWnd::MoveWindow(LPCRECT lpRect, BOOL bRepaint)
{
    MoveWindow(lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top,
               bRepaint);
}

BOOL CWnd::SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags)
{
    const std::shared_ptr<CWndRecord> record = FindRecord(m_hWnd);
    if (!record || !record->widget) return FALSE;
    QWidget* widget = record->widget;
    if (!(nFlags & SWP_NOMOVE) || !(nFlags & SWP_NOSIZE)) {
        CRect rect;
        GetWindowRect(rect);
        // MoveWindow expects a child's position in the parent's client coordinates, while
        // GetWindowRect answers in screen coordinates.
        if (record->IsChild()) {
            if (CWnd* parent = GetParent()) parent->ScreenToClient(rect);
        }
        // The two flags each keep one half of the present rectangle: SWP_NOMOVE its corner and
        // SWP_NOSIZE its size.
        if (!(nFlags & SWP_NOMOVE)) rect = CRect(CPoint(x, y), rect.Size());
        if (!(nFlags & SWP_NOSIZE)) rect = CRect(rect.TopLeft(), CSize(cx, cy));
        MoveWindow(rect);
    }
    // A null pWndInsertAfter leaves the z-order alone, as SWP_NOZORDER does.
    if (!(nFlags & SWP_NOZORDER) && pWndInsertAfter) {
        if (pWndInsertAfter == &wndTop) {
            widget->raise();
        } else if (pWndInsertAfter == &wndBottom) {
            widget->lower();
        } else if (pWndInsertAfter == &wndTopMost || pWndInsertAfter == &wndNoTopMost) {
            if (widget->isWindow()) {
                // Changing a window flag makes Qt hide the widget, so one that was visible has to
                // be shown again.
                const bool wasVisible = widget->isVisible();
                widget->setWindowFlag(Qt::WindowStaysOnTopHint, pWndInsertAfter == &wndTopMost);
                if (wasVisible) widget->show();
            }
        } else if (QWidget* after = pWndInsertAfter->GetQWidget();
                   after && after->parentWidget() == widget->parentWidget()) {
            // After that window in z-order is below it.
            widget->stackUnder(after);
        }
    }
    if (nFlags & SWP_SHOWWINDOW) widget->show();
    if (nFlags & SWP_HIDEWINDOW) widget->hide();
    return TRUE;
}

void CWnd::CenterWindow(CWnd* pAlternateOwner)
{
    QWidget* widget = GetQWidget();
    if (!widget) return;
    CRect area;
    CWnd* over = pAlternateOwner ? pAlternateOwner : GetWindow(GW_OWNER);
    if (widget->isWindow()) {
        if (over && over->GetQWidget()) {
            over->GetWindowRect(area);
        } else {
            QScreen* screen = widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
            // The fixed area is a last resort for when Qt reports no screen at all.
            const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
            area = CRect(available.left(), available.top(), available.left() + available.width(),
                         available.top() + available.height());
        }
    } else if (CWnd* parent = GetParent()) {
        // A child is centred in its parent's client area, so its own rectangle is converted to
        // those coordinates below; the owner plays no part in that case.
        parent->GetClientRect(area);
    }
    CRect rect;
    GetWindowRect(rect);
    if (!widget->isWindow()) {
        if (CWnd* parent = GetParent()) parent->ScreenToClient(rect);
    }
    // Example: in an area with left 100 and width 800, a window 300 wide gets x = 100 + 500 / 2 =
    // 350. A window wider than the area starts to the left of it.
    const int x = area.left + (area.Width() - rect.Width()) / 2;
    const int y = area.top + (area.Height() - rect.Height()) / 2;
    SetWindowPos(nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// --- Relations ---

CWnd* CWnd::GetParent() const
{
    const std::shared_ptr<CWndRecord> record = FindRecord(m_hWnd);
    if (!record) return nullptr;
    if (record->IsChild()) return FromHandle(record->hWndParent);
    // A popup reports its owner as parent, as on Windows. Any other window that is not a child has
    // none.
    return record->style & WS_POPUP ? FromHandle(record->hWndOwner) : nullptr;
}

// For a window that is not a child this changes the owner alone. A child moves to the new parent's
// client widget and keeps its position relative to the client area; a null parent is refused, and
// then nothing changes.
CWnd* CWnd::SetParent(CWnd* pWndNewParent)
{
    const std::shared_ptr<CWndRecord> record = FindRecord(m_hWnd);
    if (!record || !record->widget) return nullptr;
    CWnd* previous = GetParent();
    if (!record->IsChild()) {
        record->hWndOwner = pWndNewParent ? pWndNewParent->m_hWnd : nullptr;
        return previous;
    }
    const std::shared_ptr<CWndRecord> parent = pWndNewParent ? FindRecord(pWndNewParent->m_hWnd) : nullptr;
    if (!parent || !parent->client) return nullptr;
    CRect rect;
    GetWindowRect(rect);
    previous ? previous->ScreenToClient(rect) : void();
    // Read first because Qt hides a widget when its parent changes.
    const bool visible = !record->widget->isHidden();
    record->widget->setParent(parent->client);
    // Must precede MoveWindow, which takes the client offset from the parent named in the record.
    record->hWndParent = parent->hWnd;
    MoveWindow(rect);
    // Puts the window last in the new parent's z-order, like a newly created child.
    record->widget->lower();
    record->widget->setVisible(visible);
    return previous;
}

CWnd* CWnd::GetOwner() const
{
    const std::shared_ptr<CWndRecord> record = FindRecord(m_hWnd);
    if (!record) return nullptr;
    // An owner given by SetOwner comes first, even for a child; otherwise the parent serves as
    // owner.
    return record->hWndOwner ? FromHandle(record->hWndOwner) : GetParent();
}

void CWnd::SetOwner(CWnd* pOwnerWnd)
{
    if (const std::shared_ptr<CWndRecord> record = FindRecord(m_hWnd))
        record->hWndOwner = pOwnerWnd ? pOwnerWnd->m_hWnd : nullptr;
}

CWnd* CWnd::GetWindow(UINT nCmd) const
{
    const std::shared_ptr<CWndRecord> record = FindRecord(m_hWnd);
    if (!record) return nullptr;
    if (nCmd == GW_CHILD) {
        const std::vector<CWndRecord*> children = ChildrenInZOrder(*record);
        return children.empty() ? nullptr : children.front()->pWnd;
    }
    if (nCmd == GW_OWNER) return record->IsChild() ? nullptr : FromHandle(record->hWndOwner);
    const std::shared_ptr<CWndRecord> parent = record->IsChild() ? FindRecord(record->hWndParent) : nullptr;
    if (!parent) return nullptr;
    const std::vector<CWndRecord*> siblings = ChildrenInZOrder(*parent);
    // The window is missing from the list while it is being destroyed; next and previous then give
    // null.
    const auto self = std::find(siblings.begin(), siblings.end(), record.get());
    switch (nCmd) {
    case GW_HWNDFIRST:
        return siblings.front()->pWnd;
    case GW_HWNDLAST:
        return siblings.back()->pWnd;
    case GW_HWNDNEXT:
        return self != siblings.end() && self + 1 != siblings.end() ? (*(self + 1))->pWnd : nullptr;
    case GW_HWNDPREV:
        return self != siblings.end() && self != siblings.begin() ? (*(self - 1))->pWnd : nullptr;
    default:
        return nullptr;
    }
}

// Climbs while the window is a child. A popup ends the climb and is itself the result, although
// GetParent would lead on to its owner.
CWnd* CWnd::GetTopLevelParent() const
{
    const CWnd* wnd = this;
    while (wnd && (wnd->GetStyle() & WS_CHILD)) {
        CWnd* parent = wnd->GetParent();
        if (!parent) break;
        wnd = parent;
    }
    return const_cast<CWnd*>(wnd);
}

QWidget* OwnerWindowWidget(CWnd* pOwner)
{
    // A null pOwner stands for the application's main window.
    CWnd* owner = pOwner ? pOwner->GetTopLevelParent() : AfxGetMainWnd();
    return owner && owner->m_hWnd ? owner->GetQWidget() : nullptr;
}

// True for a descendant at any depth, but not for the window itself. The climb ends at a window
// without WS_CHILD, so popups owned by this window do not count.
BOOL CWnd::IsChild(const CWnd* pWnd) const
{
    for (const CWnd* wnd = pWnd; wnd && (wnd->GetStyle() & WS_CHILD);) {
        wnd = wnd->GetParent();
        if (wnd == this) return TRUE;
    }
    return FALSE;
}

CWnd* CWnd::GetNextDlgTabItem(CWnd* pWndCtl, BOOL bPrevious) const
{
    const std::shared_ptr<CWndRecord> record = FindRecord(m_hWnd);
    if (!record) return nullptr;
    std::vector<CWndRecord*> items = ChildrenInZOrder(*record);
    // With the list reversed, the search for the previous control is the same forward walk.
    if (bPrevious) std::reverse(items.begin(), items.end());
    const auto start = std::find_if(items.begin(), items.end(),
                                    [pWndCtl](const CWndRecord* r) { return pWndCtl && r->pWnd == pWndCtl; });
    const size_t count = items.size();
    // Starts just after pWndCtl, or at the first control if it is null or not among the children.
    // With three controls and the last one given, first is 3 and the walk tries 0, 1 and 2, coming
    // to pWndCtl itself last.
    const size_t first = start == items.end() ? 0 : size_t(start - items.begin()) + 1;
    for (size_t k = 0; k < count; ++k) {
        CWnd* candidate = items[(first + k) % count]->pWnd;
        // Asks for a tab stop that is visible and not disabled in one comparison.
        if ((candidate->GetStyle() & (WS_TABSTOP | WS_VISIBLE | WS_DISABLED)) == (WS_TABSTOP | WS_VISIBLE))
            return candidate;
    }
    return pWndCtl;
}

CWnd* CWnd::GetNextDlgGroupItem(CWnd* pWndCtl, BOOL bPrevious) const
{
    const std::shared_ptr<CWndRecord> record = FindRecord(m_hWnd);
    if (!record || !pWndCtl) return nullptr;
    const std::vector<CWndRecord*> items = ChildrenInZOrder(*record);
    const auto self = std::find_if(items.begin(), items.end(),
                                   [pWndCtl](const CWndRecord* r) { return r->pWnd == pWndCtl; });
    if (self == items.end()) return nullptr;
    // The group runs from a WS_GROUP control up to the next one.
    auto begin = self;
    // The walk back stops at the control itself if it has WS_GROUP. Without one anywhere before
    // it, the group begins with the first child.
    while (begin != items.begin() && !((*begin)->style & WS_GROUP))
        --begin;
    auto end = self + 1;
    while (end != items.end() && !((*end)->style & WS_GROUP))
        ++end;
    const size_t count = size_t(end - begin);
    const size_t index = size_t(self - begin);
    for (size_t k = 1; k < count; ++k) {
        // Adding count before subtracting keeps the unsigned value from going below zero: with
        // index 0 of 4, the previous one is (0 + 4 - 1) % 4 = 3. k starts at 1, so the control
        // itself is not tried.
        const size_t at = bPrevious ? (index + count - k) % count : (index + k) % count;
        CWnd* candidate = (*(begin + ptrdiff_t(at)))->pWnd;
        if ((candidate->GetStyle() & (WS_VISIBLE | WS_DISABLED)) == WS_VISIBLE) return candidate;
    }
    // The control is its own answer when no other member of the group is visible and enabled.
    return pWndCtl;
}

// --- Focus ---

CWnd* CWnd::SetFocus()
{
    // Asked before the change, since the former focus window is the result.
    CWnd* previous = GetFocus();
    if (QWidget* widget = GetQWidget()) {
        // Qt gives keyboard input to the focus widget of the active window, so the window is
        // activated first. One that is not visible is left inactive.
        if (!widget->window()->isActiveWindow() && widget->window()->isVisible())
            widget->window()->activateWindow();
        widget->setFocus(Qt::OtherFocusReason);
    }
    return previous;
}

CWnd* CWnd::GetFocus()
{
    return FromQWidget(QApplication::focusWidget());
}

CWnd* CWnd::GetActiveWindow()
{
    return FromQWidget(QApplication::activeWindow());
}

// --- Mouse capture ---

CWnd* CWnd::SetCapture()
{
    return FromHandle(::SetCapture(m_hWnd));
}

CWnd* CWnd::GetCapture()
{
    return FromHandle(::GetCapture());
}

// --- Painting ---

void CWnd::Invalidate(BOOL)
{
    InvalidateRect(nullptr);
}

void CWnd::InvalidateRect(LPCRECT lpRect, BOOL)
{
    const std::shared_ptr<CWndRecord> record = FindRecord(m_hWnd);
    if (!record || !record->client) return;
    if (!lpRect) {
        record->client->update();
        return;
    }
    const QRect rect(lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top);
    // The rectangle comes in client coordinates, and the client area may begin inside the client
    // widget.
    record->client->update(rect.translated(record->ClientOffset()));
}

void CWnd::UpdateWindow()
{
    // Qt collects the pending repaints of a window in one posted request: deliver it now.
    if (QWidget* widget = GetQWidget())
        QCoreApplication::sendPostedEvents(widget->window(), QEvent::UpdateRequest);
}

void CWnd::SetRedraw(BOOL bRedraw)
{
    SendMessage(WM_SETREDRAW, WPARAM(bRedraw));
}

// --- Timers ---

UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse, TIMERPROC lpfnTimer)
{
    const std::shared_ptr<CWndRecord> record = FindRecord(m_hWnd);
    if (!record || !record->helper) return 0;
    // Setting a timer again under the same id replaces it, so the old Qt timer has to stop or both
    // would fire.
    if (auto it = record->timers.find(nIDEvent); it != record->timers.end()) {
        record->helper->killTimer(it->second.qtTimerId);
        record->timers.erase(it);
    }
    // Windows does not time below 10 ms either; a Qt timer of 0 would fire on every loop.
    const int qtTimerId = record->helper->startTimer(int(std::max(nElapse, 10u)));
    // Qt returns 0 when it can't start a timer. The old timer with this id has already been
    // removed by then.
    if (qtTimerId == 0) return 0;
    record->timers[nIDEvent] = CWndRecord::Timer{qtTimerId, lpfnTimer};
    return nIDEvent;
}

BOOL CWnd::KillTimer(UINT_PTR nIDEvent)
{
    const std::shared_ptr<CWndRecord> record = FindRecord(m_hWnd);
    if (!record) return FALSE;
    const auto it = record->timers.find(nIDEvent);
    if (it == record->timers.end()) return FALSE;
    if (record->helper) record->helper->killTimer(it->second.qtTimerId);
    record->timers.erase(it);
    return TRUE;
}

// --- Fonts ---

void CWnd::SetFont(CFont* pFont, BOOL bRedraw)
{
    // Through the message, so that a window that sizes itself by its font hears of the change.
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(pFont ? static_cast<HFONT>(*pFont) : nullptr),
                MAKELPARAM(bRedraw, 0));
}

CFont* CWnd::GetFont() const
{
    const std::shared_ptr<CWndRecord> record = FindRecord(m_hWnd);
    return record ? record->font : nullptr;
}

void CWnd::SetQFont(const QFont& font)
{
    const std::shared_ptr<CWndRecord> record = FindRecord(m_hWnd);
    if (!record || !record->widget) return;
    // Cleared so that GetFont does not report a CFont that is no longer in use. No WM_SETFONT is
    // sent on this path.
    record->font = nullptr;
    record->widget->setFont(font);
}

QFont CWnd::GetQFont() const
{
    QWidget* widget = GetQWidget();
    return widget ? widget->font() : QApplication::font();
}

// --- Menus ---

CMenu* CWnd::GetMenu() const
{
    const std::shared_ptr<CWndRecord> record = FindRecord(m_hWnd);
    return record ? CMenu::FromHandle(record->hMenu) : nullptr;
}

// Works for windows whose widget is a QMainWindow; others get FALSE. The former menu loses its
// owner but is not destroyed. The new one belongs to the window, and DestroyRecord deletes its
// QMenu.
BOOL CWnd::SetMenu(CMenu* pMenu)
{
    const std::shared_ptr<CWndRecord> record = FindRecord(m_hWnd);
    if (!record || !qobject_cast<QMainWindow*>(record->widget.data())) return FALSE;
    if (record->hMenu && (!pMenu || record->hMenu != pMenu->m_hMenu))
        CMenu::SetMenuOwner(record->hMenu, nullptr);
    record->hMenu = pMenu ? pMenu->m_hMenu : nullptr;
    if (record->hMenu) CMenu::SetMenuOwner(record->hMenu, m_hWnd);
    DrawMenuBar();
    return TRUE;
}

void CWnd::DrawMenuBar()
{
    const std::shared_ptr<CWndRecord> record = FindRecord(m_hWnd);
    auto* mainWindow = record ? qobject_cast<QMainWindow*>(record->widget.data()) : nullptr;
    if (!mainWindow) return;
    // The bar shows the menu's own actions; they stay the menu's. Its owner-drawn items are drawn by
    // the menu object, as in the menu's pop-ups.
    QMenuBar* bar = mainWindow->menuBar();
    // The property marks a bar installed here before, so the exchange happens once for a main
    // window. setMenuBar disposes of the bar it replaces.
    if (!bar->property(kOwnerDrawBarProperty).toBool()) {
        bar = NewOwnerDrawCapableMenuBar();
        bar->setProperty(kOwnerDrawBarProperty, true);
        mainWindow->setMenuBar(bar);
    }
    SetMenuBarMenu(bar, record->hMenu);
    // The bar holds a list of the menu's top-level actions as they are at this moment, so it is
    // emptied and filled again. Call DrawMenuBar after adding or removing such items.
    bar->clear();
    if (CMenu* menu = CMenu::FromHandle(record->hMenu)) {
        if (QMenu* qmenu = menu->GetQMenu()) bar->addActions(qmenu->actions());
    }
}

void CWnd::UpdateDialogControls(CCmdTarget* pTarget, BOOL bDisableIfNoHndler)
{
    CCmdUI state;
    UpdateDialogControls(pTarget, bDisableIfNoHndler, state);
}

// Runs one update for each direct child, in z-order, reusing the same state object with the
// child's window and id put in. A caller may pass an object of a class derived from CCmdUI.
void CWnd::UpdateDialogControls(CCmdTarget* pTarget, BOOL bDisableIfNoHndler, CCmdUI& state)
{
    // The next sibling is looked up from the current child after its update, so an update handler
    // must not destroy that child.
    for (CWnd* child = GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
        state.m_pOther = child;
        state.m_nID = UINT(child->GetDlgCtrlID());
        // Only buttons that act through a command go grey without a handler: lists, edits and combo
        // boxes work by themselves, and so do buttons that change by themselves (and group boxes).
        BOOL disable = FALSE;
        if (bDisableIfNoHndler && (child->SendMessage(WM_GETDLGCODE) & DLGC_BUTTON)) {
            const DWORD kind = child->GetStyle() & BS_TYPEMASK;
            disable = !(kind == BS_AUTOCHECKBOX || kind == BS_AUTO3STATE || kind == BS_GROUPBOX ||
                        kind == BS_AUTORADIOBUTTON);
        }
        state.DoUpdate(pTarget, disable);
    }
}
