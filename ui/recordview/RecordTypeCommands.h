#pragma once
// The commands a record type answers on the current record of its record list (a contact's Visit Web
// Site, Add Associated Record and related-record searches, say). A record type's GUI library installs
// a router for its register at start-up; the record list hands it the commands it does not answer
// itself, but none while a document update runs.

#include "platform/base/Types.h"

class CRecordIndex;
class CRecordViewPlaces;
class CRegister;
class CRegistersDocument;
class CWnd;

struct CRecordCommandContext
{
    CRegistersDocument& doc;
    CRegister& reg;
    // The current record; kNoRecord without one.
    int record;
    // Where search results are shown and records tagged; null when the frame has none.
    CRecordViewPlaces* places;
    // The parent of the windows a command opens.
    CWnd* parent;
};

// Runs or updates the command; FALSE for an id the type does not answer.
using CRecordTypeCommandRouter = BOOL (*)(const CRecordCommandContext& context, UINT nId, int nCode,
                                          void* pExtra);

// The record list's active index when the list in front shows the context's register with a current
// record; null otherwise, and the commands that work from the list are disabled.
CRecordIndex* FindActiveIndexOfView(const CRecordCommandContext& context);

// Installs the router of the record type at `typeIndex`; null removes it.
void SetRecordTypeCommandRouter(int typeIndex, CRecordTypeCommandRouter router);
// The router of the context's register; FALSE without one, and during a document update or an open
// transaction of the register.
BOOL RouteRecordTypeCommand(const CRecordCommandContext& context, UINT nId, int nCode, void* pExtra);

// A related-record selection's two commands: show its records as search results, or tag them.
struct CRelatedCommandIds
{
    UINT show;
    UINT tag;
};

// Runs or updates the show or tag command `nId` among `ids`, indexed by the selection number the
// current record's SearchRelatedRecords takes, disabled without a current record or a place to show
// them; FALSE when `nId` is none of them.
BOOL RouteRelatedRecordCommand(const CRecordCommandContext& context, const CRelatedCommandIds* ids, int count,
                               UINT nId, int nCode, void* pExtra);
