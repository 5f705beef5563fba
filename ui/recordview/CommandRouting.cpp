#include "ui/recordview/CommandRouting.h"

#include "platform/base/CmdUI.h"

namespace {

class CDisabledCommand : public CCommand
{
public:
    explicit CDisabledCommand(UINT nId) : CCommand(nullptr, nId) {}
    BOOL IsEnabled() override { return FALSE; }
    void Execute() override {}
};

} // namespace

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

BOOL RouteDisabledCommand(UINT nId, int nCode, void* pExtra)
{
    CDisabledCommand command(nId);
    return RouteCommandObject(command, nCode, pExtra);
}
