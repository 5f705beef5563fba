/*
 * Builds the two-page entry sheet of a breed and hooks it into CBreedRecord as its dialog maker.
 * The Breed page has no fixed field list: its constructor asks the database that holds the record
 * for the first-page fields, and the same database pointer then drives declaring, setting up and
 * exchanging the controls. That pointer is null when the record has no register or no lookup
 * database, and the page then does only its base class's work.
 */
#include "records/breedstitles/gui/BreedEntrySheet.h"

#include "lookupfiles/LookupDatabase.h"
#include "lookupfiles/gui/LookupPageControls.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/SpinButtonCtrl.h"
#include "records/breedstitles/BreedRecord.h"
#include "resources/lookup_databases.h"
#include "store/registers/Register.h"

namespace {

// The gestation period's edit, the field table's control of the field.
constexpr int kBreedGestationEdit = 41169;

} // namespace

CBreedPage::CBreedPage(CRecord* pRecord)
    : CRecordEntryPage(pRecord, IDD_BREED_PAGE),
      m_pDatabase(pRecord && pRecord->m_pRegister ? CLookupDatabase::OfRegister(*pRecord->m_pRegister)
                                                  : nullptr)
{
    if (!m_pDatabase) return;
    CIdArray fields;
    m_pDatabase->AddPageFields(kLookupFirstPage, fields);
    for (INT_PTR i = 0; i < fields.GetSize(); ++i)
        AddPageFields({int(fields[i])});
}

BOOL CBreedPage::OnInitDialog()
{
    // Controls are declared before the base class initialises the page and set up after it, so the
    // order of these three calls matters.
    if (m_pDatabase) DeclareLookupPageControls(*m_pDatabase, kLookupFirstPage, *this, this);
    const BOOL result = CRecordEntryPage::OnInitDialog();
    if (m_pDatabase) SetUpLookupPageControls(*m_pDatabase, kLookupFirstPage, *this, this);
    return result;
}

void CBreedPage::DoDataExchange(CDataExchange* pDX)
{
    CRecordEntryPage::DoDataExchange(pDX);
    if (!m_pDatabase) return;
    ExchangeLookupPageControls(*m_pDatabase, kLookupFirstPage, *this, pDX, m_combos);
    if (auto* spin = static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_BREED_GESTATION_SPIN)))
        spin->SetRange32(0, kLongestGestation);
    // The gestation period is read into a local only to check its range: 0 and 1000 pass, 1001 is
    // refused. The value for the record goes through the field table's exchange above.
    if (!pDX->m_bSaveAndValidate) return;
    int days = 0;
    DDX_Text(pDX, kBreedGestationEdit, days);
    DDV_MinMaxInt(pDX, days, 0, kLongestGestation);
}

CBreedEntrySheet::CBreedEntrySheet(CRecord* pRecord, BOOL bNewRecord, int nEntryFlags, LPCTSTR pszCaption,
                                   CWnd* pParentWnd)
    : CRecordEntrySheet(pRecord, bNewRecord, nEntryFlags, pszCaption, pParentWnd), m_breed(pRecord),
      m_genotype(pRecord)
{
    AddPage(&m_breed);
    AddPage(&m_genotype);
}

void InstallBreedEntrySheet()
{
    CBreedRecord::SetEntrySheetMaker([](CBreedRecord& record, BOOL newRecord, int entryFlags, LPCTSTR caption,
                                        CWnd* pParent) -> CRecordEntryWindow* {
        return new CBreedEntrySheet(&record, newRecord, entryFlags, caption, pParent);
    });
}
