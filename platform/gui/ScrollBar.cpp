#include "platform/gui/ScrollBar.h"

#include "platform/gui/WndRecord.h"

#include <QScrollBar>

IMPLEMENT_DYNAMIC(CScrollBar, CWnd)

namespace {

// Windows keeps the range's top and the page; Qt's maximum is the largest position.
const char* const kMaxProperty = "pellidorScrollMax";

QWidget* MakeScrollBar(const CREATESTRUCT& cs, QWidget* parent)
{
    auto* bar = new QScrollBar(DWORD(cs.style) & SBS_VERT ? Qt::Vertical : Qt::Horizontal, parent);
    bar->setRange(0, 0);
    bar->setPageStep(0);
    bar->setProperty(kMaxProperty, 0);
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
    QObject::connect(bar, &QAbstractSlider::actionTriggered, bar, [hWnd, bar](int action) {
        switch (action) {
        case QAbstractSlider::SliderSingleStepAdd:
            SendScroll(hWnd, SB_LINEDOWN, bar->value());
            break;
        case QAbstractSlider::SliderSingleStepSub:
            SendScroll(hWnd, SB_LINEUP, bar->value());
            break;
        case QAbstractSlider::SliderPageStepAdd:
            SendScroll(hWnd, SB_PAGEDOWN, bar->value());
            break;
        case QAbstractSlider::SliderPageStepSub:
            SendScroll(hWnd, SB_PAGEUP, bar->value());
            break;
        case QAbstractSlider::SliderToMinimum:
            SendScroll(hWnd, SB_TOP, bar->value());
            break;
        case QAbstractSlider::SliderToMaximum:
            SendScroll(hWnd, SB_BOTTOM, bar->value());
            break;
        case QAbstractSlider::SliderMove:
            SendScroll(hWnd, SB_THUMBTRACK, bar->sliderPosition());
            break;
        default:
            break;
        }
    });
    QObject::connect(bar, &QAbstractSlider::sliderReleased, bar, [hWnd, bar] {
        SendScroll(hWnd, SB_THUMBPOSITION, bar->sliderPosition());
        SendScroll(hWnd, SB_ENDSCROLL, bar->value());
    });
}

CWnd* NewScrollBar()
{
    return new CScrollBar;
}

} // namespace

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
    *lpMaxPos = bar ? bar->property(kMaxProperty).toInt() : 0;
}

BOOL CScrollBar::SetScrollInfo(LPSCROLLINFO lpScrollInfo, BOOL)
{
    auto* bar = WidgetOf<QScrollBar>(this);
    if (!bar || !lpScrollInfo) return FALSE;
    const QSignalBlocker block(bar);
    int minimum = bar->minimum();
    int maximum = bar->property(kMaxProperty).toInt();
    int page = bar->pageStep();
    if (lpScrollInfo->fMask & SIF_RANGE) {
        minimum = lpScrollInfo->nMin;
        maximum = lpScrollInfo->nMax;
    }
    if (lpScrollInfo->fMask & SIF_PAGE) page = int(lpScrollInfo->nPage);
    bar->setProperty(kMaxProperty, maximum);
    bar->setPageStep(page);
    bar->setRange(minimum, std::max(minimum, maximum - std::max(page - 1, 0)));
    if (lpScrollInfo->fMask & SIF_POS) bar->setValue(lpScrollInfo->nPos);
    return TRUE;
}

BOOL CScrollBar::GetScrollInfo(LPSCROLLINFO lpScrollInfo, UINT nMask)
{
    auto* bar = WidgetOf<QScrollBar>(this);
    if (!bar || !lpScrollInfo) return FALSE;
    lpScrollInfo->fMask = nMask;
    if (nMask & SIF_RANGE) {
        lpScrollInfo->nMin = bar->minimum();
        lpScrollInfo->nMax = bar->property(kMaxProperty).toInt();
    }
    if (nMask & SIF_PAGE) lpScrollInfo->nPage = UINT(bar->pageStep());
    if (nMask & SIF_POS) lpScrollInfo->nPos = bar->value();
    if (nMask & SIF_TRACKPOS) lpScrollInfo->nTrackPos = bar->sliderPosition();
    return TRUE;
}

int CScrollBar::GetScrollLimit()
{
    auto* bar = WidgetOf<QScrollBar>(this);
    return bar ? bar->maximum() : 0;
}
