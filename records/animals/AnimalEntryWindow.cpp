// The animal record's seam to its entry window, which the user interface installs.
#include "records/animals/AnimalEntryRules.h"
#include "records/animals/AnimalRecord.h"

namespace {

CAnimalRecord::CEntryWindowMaker g_animalEntryWindowMaker = nullptr;

} // namespace

void CAnimalRecord::SetEntryWindowMaker(CEntryWindowMaker maker)
{
    g_animalEntryWindowMaker = maker;
}

CRecordEntryWindow* CAnimalRecord::OpenEntryDialog(BOOL newRecord, int entryFlags, LPCTSTR caption,
                                                   CWnd* pParent)
{
    return g_animalEntryWindowMaker
               ? g_animalEntryWindowMaker(*this, newRecord, ChooseAnimalEntryMode(entryFlags), caption,
                                          pParent)
               : nullptr;
}
