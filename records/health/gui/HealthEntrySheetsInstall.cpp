/*
 * Fills the vet and vaccination slots of the entry sheet makers with functions that build the real
 * windows, which lets the record classes open their sheets without knowing them.
 */
#include "records/health/gui/HealthEntrySheetsInstall.h"

#include "records/health/HealthEntrySheets.h"
#include "records/health/gui/VaccinationEntrySheet.h"
#include "records/health/gui/VetEntrySheet.h"
#include "store/document/NamedListCollection.h"
#include "store/document/RegistersDocument.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"

namespace {

CRecordEntryWindow* MakeVetEntrySheet(CRecord& record, BOOL newRecord, int entryFlags, LPCTSTR caption,
                                      CWnd* pParent)
{
    // The sheet works on the caller's record, not on a copy, so the record must outlive it.
    return new CVetEntrySheet(&record, newRecord, entryFlags, caption, pParent);
}

CRecordEntryWindow* MakeVaccinationEntrySheet(CRecord& record, BOOL newRecord, int entryFlags,
                                              LPCTSTR caption, CWnd* pParent)
{
    // The document found here serves twice: it supplies the list of vaccination types, and its
    // address is the context passed along when that list is configured.
    CRegistersDocument* doc = CRegistersDocument::FindHolding(record.m_pRegister);
    return new CVaccinationEntrySheet(&record, newRecord, entryFlags, caption, pParent,
                                      FindDocumentNamedList(doc, kVaccinationTypesList),
                                      reinterpret_cast<LPARAM>(doc));
}

} // namespace

void InstallHealthEntrySheets()
{
    // Starts from the makers already set, so that any other slot keeps its value.
    CHealthEntrySheetMakers makers = HealthEntrySheetMakers();
    makers.vet = MakeVetEntrySheet;
    makers.vaccination = MakeVaccinationEntrySheet;
    SetHealthEntrySheetMakers(makers);
}
