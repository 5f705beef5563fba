/*
 * Gives the Qt header of a list view a window handle, a CHeaderCtrl and the messages and
 * notifications of a header window. MakeListHeaderView creates the view and AttachListHeader
 * registers a record for it and installs the event filters. From then on HeaderProc answers
 * messages, while CHeaderEvents reports divider drags and double clicks to the parent. Height
 * takes a round trip: LayOutListHeader sends HDM_LAYOUT, then hands the resulting height to the
 * view, whose size hint reports it to Qt.
 */
#include "platform/gui/HeaderCtrl.h"

#include "platform/gui/WndRecord.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QTreeView>

#include <algorithm>

IMPLEMENT_DYNAMIC(CHeaderCtrl, CWnd)

namespace {

// The header of a list view: its height is the one the last HDM_LAYOUT gave, so that the owner of the
// header decides it; until then Qt's own.
class CListHeaderView : public QHeaderView
{
public:
    explicit CListHeaderView(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

    // Qt's own size, past the override below. HDM_LAYOUT starts from this; with sizeHint() it
    // would get back the height set last time, and a new font could not change it.
    QSize NaturalSizeHint() const { return QHeaderView::sizeHint(); }
    QSize sizeHint() const override
    {
        QSize size = QHeaderView::sizeHint();
        if (m_nHeight > 0) size.setHeight(m_nHeight);
        return size;
    }
    void SetLaidOutHeight(int height)
    {
        // Stops a repeated layout with the same height from making the list view place its items
        // again.
        if (height == m_nHeight) return;
        m_nHeight = height;
        updateGeometry();
        // The list view places its items below the header when the header's geometry changes.
        emit geometriesChanged();
    }

private:
    int m_nHeight = 0;
};

// Turns the header's Qt events into the notifications of a header window: a divider drag ends with
// the button's release, and a font change lays the header out again.
class CHeaderEvents : public QObject
{
public:
    // The header is the parent, so this object and its connections go when the header does.
    CHeaderEvents(HWND hWndHeader, QHeaderView* header) : QObject(header), m_hWndHeader(hWndHeader)
    {
        QObject::connect(header, &QHeaderView::sectionResized, this, [this](int section, int, int) {
            // Sections are also resized by code, so only a change made while the left button is
            // down counts as a drag. If several sections change, the last one is reported.
            if (m_bPressed) m_nTracked = section;
        });
        QObject::connect(header, &QHeaderView::sectionHandleDoubleClicked, this,
                         [this](int section) { Notify(HDN_DIVIDERDBLCLICK, section); });
    }

    // Watches the header and its viewport, which receives the mouse.
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            m_bPressed = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
            m_nTracked = -1;
            break;
        case QEvent::MouseButtonRelease:
            m_bPressed = false;
            if (m_nTracked >= 0) {
                const int section = m_nTracked;
                // Cleared before the parent is told, so that a release seen again, on the other
                // watched widget or from within the parent's handler, reports nothing.
                m_nTracked = -1;
                Notify(HDN_ENDTRACK, section);
            }
            break;
        case QEvent::FontChange:
            LayOutListHeader(m_hWndHeader);
            break;
        default:
            break;
        }
        // Events are only observed; the header still handles them itself.
        return false;
    }

private:
    void Notify(UINT code, int section)
    {
        // Looked up at each notification, since the window may be gone by then; nothing is sent in
        // that case.
        const std::shared_ptr<CWndRecord> record = FindRecord(m_hWndHeader);
        if (!record) return;
        NMHEADER notify{};
        notify.iItem = section;
        NotifyParent(*record, notify.hdr, code);
    }

    HWND m_hWndHeader;
    bool m_bPressed = false;
    int m_nTracked = -1;
};

QHeaderView* HeaderView(const CWndRecord& record)
{
    // Null when the widget is gone or is no header. CListHeaderView has no Q_OBJECT, so
    // qobject_cast can't reach it and the code below uses static_cast, which relies on the view
    // coming from MakeListHeaderView.
    return qobject_cast<QHeaderView*>(record.widget.data());
}

// Returns whether the message was handled; the answer itself goes into `result`.
bool HeaderProc(CWndRecord& record, UINT message, WPARAM, LPARAM lParam, LRESULT& result)
{
    QHeaderView* view = HeaderView(record);
    if (!view) return false;
    switch (message) {
    case HDM_GETITEMCOUNT:
        result = view->count();
        return true;
    case HDM_LAYOUT: {
        auto* layout = reinterpret_cast<HDLAYOUT*>(lParam);
        result = FALSE;
        if (!layout || !layout->prc || !layout->pwpos) return true;
        auto* listView = static_cast<CListHeaderView*>(view);
        // isHidden() is true only for a header hidden explicitly, so one in a list not yet shown
        // still gets its height.
        const int height = view->isHidden() ? 0 : listView->NaturalSizeHint().height();
        RECT& area = *layout->prc;
        *layout->pwpos =
            WINDOWPOS{record.hWnd, nullptr, area.left, area.top, area.right - area.left, height, 0};
        // Moved only after the position is filled in from the old top. An area of (0, 0, 200, 100)
        // and a height of 20 give a header at 0, 0 of 200 by 20 and leave the items the area from
        // 20 down.
        area.top += height;
        result = TRUE;
        return true;
    }
    default:
        return false;
    }
}

CWnd* NewHeader()
{
    return new CHeaderCtrl;
}

} // namespace

const CWndClassInfo g_headerClass = {"SysHeader32", nullptr, nullptr, HeaderProc,
                                     nullptr,       nullptr, nullptr, NewHeader};

QHeaderView* MakeListHeaderView(QWidget* parent)
{
    return new CListHeaderView(parent);
}

// Makes the header's window under `list`. `view` must come from MakeListHeaderView, as the layout
// code casts it to that class.
void AttachListHeader(CWndRecord& list, QHeaderView* view)
{
    auto record = std::make_shared<CWndRecord>();
    record->hWnd = NewWindowHandle();
    record->pWnd = NewHeader();
    record->pWnd->m_hWnd = record->hWnd;
    record->ownsObject = true;
    record->cls = &g_headerClass;
    record->className = g_headerClass.name;
    record->style = WS_CHILD | WS_VISIBLE;
    record->hWndParent = list.hWnd;
    record->widget = view;
    record->client = view->viewport();
    // Registered before the helper and CHeaderEvents are made, since they work by handle and look
    // the record up.
    RegisterRecord(record);
    record->helper = new CWndEventHelper(record->hWnd);
    record->helper->setParent(view);
    view->installEventFilter(record->helper);
    view->viewport()->installEventFilter(record->helper);
    auto* events = new CHeaderEvents(record->hWnd, view);
    view->installEventFilter(events);
    // Qt calls the filter installed last first, so CHeaderEvents sees an event before the helper
    // does.
    view->viewport()->installEventFilter(events);
}

HWND ListHeaderWindow(const CWndRecord& list)
{
    // Null for a list whose widget is not a tree view, or whose header was never attached.
    auto* tree = qobject_cast<QTreeView*>(list.widget.data());
    const CWndRecord* header = tree ? RecordOfWidget(tree->header()) : nullptr;
    return header ? header->hWnd : nullptr;
}

// Asks for a layout over the view's width and applies only the height that comes back. If the
// message returns FALSE, the earlier height stays.
void LayOutListHeader(HWND hWndHeader)
{
    const std::shared_ptr<CWndRecord> record = FindRecord(hWndHeader);
    QHeaderView* view = record ? HeaderView(*record) : nullptr;
    if (!view || record->destroying) return;
    RECT area{0, 0, view->width(), 0};
    WINDOWPOS position{};
    HDLAYOUT layout{&area, &position};
    // At least 1, because CListHeaderView takes 0 as "no height given" and would go back to Qt's
    // own; a hidden header answers 0.
    if (::SendMessage(hWndHeader, HDM_LAYOUT, 0, reinterpret_cast<LPARAM>(&layout)))
        static_cast<CListHeaderView*>(view)->SetLaidOutHeight(std::max(position.cy, 1));
}

int CHeaderCtrl::GetItemCount() const
{
    // SendMessage is not const, hence the cast; the count itself changes nothing.
    return int(const_cast<CHeaderCtrl*>(this)->SendMessage(HDM_GETITEMCOUNT));
}

// Only works out the rectangle and position in `pLayout`; the header keeps its height until
// LayOutListHeader runs.
BOOL CHeaderCtrl::Layout(HDLAYOUT* pLayout)
{
    return BOOL(SendMessage(HDM_LAYOUT, 0, reinterpret_cast<LPARAM>(pLayout)));
}
