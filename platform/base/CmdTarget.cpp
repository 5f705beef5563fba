/*
 * Dispatches a command by walking from the object's own message map through its base maps and
 * calling the first entry that matches message, code and id. The map defined here ends that chain:
 * it holds just the terminating entry with message 0 and has no base map.
 */
#include "platform/base/CmdTarget.h"

#include "platform/base/CmdUI.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap()
{
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr}};
    static const AFX_MSGMAP map = {nullptr, &entries[0]};
    return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const
{
    return GetThisMessageMap();
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    UINT message = 0;
    UINT code = UINT(nCode);
    // The update code is taken whole; other codes carry a message in the high word. MAKELONG(code,
    // WM_NOTIFY) thus splits into both parts, while a plain code leaves 0 there and means
    // WM_COMMAND.
    if (code != CN_UPDATE_COMMAND_UI) {
        message = HIWORD(code);
        code = LOWORD(code);
    }
    if (message == 0) message = WM_COMMAND;

    for (const AFX_MSGMAP* map = GetMessageMap(); map;
         map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* entry = map->lpEntries; entry->nMessage != 0; ++entry) {
            if (entry->nMessage != message || entry->nCode != code || nID < entry->nID ||
                nID > entry->nLastID)
                continue;
            // A query must return before the call below, so that asking has no side effects.
            if (pHandlerInfo) {
                pHandlerInfo->pTarget = this;
                return TRUE;
            }
            AFX_MSGCALL call{nID, pExtra, 0, 0, 0};
            if (code == CN_UPDATE_COMMAND_UI) {
                // A handler that calls ContinueRouting lets the next target answer as well.
                CCmdUI* cmdUI = static_cast<CCmdUI*>(pExtra);
                cmdUI->m_bContinueRouting = FALSE;
                entry->pfn(this, call);
                const BOOL handled = !cmdUI->m_bContinueRouting;
                // Cleared again so that one handler's request does not carry over to the next
                // target asked.
                cmdUI->m_bContinueRouting = FALSE;
                return handled;
            }
            entry->pfn(this, call);
            return TRUE;
        }
    }
    return FALSE;
}
