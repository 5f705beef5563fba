/*
 * Turns Qt's tooltip events into tips for registered tools. AddTool records a tool in the
 * control's hidden widget and installs that widget as an event filter on the tool's window. When
 * Qt reports a resting mouse, the filter finds the tool, takes its stored text or asks the owner
 * for it by WM_NOTIFY, and shows it through QToolTip. The tools, the active flag and the width and
 * time settings live in the widget, so the public methods reach them through TipsOf and fail, do
 * nothing or return a default when it finds no such widget.
 */
#include "platform/gui/ToolTipCtrl.h"

#include "platform/gui/QtText.h"
#include "platform/gui/WndRecord.h"

#include <QHelpEvent>
#include <QToolTip>

#include <vector>

IMPLEMENT_DYNAMIC(CToolTipCtrl, CWnd)

namespace {

struct Tool
{
    HWND hWnd;
    UINT_PTR id;
    // When set, rect is not looked at and a callback goes to the window's parent instead of the
    // window itself.
    bool whole;
    CRect rect;
    QString text;
    bool callback = false;
};

// Asks the tool's window for the text of a callback tool; empty for none.
QString AskToolText(HWND hTips, const Tool& tool)
{
    CWnd* toolWnd = CWnd::FromHandle(tool.hWnd);
    CWnd* owner = tool.whole && toolWnd ? toolWnd->GetParent() : toolWnd;
    if (!owner) return QString();
    NMTTDISPINFO info{};
    info.hdr.hwndFrom = hTips;
    info.hdr.idFrom = tool.whole ? reinterpret_cast<UINT_PTR>(tool.hWnd) : tool.id;
    info.hdr.code = TTN_NEEDTEXT;
    // The record starts zeroed, so an owner that ignores the message leaves an empty szText and no
    // tip shows.
    info.lpszText = info.szText;
    info.uFlags = tool.whole ? TTF_IDISHWND : 0;
    owner->SendMessage(WM_NOTIFY, WPARAM(info.hdr.idFrom), reinterpret_cast<LPARAM>(&info));
    // The callback marker is not an address, so it has to be turned away before the text is read.
    if (!info.lpszText || info.lpszText == LPSTR_TEXTCALLBACK) return QString();
    // The window's own buffer holds at most its 80 characters.
    if (info.lpszText == info.szText) info.szText[sizeof(info.szText) - 1] = '\0';
    return ToQString(info.lpszText);
}

// The tooltip control's hidden widget: it keeps the tools and watches their windows for Qt's
// tooltip events.
class CToolTipWidget : public QWidget
{
public:
    explicit CToolTipWidget(QWidget* parent) : QWidget(parent) { hide(); }

    std::vector<Tool> m_tools;
    HWND m_hTips = nullptr;
    bool m_active = true;
    int m_maxWidth = -1;
    int m_autoPop = -1; // ms a tip stays; -1 leaves it to Qt

    Tool* Find(HWND hWnd, UINT_PTR id)
    {
        for (Tool& tool : m_tools) {
            if (tool.hWnd == hWnd && tool.id == id) return &tool;
        }
        return nullptr;
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ToolTip || !watched->isWidgetType()) return false;
        CWnd* wnd = CWnd::FromQWidget(static_cast<QWidget*>(watched));
        if (!wnd || !m_active) return false;
        auto* help = static_cast<QHelpEvent*>(event);
        CPoint point(help->globalPos().x(), help->globalPos().y());
        wnd->ScreenToClient(&point);
        // The first match in the order of adding wins: a whole-window tool added before a
        // rectangle of the same window hides that rectangle's tip.
        for (const Tool& tool : m_tools) {
            if (tool.hWnd != wnd->m_hWnd || !(tool.whole || tool.rect.PtInRect(point))) continue;
            QString text = tool.callback ? AskToolText(m_hTips, tool) : tool.text;
            // Returning true ends the event here, so the watched widget does not handle it either.
            if (text.isEmpty()) return true;
            // A width limit needs rich text. Escaping keeps characters such as < literal, and
            // pre-wrap keeps the text's own line breaks. The text is put in last, so a %1 inside
            // it is not taken for a placeholder.
            if (m_maxWidth > 0)
                text = QStringLiteral("<p style='white-space:pre-wrap; max-width:%1px'>%2</p>")
                           .arg(m_maxWidth)
                           .arg(text.toHtmlEscaped());
            QRect area;
            if (!tool.whole) {
                CRect screen = tool.rect;
                wnd->ClientToScreen(screen);
                area = QRect(screen.left, screen.top, screen.Width(), screen.Height());
            }
            QToolTip::showText(help->globalPos(), text, static_cast<QWidget*>(watched), area, m_autoPop);
            return true;
        }
        return false;
    }
};

CToolTipWidget* TipsOf(const CWnd* wnd)
{
    return dynamic_cast<CToolTipWidget*>(wnd->GetQWidget());
}

QWidget* MakeToolTip(const CREATESTRUCT&, QWidget* parent)
{
    return new CToolTipWidget(parent);
}

CWnd* NewToolTip()
{
    return new CToolTipCtrl;
}

} // namespace

const CWndClassInfo g_toolTipClass = {
    "tooltips_class32", MakeToolTip, nullptr, nullptr, nullptr, nullptr, nullptr, NewToolTip};

BOOL CToolTipCtrl::Create(CWnd* pParentWnd, DWORD dwStyle)
{
    // Always hidden: Qt draws the tips.
    return CreateEx(0, "tooltips_class32", nullptr, WS_POPUP | (dwStyle & ~WS_VISIBLE), CRect(), pParentWnd,
                    0);
}

BOOL CToolTipCtrl::AddTool(CWnd* pWnd, LPCTSTR lpszText, LPCRECT lpRectTool, UINT_PTR nIDTool)
{
    CToolTipWidget* tips = TipsOf(this);
    QWidget* target = pWnd ? pWnd->GetQWidget() : nullptr;
    if (!tips || !target) return FALSE;
    const bool callback = lpszText == LPSTR_TEXTCALLBACK;
    CString text = callback ? "" : lpszText;
    if (!lpszText) text.LoadString(UINT(nIDTool));
    // Replaces a tool of the same window and id, which keeps the pair unique for Find; the new one
    // goes to the end of the search order.
    DelTool(pWnd, nIDTool);
    tips->m_hTips = m_hWnd;
    tips->m_tools.push_back(Tool{pWnd->m_hWnd, nIDTool, lpRectTool == nullptr,
                                 lpRectTool ? CRect(*lpRectTool) : CRect(), ToQString(text), callback});
    // Qt keeps one installation per filter object, so several tools on one window do not make it
    // run twice for an event.
    target->installEventFilter(tips);
    // A scroll area's tips come through its viewport.
    if (QWidget* client = FindRecord(pWnd->m_hWnd)->client; client && client != target)
        client->installEventFilter(tips);
    return TRUE;
}

BOOL CToolTipCtrl::AddTool(CWnd* pWnd, UINT nIDText, LPCRECT lpRectTool, UINT_PTR nIDTool)
{
    CString text;
    text.LoadString(nIDText);
    // The text is never a null pointer here, so the other overload does not go on to load string
    // nIDTool.
    return AddTool(pWnd, text, lpRectTool, nIDTool);
}

void CToolTipCtrl::DelTool(CWnd* pWnd, UINT_PTR nIDTool)
{
    CToolTipWidget* tips = TipsOf(this);
    if (!tips || !pWnd) return;
    // The event filter stays on the window; with no tool left to match, it lets the events
    // through.
    std::erase_if(tips->m_tools, [&](const Tool& t) { return t.hWnd == pWnd->m_hWnd && t.id == nIDTool; });
}

void CToolTipCtrl::UpdateTipText(LPCTSTR lpszText, CWnd* pWnd, UINT_PTR nIDTool)
{
    CToolTipWidget* tips = TipsOf(this);
    if (Tool* tool = tips && pWnd ? tips->Find(pWnd->m_hWnd, nIDTool) : nullptr) {
        tool->callback = lpszText == LPSTR_TEXTCALLBACK;
        tool->text = tool->callback ? QString() : ToQString(lpszText);
    }
}

void CToolTipCtrl::SetToolRect(CWnd* pWnd, UINT_PTR nIDTool, LPCRECT lpRect)
{
    CToolTipWidget* tips = TipsOf(this);
    if (Tool* tool = tips && pWnd && lpRect ? tips->Find(pWnd->m_hWnd, nIDTool) : nullptr) {
        tool->rect = *lpRect;
        // A former whole-window tool counts as a rectangle from here on, so a callback now asks
        // the window itself with the tool's id.
        tool->whole = false;
    }
}

int CToolTipCtrl::GetToolCount() const
{
    CToolTipWidget* tips = TipsOf(this);
    return tips ? int(tips->m_tools.size()) : 0;
}

void CToolTipCtrl::Activate(BOOL bActivate)
{
    if (CToolTipWidget* tips = TipsOf(this)) {
        tips->m_active = bActivate != FALSE;
        // Clearing the flag only stops later tips; one already on screen has to be taken down
        // here.
        if (!tips->m_active) QToolTip::hideText();
    }
}

int CToolTipCtrl::SetMaxTipWidth(int iWidth)
{
    CToolTipWidget* tips = TipsOf(this);
    if (!tips) return -1;
    const int previous = tips->m_maxWidth;
    // Zero or a negative width means no limit, and the tip is then shown without the rich text
    // wrapping.
    tips->m_maxWidth = iWidth;
    return previous;
}

int CToolTipCtrl::GetMaxTipWidth() const
{
    CToolTipWidget* tips = TipsOf(this);
    return tips ? tips->m_maxWidth : -1;
}

void CToolTipCtrl::SetDelayTime(DWORD dwDuration, int iTime)
{
    CToolTipWidget* tips = TipsOf(this);
    if (tips && dwDuration == TTDT_AUTOPOP) tips->m_autoPop = iTime;
}

int CToolTipCtrl::GetDelayTime(DWORD dwDuration) const
{
    CToolTipWidget* tips = TipsOf(this);
    return tips && dwDuration == TTDT_AUTOPOP ? tips->m_autoPop : -1;
}
