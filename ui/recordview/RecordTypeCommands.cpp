/*
 * Finds the handler for a command that belongs to one record type. Routers are kept in a map by
 * type index, which RouteRecordTypeCommand searches with the context's register. A router can pass
 * its related-record ids to RouteRelatedRecordCommand, which pins the record and runs a show or
 * tag command on it.
 */
#include "ui/recordview/RecordTypeCommands.h"

#include "store/document/RecordPosition.h"
#include "store/document/RegistersDocument.h"
#include "store/indexes/RecordListIndex.h"
#include "store/registers/RecordPtr.h"
#include "store/registers/Register.h"
#include "ui/recordview/CommandRouting.h"
#include "ui/recordview/RecordViewPlaces.h"
#include "ui/recordview/RelatedRecordsCommands.h"

#include <map>

namespace {

std::map<int, CRecordTypeCommandRouter>& TypeCommandRouters()
{
    // Being local to the function, the map is built on first use, so a router may be installed
    // even while other static objects are being initialised.
    static std::map<int, CRecordTypeCommandRouter> routers;
    return routers;
}

} // namespace

CRecordIndex* FindActiveIndexOfView(const CRecordCommandContext& context)
{
    if (context.record == CRegister::kNoRecord || !context.places) return nullptr;
    CRecordPosition place;
    // A list in front that shows another register has an index of the wrong type, so its place is
    // not used.
    if (!context.places->GetCurrentPlace(place) || place.m_nRegister != context.reg.GetTypeIndex())
        return nullptr;
    return FindRecordIndex(context.reg, place.m_strIndexName);
}

void SetRecordTypeCommandRouter(int typeIndex, CRecordTypeCommandRouter router)
{
    // Null is erased rather than stored, so RouteRecordTypeCommand can call what it finds without
    // testing it.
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

BOOL RouteRelatedRecordCommand(const CRecordCommandContext& context, const CRelatedCommandIds* ids, int count,
                               UINT nId, int nCode, void* pExtra)
{
    // The position in `ids` is the selection number: an id equal to ids[2].tag runs the tag
    // command with selection 2. Reordering the array therefore changes which records a command
    // finds.
    for (int selection = 0; selection < count; ++selection) {
        if (nId != ids[selection].show && nId != ids[selection].tag) continue;
        // The record is pinned while its command runs: a search may trim the cache.
        CRecordPtr held;
        if (context.record != CRegister::kNoRecord) held.Bind(&context.reg, context.record);
        if (!held.Get() || !context.places) return RouteDisabledCommand(nId, nCode, pExtra);
        if (nId == ids[selection].show) {
            CShowRelatedCommand command(*held.Get(), nId, selection, *context.places);
            return RouteCommandObject(command, nCode, pExtra);
        }
        CTagRelatedCommand command(*held.Get(), nId, selection, *context.places);
        return RouteCommandObject(command, nCode, pExtra);
    }
    return FALSE;
}
