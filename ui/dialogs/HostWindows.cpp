/*
 * Packs the state of the modifier keys into MK_ flags and climbs a window's parent chain to the
 * window that hosts it.
 */
#include "ui/dialogs/HostWindows.h"

#include "platform/gui/Dialog.h"
#include "platform/gui/FrameWnd.h"
#include "platform/gui/Keys.h"
#include "platform/gui/Messages.h"
#include "platform/gui/WindowStyles.h"

UINT ModifierKeyFlags(BOOL shiftDown, BOOL controlDown)
{
    return (shiftDown ? MK_SHIFT : 0) | (controlDown ? MK_CONTROL : 0);
}

UINT GetModifierKeyFlags()
{
    // GetKeyState sets the high bit for a key held down, which makes the result negative.
    return ModifierKeyFlags(GetKeyState(VK_SHIFT) < 0, GetKeyState(VK_CONTROL) < 0);
}

CWnd* FindTopLevelHost(CWnd* pWnd)
{
    CWnd* pOutermost = pWnd;
    for (CWnd* pCurrent = pWnd; pCurrent != nullptr; pCurrent = pCurrent->GetParent()) {
        if (pCurrent->IsKindOf(RUNTIME_CLASS(CFrameWnd))) return pCurrent;
        // A dialog with WS_CHILD sits inside another window, so the climb goes on past it.
        if ((pCurrent->GetStyle() & WS_CHILD) == 0 && pCurrent->IsKindOf(RUNTIME_CLASS(CDialog)))
            return pCurrent;
        pOutermost = pCurrent;
    }
    return pOutermost;
}
