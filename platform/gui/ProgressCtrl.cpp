/*
 * A progress control is a thin layer over a QProgressBar, which holds the range, the position and,
 * as a property, the step, so the object itself keeps no state. Without a widget the setters do
 * nothing and the getters answer 0.
 */
#include "platform/gui/ProgressCtrl.h"

#include "platform/gui/WndRecord.h"

#include <QProgressBar>

IMPLEMENT_DYNAMIC(CProgressCtrl, CWnd)

namespace {

// QProgressBar has no step of its own, so the step travels with the widget under this property
// name.
const char* const kStepProperty = "pellidorProgressStep";

QWidget* MakeProgress(const CREATESTRUCT& cs, QWidget* parent)
{
    auto* bar = new QProgressBar(parent);
    bar->setOrientation(DWORD(cs.style) & PBS_VERTICAL ? Qt::Vertical : Qt::Horizontal);
    bar->setRange(0, 100);
    bar->setValue(0);
    bar->setTextVisible(false);
    bar->setProperty(kStepProperty, 10);
    return bar;
}

CWnd* NewProgress()
{
    return new CProgressCtrl;
}

} // namespace

const CWndClassInfo g_progressClass = {
    "msctls_progress32", MakeProgress, nullptr, nullptr, nullptr, nullptr, nullptr, NewProgress};

BOOL CProgressCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("msctls_progress32", nullptr, dwStyle, rect, pParentWnd, nID);
}

void CProgressCtrl::SetRange32(int nLower, int nUpper)
{
    // An upper bound below the lower one collapses the range: 10 and 5 give 10 to 10.
    if (auto* bar = WidgetOf<QProgressBar>(this)) bar->setRange(nLower, std::max(nLower, nUpper));
}

void CProgressCtrl::GetRange(int& nLower, int& nUpper) const
{
    auto* bar = WidgetOf<QProgressBar>(this);
    nLower = bar ? bar->minimum() : 0;
    nUpper = bar ? bar->maximum() : 0;
}

int CProgressCtrl::SetPos(int nPos)
{
    auto* bar = WidgetOf<QProgressBar>(this);
    if (!bar) return 0;
    // Qt's bar holds a value below its minimum after a reset, which a range change can cause;
    // callers see the lower bound instead.
    const int previous = std::max(bar->value(), bar->minimum());
    bar->setValue(std::clamp(nPos, bar->minimum(), bar->maximum()));
    return previous;
}

int CProgressCtrl::GetPos() const
{
    auto* bar = WidgetOf<QProgressBar>(this);
    return bar ? std::max(bar->value(), bar->minimum()) : 0;
}

int CProgressCtrl::OffsetPos(int nPos)
{
    return SetPos(GetPos() + nPos);
}

int CProgressCtrl::SetStep(int nStep)
{
    auto* bar = WidgetOf<QProgressBar>(this);
    if (!bar) return 0;
    const int previous = bar->property(kStepProperty).toInt();
    bar->setProperty(kStepProperty, nStep);
    return previous;
}

int CProgressCtrl::StepIt()
{
    auto* bar = WidgetOf<QProgressBar>(this);
    if (!bar) return 0;
    const int previous = GetPos();
    int next = previous + bar->property(kStepProperty).toInt();
    const int span = bar->maximum() - bar->minimum();
    // Wraps by the length of the range: in 0 to 100, 95 and a step of 10 give 105, then 5; 5 and a
    // step of -10 give 95. Landing exactly on a bound does not wrap, and an empty range skips the
    // division by zero.
    if (span > 0 && (next > bar->maximum() || next < bar->minimum()))
        next = bar->minimum() + ((next - bar->minimum()) % span + span) % span;
    bar->setValue(std::clamp(next, bar->minimum(), bar->maximum()));
    return previous;
}
