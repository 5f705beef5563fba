#include "records/health/gui/HealthEntrySheetsInstall.h"

#include "records/health/HealthEntrySheets.h"
#include "records/health/gui/VaccinationEntrySheet.h"
#include "records/health/gui/VetEntrySheet.h"
#include "store/document/NamedListCollection.h"
#include "store/document/RegistersDocument.h"
#include "store/namedlists/NamedItemType.h"
#include "store/registers/Register.h"
#include "text/TermTable.h"

namespace {

CRecordEntryWindow* MakeVetEntrySheet(CRecord& record, BOOL newRecord, int entryFlags, LPCTSTR caption,
                                      CWnd* pParent)
{
    return new CVetEntrySheet(&record, newRecord, entryFlags, caption, pParent);
}

// The database's list of vaccination types, known by its words.
CNamedItemType* VaccinationTypesOf(CRegistersDocument* doc)
{
    if (!doc) return nullptr;
    const CString plural = SubstitutedTerms(kDocumentNamedLists[kVaccinationTypesList].plural);
    for (int n = 0; n < doc->GetItemTypeCount(); ++n) {
        auto* collection = dynamic_cast<CNamedListCollection*>(doc->GetItemType(n));
        if (collection && collection->GetList().GetPluralName() == plural) return &collection->GetList();
    }
    return nullptr;
}

CRecordEntryWindow* MakeVaccinationEntrySheet(CRecord& record, BOOL newRecord, int entryFlags,
                                              LPCTSTR caption, CWnd* pParent)
{
    CRegistersDocument* doc = CRegistersDocument::FindHolding(record.m_pRegister);
    return new CVaccinationEntrySheet(&record, newRecord, entryFlags, caption, pParent,
                                      VaccinationTypesOf(doc), reinterpret_cast<LPARAM>(doc));
}

} // namespace

void InstallHealthEntrySheets()
{
    CHealthEntrySheetMakers makers = HealthEntrySheetMakers();
    makers.vet = MakeVetEntrySheet;
    makers.vaccination = MakeVaccinationEntrySheet;
    SetHealthEntrySheetMakers(makers);
}
