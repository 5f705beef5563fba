/*
 * Hands a request to a command object's own Route, which both entry points share.
 */
#include "ui/recordview/CommandRouting.h"

#include "platform/base/CmdUI.h"

namespace {

// Has no view and passes a null pointer to its base, so it can answer for an id when no real
// command can be built.
class CDisabledCommand : public CCommand
{
public:
    explicit CDisabledCommand(UINT nId) : CCommand(nullptr, nId) {}
    BOOL IsEnabled() override { return FALSE; }
    void Execute() override {}
};

} // namespace

BOOL RouteCommandObject(CCommand& command, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    return command.Route(nCode, pExtra, pHandlerInfo);
}

BOOL RouteDisabledCommand(UINT nId, int nCode, void* pExtra)
{
    CDisabledCommand command(nId);
    return RouteCommandObject(command, nCode, pExtra);
}
