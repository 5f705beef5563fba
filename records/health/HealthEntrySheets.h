#pragma once
// The seam through which vet and vaccination records open their entry sheets. The record types have
// no windows: records/health/gui installs the makers at start-up. Without a maker a record has no
// entry window, and the roads that would open one count the entry as cancelled.

#include "platform/base/Types.h"

class CRecord;
class CRecordEntryWindow;
class CWnd;

// A new sheet on the record, owned by the caller, who runs it; the arguments are those of
// CRecord::OpenEntryDialog.
using CHealthEntrySheetMaker = CRecordEntryWindow* (*)(CRecord& record, BOOL newRecord, int entryFlags,
                                                       LPCTSTR caption, CWnd* pParent);

struct CHealthEntrySheetMakers
{
    CHealthEntrySheetMaker vet = nullptr;
    CHealthEntrySheetMaker vaccination = nullptr;
};

void SetHealthEntrySheetMakers(const CHealthEntrySheetMakers& makers);
const CHealthEntrySheetMakers& HealthEntrySheetMakers();
