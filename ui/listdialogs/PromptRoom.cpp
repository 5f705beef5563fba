/*
 * Hands a hidden prompt's space to the list below it, measuring all windows in their common
 * parent's client coordinates, which MoveWindow expects for child windows.
 */
#include "ui/listdialogs/PromptRoom.h"

#include "platform/gui/Wnd.h"

namespace {

CRect PromptRoomRectInParent(CWnd* wnd, CWnd* parent)
{
    CRect rect;
    wnd->GetWindowRect(&rect);
    parent->ScreenToClient(&rect);
    return rect;
}

} // namespace

void GivePromptRoomToList(CWnd* pPrompt, CWnd* pList)
{
    CWnd* parent = pList ? pList->GetParent() : nullptr;
    if (!pPrompt || !parent || pPrompt->GetParent() != parent) return;
    // The prompt is hidden even when the list does not start below it and nothing moves.
    pPrompt->ShowWindow(SW_HIDE);
    const CRect prompt = PromptRoomRectInParent(pPrompt, parent);
    CRect list = PromptRoomRectInParent(pList, parent);
    const int rise = list.top - prompt.top;
    if (rise <= 0) return;
    for (CWnd* child = parent->GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
        if (child == pList || child == pPrompt) continue;
        CRect rect = PromptRoomRectInParent(child, parent);
        // With the prompt at 10 and the list from 30 to 130, the rise is 20: a button at 30 moves
        // to 10, while one at 130 stays.
        if (rect.top < list.top || rect.top >= list.bottom) continue;
        rect.OffsetRect(0, -rise);
        child->MoveWindow(&rect, TRUE);
    }
    list.top = prompt.top;
    pList->MoveWindow(&list, TRUE);
}
