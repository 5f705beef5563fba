#pragma once
// RunImport: the run of an import, started by the Import button of its dialog. The whole run is one
// document transaction under the update lock: it is committed only when every pass and its link pass
// ended normally and something was imported; a failure, a cancellation or an empty source rolls every
// change back, so that the database is as it was before the run.

#include "interchange/import/ImportTally.h"
#include "platform/base/Types.h"

class CImportSession;

enum EImportOutcome
{
    kImportCommitted = 0,
    kImportNotStarted = 1, // Cancel at the question about tagged records
    kImportSourceFailed = 2,
    kImportEmpty = 3,
    kImportRolledBack = 4, // a pass or a link pass did not end normally
};

// What a committed run did: the stored records it changed and the records it added, each once, whether
// an import record or a link did it; and what became of each import record.
struct CImportResult
{
    int m_nOutcome = kImportNotStarted;
    int m_nUpdated = 0;
    int m_nAdded = 0;
    CImportTally m_tally;
};

// The data must have been checked by the dialog already.
CImportResult RunImport(CImportSession& session);

// The string id of what the index step tells the user for `changed` records added or updated; 0 below
// 251, where only the wait cursor shows.
UINT GetIndexStepTextId(int changed);
