#pragma once
// The Database menu's Backup, Restore and Test Backup, each a command object over the open database.
// Backup needs a database that has a file; the copies' progress windows stand over the window active
// when the command runs, else over the frame.

#include "platform/base/MessageMap.h"
#include "platform/base/Types.h"

class CDatabaseDocument;
class CWnd;

// Runs (CN_COMMAND) or updates (CN_UPDATE_COMMAND_UI, pExtra the CCmdUI) one of the three commands;
// a command only asked about (pHandlerInfo given) is answered without running. FALSE for any other id.
BOOL RouteBackupCommand(CDatabaseDocument& document, CWnd* frame, UINT nId, int nCode, void* pExtra,
                        AFX_CMDHANDLERINFO* pHandlerInfo);
