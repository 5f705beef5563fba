/*
 * Settles which form a show entry sheet takes and keeps the sheet maker, null until one is set.
 */
#include "records/shows/ShowEntryFlags.h"

#include "persist/PreferenceValues.h"

namespace {

CShowEntrySheetMaker g_showEntrySheetMaker = nullptr;

} // namespace

int ChooseShowEntryForm(int entryFlags)
{
    // The simplified bit 0x2000000 lies within 0x7000000, so passing the result through again
    // changes nothing.
    if ((entryFlags & show_entry::kFormChosen) == 0 && UseSimplifiedShowingEntSheet)
        entryFlags |= show_entry::kSimplifiedForm;
    return entryFlags;
}

void SetShowEntrySheetMaker(CShowEntrySheetMaker maker)
{
    g_showEntrySheetMaker = maker;
}

CShowEntrySheetMaker GetShowEntrySheetMaker()
{
    return g_showEntrySheetMaker;
}
