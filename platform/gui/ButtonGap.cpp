#include "platform/gui/ButtonGap.h"

#include "platform/gui/ControlView.h"

#include <algorithm>
#include <cstdlib>
#include <map>

namespace {

// The rectangle of a control in its parent's client coordinates.
CRect RectInParent(CWnd* wnd, CWnd* parent)
{
    CRect rect;
    wnd->GetWindowRect(&rect);
    parent->ScreenToClient(&rect);
    return rect;
}

bool IsVisiblePushButton(CWnd* wnd)
{
    if (!IsWindowOfClass(wnd, "BUTTON") || !(wnd->GetStyle() & WS_VISIBLE)) return false;
    const DWORD kind = wnd->GetStyle() & BS_TYPEMASK;
    return kind == BS_PUSHBUTTON || kind == BS_DEFPUSHBUTTON;
}

// One axis of a row or column: where a rectangle starts and ends along it, and where it lies across it.
struct CAxis
{
    LONG RECT::*start;
    LONG RECT::*end;
    LONG RECT::*across;
    bool horizontal;
};

// A button of one line as designed, and what became of it.
struct CLineButton
{
    CWnd* wnd; // null when the button is hidden or gone
    CRect rect;
};

LONG Start(const CAxis& axis, const CLineButton& button)
{
    return button.rect.*axis.start;
}

LONG End(const CAxis& axis, const CLineButton& button)
{
    return button.rect.*axis.end;
}

// Packs the buttons left in one group, in their order, with the group's narrowest gap between them.
void CloseGroup(const CAxis& axis, const std::vector<CLineButton>& group, int groupIndex, int groupCount,
                LONG clientEnd)
{
    LONG gap = -1;
    LONG total = 0;
    int shown = 0;
    for (size_t i = 0; i < group.size(); ++i) {
        if (i > 0) {
            const LONG between = Start(axis, group[i]) - End(axis, group[i - 1]);
            gap = gap < 0 ? between : std::min(gap, between);
        }
        if (group[i].wnd) {
            total += End(axis, group[i]) - Start(axis, group[i]);
            ++shown;
        }
    }
    if (shown == 0 || shown == int(group.size())) return;
    total += gap * (shown - 1);
    const LONG first = Start(axis, group.front());
    const LONG last = End(axis, group.back());
    LONG position = first;
    if (groupCount == 1) {
        const LONG leading = first;
        const LONG trailing = clientEnd - last;
        if (std::labs(leading - trailing) <= std::max(gap, LONG(2)))
            position = first + (last - first - total) / 2;
        else if (trailing < leading)
            position = last - total;
    } else if (groupIndex == groupCount - 1) {
        position = last - total;
    } else if (groupIndex > 0) {
        position = first + (last - first - total) / 2;
    }
    for (const CLineButton& button : group) {
        if (!button.wnd) continue;
        CRect rect = button.rect;
        const LONG move = position - Start(axis, button);
        rect.OffsetRect(axis.horizontal ? move : 0, axis.horizontal ? 0 : move);
        button.wnd->MoveWindow(&rect, TRUE);
        position += End(axis, button) - Start(axis, button) + gap;
    }
}

// Closes the holes of one row or column, its buttons in their designed order.
void CloseLine(const CAxis& axis, std::vector<CLineButton> line, LONG clientEnd)
{
    // A hidden button that shared its place with another was its alternative: it leaves no hole.
    const auto overlapsAnother = [&](const CLineButton& button) {
        return !button.wnd && std::any_of(line.begin(), line.end(), [&](const CLineButton& other) {
            return &other != &button && Start(axis, other) < End(axis, button) &&
                   Start(axis, button) < End(axis, other);
        });
    };
    std::vector<CLineButton> kept;
    for (const CLineButton& button : line)
        if (!overlapsAnother(button)) kept.push_back(button);
    std::sort(kept.begin(), kept.end(),
              [&](const CLineButton& a, const CLineButton& b) { return Start(axis, a) < Start(axis, b); });

    // Neighbours closer than half the smaller of the two belong to one group.
    std::vector<std::vector<CLineButton>> groups;
    for (size_t i = 0; i < kept.size(); ++i) {
        const bool joins = i > 0 && Start(axis, kept[i]) - End(axis, kept[i - 1]) <=
                                        std::min(End(axis, kept[i]) - Start(axis, kept[i]),
                                                 End(axis, kept[i - 1]) - Start(axis, kept[i - 1])) /
                                            2;
        if (!joins) groups.emplace_back();
        groups.back().push_back(kept[i]);
    }
    for (size_t g = 0; g < groups.size(); ++g)
        CloseGroup(axis, groups[g], int(g), int(groups.size()), clientEnd);
}

} // namespace

CDesignedButtons::CDesignedButtons(CWnd* pParent) : m_pParent(pParent)
{
    if (!pParent || !pParent->m_hWnd) return;
    for (CWnd* child = pParent->GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT))
        if (IsVisiblePushButton(child)) m_buttons.push_back({child->m_hWnd, RectInParent(child, pParent)});
}

void CDesignedButtons::CloseGapsOfHidden() const
{
    if (m_buttons.size() < 2 || !m_pParent->m_hWnd) return;
    CRect client;
    m_pParent->GetClientRect(&client);
    // What became of each button, judged before any of them moves.
    std::vector<CWnd*> shown;
    std::vector<bool> moved;
    for (const CPlace& place : m_buttons) {
        CWnd* wnd = ::IsWindow(place.hWnd) ? CWnd::FromHandle(place.hWnd) : nullptr;
        const bool visible = wnd && (wnd->GetStyle() & WS_VISIBLE);
        shown.push_back(visible ? wnd : nullptr);
        moved.push_back(visible && RectInParent(wnd, m_pParent) != place.rect);
    }
    const CAxis axes[] = {{&RECT::left, &RECT::right, &RECT::top, true},
                          {&RECT::top, &RECT::bottom, &RECT::left, false}};
    for (const CAxis& axis : axes) {
        // The lines of the axis by where they lie across it, and those the window laid out itself.
        std::map<LONG, std::vector<CLineButton>> lines;
        std::map<LONG, bool> laidOutByWindow;
        for (size_t i = 0; i < m_buttons.size(); ++i) {
            const LONG across = m_buttons[i].rect.*axis.across;
            if (moved[i]) laidOutByWindow[across] = true;
            lines[across].push_back({shown[i], m_buttons[i].rect});
        }
        for (auto& [across, line] : lines)
            if (line.size() > 1 && !laidOutByWindow[across])
                CloseLine(axis, line, axis.horizontal ? client.right : client.bottom);
    }
}
