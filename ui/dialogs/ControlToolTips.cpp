/*
 * Filters the host widget's tooltip events, finds the child under the mouse and shows the text
 * that the host's callback gives for it. A single switch turns this off for all hosts.
 */
#include "ui/dialogs/ControlToolTips.h"

#include "platform/gui/QtText.h"
#include "platform/gui/Wnd.h"

#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

namespace {

BOOL g_bToolTipsEnabled = TRUE;

} // namespace

void SetControlToolTipsEnabled(BOOL bEnabled)
{
    g_bToolTipsEnabled = bEnabled;
}

BOOL AreControlToolTipsEnabled()
{
    return g_bToolTipsEnabled;
}

CControlToolTips::CControlToolTips(CWnd* pHost, TextFunction textOf)
    : m_pHost(pHost), m_textOf(std::move(textOf))
{
    if (QWidget* widget = pHost->GetQWidget()) {
        // As a child of the widget, this object is deleted by Qt with it if it still exists then.
        setParent(widget);
        widget->installEventFilter(this);
    }
}

bool CControlToolTips::eventFilter(QObject* watched, QEvent* event)
{
    // Returning false lets the event continue to its normal handling.
    if (event->type() != QEvent::ToolTip || !g_bToolTipsEnabled) return false;
    auto* host = qobject_cast<QWidget*>(watched);
    auto* help = static_cast<QHelpEvent*>(event);
    // Null when the mouse is over the host's bare face.
    QWidget* under = host ? host->childAt(help->pos()) : nullptr;
    CWnd* control = under ? CWnd::FromQWidget(under) : nullptr;
    if (!control || control == m_pHost || !control->m_hWnd) return false;
    const CString text = m_textOf(UINT(control->GetDlgCtrlID()), control->m_hWnd);
    if (text.IsEmpty()) return false;
    m_strToolTip = text;
    QToolTip::showText(help->globalPos(), ToQString(text), under);
    return true;
}
