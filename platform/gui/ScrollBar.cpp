#include "platform/gui/ScrollBar.h"
#include "platform/gui/ScrollBarInfo.h"

#include "platform/gui/WndRecord.h"

#include <QScrollBar>

IMPLEMENT_DYNAMIC(CScrollBar, CWnd)

namespace {

// Windows keeps the range's top and the page; Qt's maximum is the largest position.
const char* const kMaxProperty = "pellidorScrollMax";

QWidget* MakeScrollBar(const CREATESTRUCT& cs, QWidget* parent)
{
    auto* bar = new QScrollBar(DWORD(cs.style) & SBS_VERT ? Qt::Vertical : Qt::Horizontal, parent);
    ResetScrollBarRange(bar);
    return bar;
}

void SendScroll(HWND hWnd, UINT code, int pos)
{
    const std::shared_ptr<CWndRecord> record = FindRecord(hWnd);
    if (!record || !record->IsChild() || record->quiet > 0) return;
    const UINT message = record->style & SBS_VERT ? WM_VSCROLL : WM_HSCROLL;
    ::SendMessage(record->hWndParent, message, MAKEWPARAM(WORD(code), WORD(short(pos))),
                  reinterpret_cast<LPARAM>(hWnd));
}

void ConnectScrollBar(CWndRecord& record)
{
    auto* bar = qobject_cast<QScrollBar*>(record.widget.data());
    if (!bar) return;
    const HWND hWnd = record.hWnd;
    ConnectScrollBarActions(bar, [hWnd](UINT code, int pos) { SendScroll(hWnd, code, pos); });
}

CWnd* NewScrollBar()
{
    return new CScrollBar;
}

} // namespace

void ResetScrollBarRange(QScrollBar* bar)
{
    bar->setRange(0, 0);
    bar->setPageStep(0);
    bar->setProperty(kMaxProperty, 0);
}

BOOL SetScrollBarInfo(QScrollBar* bar, const SCROLLINFO& info)
{
    if (!bar) return FALSE;
    const QSignalBlocker block(bar);
    int minimum = bar->minimum();
    int maximum = bar->property(kMaxProperty).toInt();
    int page = bar->pageStep();
    if (info.fMask & SIF_RANGE) {
        minimum = info.nMin;
        maximum = info.nMax;
    }
    if (info.fMask & SIF_PAGE) page = int(info.nPage);
    bar->setProperty(kMaxProperty, maximum);
    bar->setPageStep(page);
    bar->setRange(minimum, std::max(minimum, maximum - std::max(page - 1, 0)));
    if (info.fMask & SIF_POS) bar->setValue(info.nPos);
    return TRUE;
}

BOOL GetScrollBarInfo(const QScrollBar* bar, SCROLLINFO& info, UINT nMask)
{
    if (!bar) return FALSE;
    info.fMask = nMask;
    if (nMask & SIF_RANGE) {
        info.nMin = bar->minimum();
        info.nMax = GetScrollBarTop(bar);
    }
    if (nMask & SIF_PAGE) info.nPage = UINT(bar->pageStep());
    if (nMask & SIF_POS) info.nPos = bar->value();
    if (nMask & SIF_TRACKPOS) info.nTrackPos = bar->sliderPosition();
    return TRUE;
}

int GetScrollBarTop(const QScrollBar* bar)
{
    return bar->property(kMaxProperty).toInt();
}

void ConnectScrollBarActions(QScrollBar* bar, std::function<void(UINT code, int pos)> send)
{
    QObject::connect(bar, &QAbstractSlider::actionTriggered, bar, [send, bar](int action) {
        switch (action) {
        case QAbstractSlider::SliderSingleStepAdd:
            send(SB_LINEDOWN, bar->value());
            break;
        case QAbstractSlider::SliderSingleStepSub:
            send(SB_LINEUP, bar->value());
            break;
        case QAbstractSlider::SliderPageStepAdd:
            send(SB_PAGEDOWN, bar->value());
            break;
        case QAbstractSlider::SliderPageStepSub:
            send(SB_PAGEUP, bar->value());
            break;
        case QAbstractSlider::SliderToMinimum:
            send(SB_TOP, bar->value());
            break;
        case QAbstractSlider::SliderToMaximum:
            send(SB_BOTTOM, bar->value());
            break;
        case QAbstractSlider::SliderMove:
            send(SB_THUMBTRACK, bar->sliderPosition());
            break;
        default:
            break;
        }
    });
    QObject::connect(bar, &QAbstractSlider::sliderReleased, bar, [send, bar] {
        send(SB_THUMBPOSITION, bar->sliderPosition());
        send(SB_ENDSCROLL, bar->value());
    });
}

const CWndClassInfo g_scrollBarClass = {"SCROLLBAR", MakeScrollBar, ConnectScrollBar, nullptr,
                                        nullptr,     nullptr,       nullptr,          NewScrollBar};

BOOL CScrollBar::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("SCROLLBAR", nullptr, dwStyle, rect, pParentWnd, nID);
}

int CScrollBar::SetScrollPos(int nPos, BOOL)
{
    auto* bar = WidgetOf<QScrollBar>(this);
    if (!bar) return 0;
    const int previous = bar->value();
    const QSignalBlocker block(bar);
    bar->setValue(nPos);
    return previous;
}

int CScrollBar::GetScrollPos() const
{
    auto* bar = WidgetOf<QScrollBar>(this);
    return bar ? bar->value() : 0;
}

void CScrollBar::SetScrollRange(int nMinPos, int nMaxPos, BOOL bRedraw)
{
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE, nMinPos, nMaxPos, 0, 0, 0};
    SetScrollInfo(&info, bRedraw);
}

void CScrollBar::GetScrollRange(int* lpMinPos, int* lpMaxPos) const
{
    auto* bar = WidgetOf<QScrollBar>(this);
    *lpMinPos = bar ? bar->minimum() : 0;
    *lpMaxPos = bar ? GetScrollBarTop(bar) : 0;
}

BOOL CScrollBar::SetScrollInfo(LPSCROLLINFO lpScrollInfo, BOOL)
{
    return lpScrollInfo && SetScrollBarInfo(WidgetOf<QScrollBar>(this), *lpScrollInfo);
}

BOOL CScrollBar::GetScrollInfo(LPSCROLLINFO lpScrollInfo, UINT nMask)
{
    return lpScrollInfo && GetScrollBarInfo(WidgetOf<QScrollBar>(this), *lpScrollInfo, nMask);
}

int CScrollBar::GetScrollLimit()
{
    auto* bar = WidgetOf<QScrollBar>(this);
    return bar ? bar->maximum() : 0;
}
