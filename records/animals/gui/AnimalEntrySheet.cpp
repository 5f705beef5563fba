#include "records/animals/gui/AnimalEntrySheet.h"

#include "lookupfiles/LookupDatabase.h"
#include "persist/PreferenceValues.h"
#include "records/animals/AnimalFields.h"
#include "records/animals/AnimalRecord.h"
#include "records/animals/gui/AnimalCompactDlg.h"
#include "records/breedstitles/BreedDatabase.h"
#include "resources/animal_entry.h"
#include "platform/gui/DataExchange.h"
#include "store/registers/RecordPtr.h"
#include "store/registers/Register.h"

#include <QUuid>

IMPLEMENT_DYNAMIC(CAnimalEntrySheet, CRecordEntrySheet)

CAnimalEntrySheet::CAnimalEntrySheet(CRecord* pRecord, BOOL bNewRecord, int entryFlags, LPCTSTR caption,
                                     CWnd* pParent)
    : CRecordEntrySheet(pRecord, bNewRecord, entryFlags, caption, pParent), m_simpleGeneral(pRecord),
      m_general(pRecord), m_more(pRecord), m_ancestors(pRecord), m_breed(pRecord), m_health(pRecord),
      m_genotype(pRecord), m_transfer(pRecord), m_pictures(pRecord), m_notes(pRecord, IDD_ANIMAL_NOTES_PAGE),
      m_userFields(pRecord, IDD_ANIMAL_USER_FIELDS_PAGE), m_admin(pRecord, IDD_ANIMAL_ADMIN_PAGE)
{
    // An animal entered from a cell of an ancestor chart has no chart of its own.
    const BOOL chart = !(entryFlags & animal_entry::kFromAncestorGrid);
    if (entryFlags & animal_entry::kSimplifiedSheet) {
        AddPage(&m_simpleGeneral);
        if (chart) AddPage(&m_ancestors);
        AddPage(&m_breed);
    } else {
        AddPage(&m_general);
        AddPage(&m_more);
        if (chart) AddPage(&m_ancestors);
        AddPage(&m_breed);
        AddPage(&m_health);
        AddPage(&m_genotype);
        AddPage(&m_transfer);
        AddPage(&m_pictures);
    }
    AddPage(&m_notes);
    AddPage(&m_userFields);
    AddPage(&m_admin);
    if (entryFlags & animal_entry::kMale)
        m_nIconId = IDI_ANIMAL_MALE;
    else if (entryFlags & animal_entry::kFemale)
        m_nIconId = IDI_ANIMAL_FEMALE;
}

BOOL CAnimalEntrySheet::OnInitDialog()
{
    // Kept as chosen even when the sheet is then cancelled: the choice lives in the settings.
    if (m_bNewRecord)
        if (CRecord* record = GetRecord()) ApplyLastChosenBreed(*record);
    return CRecordEntrySheet::OnInitDialog();
}

void CAnimalEntrySheet::DoDataExchange(CDataExchange* pDX)
{
    // The animal's own checks wait for the whole record: the parents may have been chosen on the
    // Ancestors page after the date of birth was given on the General page, and OK may be pressed on
    // either. OK exchanges the sheet once for each page it applies; what the user let through is not
    // asked again.
    if (pDX->m_bSaveAndValidate && (!ConfirmAnimalWithoutSex(GetRecord(), &m_bNoSexAccepted) ||
                                    !ConfirmAnimalGenerationGap(GetRecord(), &m_strAcceptedGaps)))
        pDX->Fail();
    CRecordEntrySheet::DoDataExchange(pDX);
    if (!pDX->m_bSaveAndValidate || m_bGenotypeVerified || !VerifyGeneticsDuringAnimalEntry) return;
    CRecord* record = GetRecord();
    if (!record) return;
    m_bGenotypeVerified = TRUE;
    if (ConfirmAnimalGenotype(*record, this)) return;
    m_bGenotypeVerified = FALSE;
    pDX->Fail();
}

void ApplyLastChosenBreed(CRecord& animal)
{
    CBreedDatabase* breeds = GetBreedDatabase();
    if (!breeds || !animal.IsFieldEmpty(animal_fields::kType, CFieldType::kCurrentValues) ||
        LastBreedSel == CLookupDatabase::kNoRecord)
        return;
    CRegister& lookup = breeds->GetLookupRegister();
    if (!lookup.HasRecord(LastBreedSel)) return;
    CRecordPtr held(&lookup, LastBreedSel);
    CRecord* breed = held.Get();
    if (!breed) return;
    for (const LookupFieldInfo* row = breeds->GetFieldTable(); row->m_nFieldId != 0; ++row)
        SetLookupFieldText(animal, row->m_nFieldId, GetLookupFieldText(*breed, row->m_nFieldId));
}

INT_PTR CAnimalEntrySheet::DoModal()
{
    const INT_PTR result = CRecordEntrySheet::DoModal();
    // Inside the entry's document update, so that the animal and its ancestors' links stand or fall
    // together.
    if (result == IDOK) m_ancestors.WriteAncestorLinks();
    CRecord* record = GetRecord();
    if (result != IDOK || !record || !m_bNewRecord || !UseAnimalNameGUIDMode ||
        (m_nEntryFlags & animal_entry::kFromAncestorGrid))
        return result;
    DWORD words[4];
    NewGuidWords(words);
    record->SetFieldText(
        animal_fields::kName,
        GuidStampedName(record->GetFieldTextOrDefault(animal_fields::kName, "", CFieldType::kCurrentValues),
                        words));
    return result;
}

void NewGuidWords(DWORD words[4])
{
    // Data1; Data2 in the low and Data3 in the high half; then Data4's two halves as little-endian words.
    const QUuid id = QUuid::createUuid();
    auto bytesWord = [&id](int first) {
        return DWORD(id.data4[first]) | DWORD(id.data4[first + 1]) << 8 | DWORD(id.data4[first + 2]) << 16 |
               DWORD(id.data4[first + 3]) << 24;
    };
    words[0] = DWORD(id.data1);
    words[1] = DWORD(id.data2) | DWORD(id.data3) << 16;
    words[2] = bytesWord(0);
    words[3] = bytesWord(4);
}

void InstallAnimalEntrySheet()
{
    CAnimalRecord::SetEntryWindowMaker([](CAnimalRecord& animal, BOOL newRecord, int entryFlags,
                                          LPCTSTR caption, CWnd* pParent) -> CRecordEntryWindow* {
        if (entryFlags & animal_entry::kCompactDialog)
            return new CAnimalEntCompactDlg_Vrel(&animal, newRecord, entryFlags, caption, pParent);
        return new CAnimalEntrySheet(&animal, newRecord, entryFlags, caption, pParent);
    });
}
