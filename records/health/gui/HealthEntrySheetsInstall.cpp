#include "records/health/gui/HealthEntrySheetsInstall.h"

#include "records/health/HealthEntrySheets.h"
#include "records/health/gui/VetEntrySheet.h"

namespace {

CRecordEntryWindow* MakeVetEntrySheet(CRecord& record, BOOL newRecord, int entryFlags, LPCTSTR caption,
                                      CWnd* pParent)
{
    return new CVetEntrySheet(&record, newRecord, entryFlags, caption, pParent);
}

} // namespace

void InstallHealthEntrySheets()
{
    CHealthEntrySheetMakers makers = HealthEntrySheetMakers();
    makers.vet = MakeVetEntrySheet;
    SetHealthEntrySheetMakers(makers);
}
