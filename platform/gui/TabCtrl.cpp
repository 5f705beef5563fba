/*
 * Builds the tab control from a QTabBar inside a plain widget, CTabWidget, which also paints the
 * frame of the display area. The CTabCtrl methods get that widget through TabsOf and work on its
 * bar directly. A change of tab arrives in OnCurrentChanged, which puts the old tab back, asks the
 * parent and then applies the change. Inserts, deletions and SetCurSel hold a CQuietChange
 * meanwhile, so the handler records the new tab without notifying. Both paths keep m_last in step
 * with the bar, because a refused change goes back to it.
 */
#include "platform/gui/TabCtrl.h"

#include "platform/gui/QtText.h"
#include "platform/gui/WndRecord.h"

#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QTabBar>

IMPLEMENT_DYNAMIC(CTabCtrl, CWnd)

namespace {

// The frame of the display area around the pages.
constexpr int kFrame = 2;

// The tabs along one edge and the frame of the display area below them.
class CTabWidget : public QWidget
{
public:
    CTabWidget(bool bottom, QWidget* parent) : QWidget(parent), m_bottom(bottom)
    {
        m_bar = new QTabBar(this);
        m_bar->setShape(bottom ? QTabBar::RoundedSouth : QTabBar::RoundedNorth);
        // paintEvent draws the frame, so the bar draws no base line of its own.
        m_bar->setDrawBase(false);
        m_bar->setExpanding(false);
        // Focus set on this widget lands on the bar, which handles the keys.
        setFocusProxy(m_bar);
    }

    int BarHeight() const
    {
        // Without tabs the height is estimated from the font: a font 16 pixels high gives 24.
        return m_bar->count() ? m_bar->sizeHint().height() : m_bar->fontMetrics().height() + 8;
    }

    QRect DisplayArea() const
    {
        // In a widget 200 high with a 24-pixel bar, tabs above leave rows 24 to 199 and tabs below
        // leave rows 0 to 175, just clear of the bar that Relayout puts at 176.
        QRect area = rect();
        if (m_bottom)
            area.setBottom(area.bottom() - BarHeight());
        else
            area.setTop(area.top() + BarHeight());
        return area;
    }

    // Runs on each resize, once after connecting and after each insert, where the first tab
    // changes BarHeight() from the font estimate to the bar's size hint.
    void Relayout()
    {
        const int height = BarHeight();
        m_bar->setGeometry(0, m_bottom ? this->height() - height : 0, width(), height);
    }

    QTabBar* m_bar;
    bool m_bottom;
    // The tab OnCurrentChanged goes back to while the parent is asked; -1 when there is none.
    int m_last = -1;
    // Set while OnCurrentChanged moves the bar itself, so that the signals this causes return at
    // once instead of asking the parent again.
    bool m_reverting = false;

protected:
    void resizeEvent(QResizeEvent*) override { Relayout(); }

    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        QStyleOptionTabWidgetFrame option;
        option.initFrom(this);
        option.rect = DisplayArea();
        option.shape = m_bar->shape();
        option.tabBarSize = m_bar->sizeHint();
        painter.drawPrimitive(QStyle::PE_FrameTabWidget, option);
    }
};

// Qt gives each tab whose label holds "&" an Alt+letter shortcut of its own, which would take the
// letter from the controls of the page shown below the tabs. The shortcuts the tab bar grabs during a
// change are given up again: a letter that no control takes reaches the sheet's PreTranslateMessage,
// which chooses the tab. (Qt hands shortcut ids out in sequence: the tab bar's lie between two probes.)
template <class Change> void WithoutTabShortcuts(QTabBar* bar, Change change)
{
    // The probes are released at once, since only their ids matter.
    const QKeySequence probe(Qt::Key_F35);
    const int before = bar->grabShortcut(probe);
    bar->releaseShortcut(before);
    change();
    const int after = bar->grabShortcut(probe);
    bar->releaseShortcut(after);
    // Probes 10 and 13 mean that change() grabbed 11 and 12, which are released here. With min and
    // max it doesn't matter whether ids count up or down, and neighbouring probes release nothing.
    for (int id = std::min(before, after) + 1; id < std::max(before, after); ++id)
        bar->releaseShortcut(id);
}

CTabWidget* TabsOf(const CWnd* wnd)
{
    // Null when there is no widget or it is of another kind; the callers test for that before they
    // touch the bar.
    return dynamic_cast<CTabWidget*>(wnd->GetQWidget());
}

QWidget* MakeTab(const CREATESTRUCT& cs, QWidget* parent)
{
    return new CTabWidget((DWORD(cs.style) & TCS_BOTTOM) != 0, parent);
}

// Qt has already switched when this runs. For a user's change from tab 0 to tab 2 the bar is set
// back to 0 and TCN_SELCHANGING is sent; an answer of 0 moves the bar to 2 and sends
// TCN_SELCHANGE, any other answer leaves tab 0 in place.
void OnCurrentChanged(HWND hWnd, int index)
{
    // Holding the shared pointer keeps the record alive while the parent's handlers run, even if
    // they destroy the window.
    const std::shared_ptr<CWndRecord> record = FindRecord(hWnd);
    CTabWidget* tabs = record ? dynamic_cast<CTabWidget*>(record->widget.data()) : nullptr;
    if (!tabs || tabs->m_reverting) return;
    const int previous = tabs->m_last;
    tabs->m_last = index;
    // A change made by the program is recorded in m_last above but not announced.
    if (record->quiet > 0) return;
    // The parent is asked with the old tab still current, as it would be before the change.
    tabs->m_reverting = true;
    tabs->m_bar->setCurrentIndex(previous);
    // Set by hand, because with m_reverting on the nested signal returns before it records the
    // tab.
    tabs->m_last = previous;
    tabs->m_reverting = false;
    NMHDR hdr{};
    // The parent may destroy the window while it answers, and tabs would then dangle, so the
    // handle is looked up again before the bar is touched.
    if (NotifyParent(*record, hdr, TCN_SELCHANGING) != 0 || !FindRecord(hWnd)) return;
    tabs->m_reverting = true;
    tabs->m_bar->setCurrentIndex(index);
    tabs->m_last = index;
    tabs->m_reverting = false;
    NotifyParent(*record, hdr, TCN_SELCHANGE);
}

void ConnectTab(CWndRecord& record)
{
    auto* tabs = dynamic_cast<CTabWidget*>(record.widget.data());
    if (!tabs) return;
    // The connection keeps the handle rather than the record, so it does not prolong the record's
    // life; each signal looks the record up afresh.
    const HWND hWnd = record.hWnd;
    QObject::connect(tabs->m_bar, &QTabBar::currentChanged, tabs,
                     [hWnd](int index) { OnCurrentChanged(hWnd, index); });
    tabs->Relayout();
}

CWnd* NewTab()
{
    return new CTabCtrl;
}

} // namespace

// The class name here has to stay equal to the one CTabCtrl::Create passes.
const CWndClassInfo g_tabClass = {"SysTabControl32", MakeTab, ConnectTab, nullptr,
                                  nullptr,           nullptr, nullptr,    NewTab};

BOOL CTabCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("SysTabControl32", nullptr, dwStyle, rect, pParentWnd, nID);
}

LONG CTabCtrl::InsertItem(int nItem, LPCTSTR lpszItem)
{
    // The cast only satisfies the type of TCITEM's field; the other overload just reads the text.
    TCITEM item{TCIF_TEXT, 0, 0, const_cast<LPTSTR>(lpszItem), 0, -1, 0};
    return InsertItem(nItem, &item);
}

// A position past the end appends: with 3 tabs, nItem 10 inserts at 3 and returns 3. A negative
// one is refused.
LONG CTabCtrl::InsertItem(int nItem, TCITEM* pTabCtrlItem)
{
    const std::shared_ptr<CWndRecord> record = FindRecord(m_hWnd);
    CTabWidget* tabs = TabsOf(this);
    if (!tabs || !pTabCtrlItem || nItem < 0) return -1;
    // The first tab inserted becomes current and raises the change signal, which must not reach
    // the parent as a user's choice.
    CQuietChange quiet(*record);
    int index = -1;
    WithoutTabShortcuts(tabs->m_bar, [&] {
        index = tabs->m_bar->insertTab(std::min(nItem, tabs->m_bar->count()),
                                       pTabCtrlItem->mask & TCIF_TEXT ? ToQString(pTabCtrlItem->pszText)
                                                                      : QString());
    });
    tabs->m_bar->setTabData(
        index, QVariant::fromValue(qlonglong(pTabCtrlItem->mask & TCIF_PARAM ? pTabCtrlItem->lParam : 0)));
    // An insert at or before the current tab moves that tab's index up by one, so m_last is read
    // back from the bar.
    tabs->m_last = tabs->m_bar->currentIndex();
    tabs->Relayout();
    return index;
}

BOOL CTabCtrl::GetItem(int nItem, TCITEM* pTabCtrlItem) const
{
    CTabWidget* tabs = TabsOf(this);
    if (!tabs || !pTabCtrlItem || nItem < 0 || nItem >= tabs->m_bar->count()) return FALSE;
    if ((pTabCtrlItem->mask & TCIF_TEXT) && pTabCtrlItem->pszText && pTabCtrlItem->cchTextMax > 0) {
        const CString text = FromQString(tabs->m_bar->tabText(nItem));
        // cchTextMax counts the terminator too: a buffer of 4 receives the first 3 characters and
        // the '\0'.
        const int count = std::min(text.GetLength(), pTabCtrlItem->cchTextMax - 1);
        std::copy_n(text.GetString(), count, pTabCtrlItem->pszText);
        pTabCtrlItem->pszText[count] = '\0';
    }
    if (pTabCtrlItem->mask & TCIF_PARAM)
        pTabCtrlItem->lParam = LPARAM(tabs->m_bar->tabData(nItem).toLongLong());
    return TRUE;
}

CString CTabCtrl::GetItemText(int nItem) const
{
    CTabWidget* tabs = TabsOf(this);
    if (!tabs || nItem < 0 || nItem >= tabs->m_bar->count()) return CString();
    return FromQString(tabs->m_bar->tabText(nItem));
}

BOOL CTabCtrl::SetItem(int nItem, TCITEM* pTabCtrlItem)
{
    CTabWidget* tabs = TabsOf(this);
    if (!tabs || !pTabCtrlItem || nItem < 0 || nItem >= tabs->m_bar->count()) return FALSE;
    // A new label can bring a new Alt+letter shortcut, so the text is set under the same guard as
    // on insertion.
    if (pTabCtrlItem->mask & TCIF_TEXT)
        WithoutTabShortcuts(tabs->m_bar,
                            [&] { tabs->m_bar->setTabText(nItem, ToQString(pTabCtrlItem->pszText)); });
    if (pTabCtrlItem->mask & TCIF_PARAM)
        tabs->m_bar->setTabData(nItem, QVariant::fromValue(qlonglong(pTabCtrlItem->lParam)));
    return TRUE;
}

BOOL CTabCtrl::DeleteItem(int nItem)
{
    const std::shared_ptr<CWndRecord> record = FindRecord(m_hWnd);
    CTabWidget* tabs = TabsOf(this);
    if (!tabs || nItem < 0 || nItem >= tabs->m_bar->count()) return FALSE;
    // Removing the current tab makes Qt choose another, which is not the user's doing either.
    CQuietChange quiet(*record);
    tabs->m_bar->removeTab(nItem);
    tabs->m_last = tabs->m_bar->currentIndex();
    return TRUE;
}

BOOL CTabCtrl::DeleteAllItems()
{
    const std::shared_ptr<CWndRecord> record = FindRecord(m_hWnd);
    CTabWidget* tabs = TabsOf(this);
    if (!tabs) return FALSE;
    CQuietChange quiet(*record);
    while (tabs->m_bar->count())
        tabs->m_bar->removeTab(0);
    tabs->m_last = -1;
    return TRUE;
}

int CTabCtrl::GetItemCount() const
{
    CTabWidget* tabs = TabsOf(this);
    return tabs ? tabs->m_bar->count() : 0;
}

int CTabCtrl::GetCurSel() const
{
    CTabWidget* tabs = TabsOf(this);
    return tabs ? tabs->m_bar->currentIndex() : -1;
}

int CTabCtrl::SetCurSel(int nItem)
{
    const std::shared_ptr<CWndRecord> record = FindRecord(m_hWnd);
    CTabWidget* tabs = TabsOf(this);
    if (!tabs || nItem < 0 || nItem >= tabs->m_bar->count()) return -1;
    const int previous = tabs->m_bar->currentIndex();
    CQuietChange quiet(*record);
    // When the tab differs, the signal reaches OnCurrentChanged, which only updates m_last while
    // quiet is held.
    tabs->m_bar->setCurrentIndex(nItem);
    return previous;
}

BOOL CTabCtrl::GetItemRect(int nItem, LPRECT lpRect) const
{
    CTabWidget* tabs = TabsOf(this);
    if (!tabs || nItem < 0 || nItem >= tabs->m_bar->count()) return FALSE;
    // tabRect is relative to the bar; adding the bar's position matters for tabs below, where the
    // bar does not start at 0.
    const QRect r = tabs->m_bar->tabRect(nItem).translated(tabs->m_bar->pos());
    *lpRect = RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
    return TRUE;
}

int CTabCtrl::GetTabsWidth() const
{
    CTabWidget* tabs = TabsOf(this);
    return tabs && tabs->m_bar->count() ? tabs->m_bar->sizeHint().width() : 0;
}

void CTabCtrl::AdjustRect(BOOL bLarger, LPRECT lpRect)
{
    CTabWidget* tabs = TabsOf(this);
    if (!tabs || !lpRect) return;
    const int bar = tabs->BarHeight();
    // With a 24-pixel bar above, the rectangle 0, 0, 200, 100 becomes 2, 26, 198, 98; with the bar
    // below, 2, 2, 198, 74. The sign of -1 undoes exactly these steps.
    const int sign = bLarger ? -1 : 1;
    lpRect->left += sign * kFrame;
    lpRect->right -= sign * kFrame;
    if (tabs->m_bottom) {
        lpRect->top += sign * kFrame;
        lpRect->bottom -= sign * (bar + kFrame);
    } else {
        lpRect->top += sign * (bar + kFrame);
        lpRect->bottom -= sign * kFrame;
    }
}
