#include "ui/recordview/CommandRouting.h"

#include "platform/base/CmdUI.h"

BOOL RouteCommandObject(CCommand& command, int nCode, void* pExtra)
{
    if (nCode == int(CN_COMMAND)) {
        command.Run();
        return TRUE;
    }
    if (nCode == int(CN_UPDATE_COMMAND_UI) && pExtra) {
        command.UpdateUI(static_cast<CCmdUI*>(pExtra));
        return TRUE;
    }
    return FALSE;
}
