#pragma once
// How a view hands one request to a command object made for it: a command runs it, an update asks the
// object for the menu item's state.

#include "ui/dialogs/Command.h"

// TRUE when the request was a command or an update with its item. A command asked about with
// `pHandlerInfo` is answered and not run.
BOOL RouteCommandObject(CCommand& command, int nCode, void* pExtra,
                        AFX_CMDHANDLERINFO* pHandlerInfo = nullptr);
// Answers the command `nId` as one that is never enabled and never runs (a record's command with no
// current record, say).
BOOL RouteDisabledCommand(UINT nId, int nCode, void* pExtra);
