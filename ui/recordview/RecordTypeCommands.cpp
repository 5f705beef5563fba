#include "ui/recordview/RecordTypeCommands.h"

#include "store/document/RegistersDocument.h"
#include "store/registers/Register.h"

#include <map>

namespace {

std::map<int, CRecordTypeCommandRouter>& TypeCommandRouters()
{
    static std::map<int, CRecordTypeCommandRouter> routers;
    return routers;
}

} // namespace

void SetRecordTypeCommandRouter(int typeIndex, CRecordTypeCommandRouter router)
{
    if (router)
        TypeCommandRouters()[typeIndex] = router;
    else
        TypeCommandRouters().erase(typeIndex);
}

BOOL RouteRecordTypeCommand(const CRecordCommandContext& context, UINT nId, int nCode, void* pExtra)
{
    const auto found = TypeCommandRouters().find(context.reg.GetTypeIndex());
    if (found == TypeCommandRouters().end()) return FALSE;
    // A command run from a question asked inside an update would change records under it.
    if (context.doc.IsUpdateLocked() || context.reg.IsInTransaction()) return FALSE;
    return found->second(context, nId, nCode, pExtra);
}
