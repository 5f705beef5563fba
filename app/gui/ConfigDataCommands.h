#pragma once
// The configuration-data commands of the main window: each kind of configuration data (0 to 127, the
// kinds of store/document/ConfigCategories.h) has a command that resets it and one that imports it
// from another database file. A kind that stands for nothing, such as the HTML forms of a record type
// without them, has both disabled.

#include "platform/base/Types.h"

class CDatabaseDocument;

// The kind a command id resets or imports; -1 for any other id. isImport tells which of the two.
int FindConfigDataKind(UINT id, BOOL& isImport);
// The two command ids of a kind.
UINT GetResetConfigDataCommand(int kind);
UINT GetImportConfigDataCommand(int kind);

// Runs (CN_COMMAND) or updates (CN_UPDATE_COMMAND_UI, pExtra the CCmdUI) a configuration-data
// command on the document; FALSE for an id that is none of them. A command asked about with
// `pHandlerInfo` is answered and not run.
BOOL RouteConfigDataCommand(CDatabaseDocument& document, UINT nId, int nCode, void* pExtra,
                            AFX_CMDHANDLERINFO* pHandlerInfo = nullptr);
