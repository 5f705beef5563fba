/*
 * Keeps one program-wide set of entry sheet makers, created with null makers on first use and
 * replaced whole by each installation.
 */
#include "records/health/HealthEntrySheets.h"

namespace {

CHealthEntrySheetMakers& InstalledHealthSheetMakers()
{
    static CHealthEntrySheetMakers makers;
    return makers;
}

} // namespace

void SetHealthEntrySheetMakers(const CHealthEntrySheetMakers& makers)
{
    InstalledHealthSheetMakers() = makers;
}

const CHealthEntrySheetMakers& HealthEntrySheetMakers()
{
    return InstalledHealthSheetMakers();
}
