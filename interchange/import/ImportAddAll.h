#pragma once
// What the Add All and Add Range commands ask and tell around the run of the pass: the question before
// importing everything at once, sized by the computer's memory, and the count of the records imported.

#include "platform/base/String.h"
#include "platform/base/Types.h"

class CImportPass;

// The number of records above which an import is best done in chunks, for the physical memory in MB.
int LargeImportLimit(int memoryMB);
// The computer's physical memory in MB, rounded up, read once; 0 when the system does not tell.
int PhysicalMemoryMB();
// Whether Add All goes on: with `warn` set, outside automatic mode and with the memory known, the user
// is asked about large imports (the limit and half of it named); otherwise at once. Where the records
// left to import are known (`recordsLeft` not -1), fewer than the limit go on at once too, and the
// question names how many there are.
BOOL ConfirmAddAll(BOOL warn, BOOL automaticMode, int memoryMB, int recordsLeft = -1);

// "1 import record processed", or "%d import records processed".
CString ImportSummaryText(int count);
// The prompt name the summary is suppressed under.
inline constexpr LPCTSTR kImportSummaryPrompt = "ImportSummaryMsg";

// The commands: Add All (after the question) and Add Range from `rangeStart` to `rangeEnd` (0: to the
// end); with `showSummary` the count is told afterwards. Add All answered No does nothing; answered Yes,
// it asks no more in the run.
void RunAddAllCommand(CImportPass& pass, BOOL warnLargeImport, BOOL showSummary);
void RunAddRangeCommand(CImportPass& pass, int rangeStart, int rangeEnd, BOOL showSummary);
