#pragma once
// The animal entry sheet, simplified or full by its entry flags. The simplified sheet gathers the most
// used fields on one General page; the full one has every field of the record on its pages. Both end
// with the animal's Notes, User Fields and Admin pages.

#include "records/animals/gui/AnimalAncestorsPage.h"
#include "records/animals/gui/AnimalBreedPage.h"
#include "records/animals/gui/AnimalGeneralPages.h"
#include "records/animals/gui/AnimalGenotypePage.h"
#include "records/animals/gui/AnimalHealthPage.h"
#include "records/animals/gui/AnimalMorePages.h"
#include "records/animals/gui/AnimalPicturesPage.h"
#include "ui/entry/RecordEntrySheet.h"

class CAnimalEntrySheet : public CRecordEntrySheet
{
    DECLARE_DYNAMIC(CAnimalEntrySheet)
public:
    // `entryFlags` as ChooseAnimalEntryMode gives them: the simplified bit chooses that sheet, and every
    // page is added with them.
    CAnimalEntrySheet(CRecord* pRecord, BOOL bNewRecord, int entryFlags, LPCTSTR caption, CWnd* pParent);

    // The run, then, after OK, the links the Ancestors page edited written into the ancestors' records
    // and a new animal's name stamped with a globally unique suffix when "UseAnimalNameGUIDMode" is on
    // (never for one opened from an ancestor grid).
    INT_PTR DoModal() override;
    // A new animal without a full breed takes the fields of the standard breed chosen last, then the
    // sheet opens.
    BOOL OnInitDialog() override;

    CAnimalGeneralPage m_simpleGeneral;
    CAnimalGeneralPage2 m_general;
    CAnimalMorePage m_more;
    CAnimalAncestorsPage m_ancestors;
    CAnimalBreedPage m_breed;
    CAnimalHealthPage m_health;
    CAnimalGenotypePage m_genotype;
    CAnimalTransferPage m_transfer;
    CAnimalPicturesPage m_pictures;
    CRecordNotesPage m_notes;
    CRecordUserFieldsPage m_userFields;
    CRecordAdminPage m_admin;

protected:
    // On OK, with every page taken into the record, whichever page shows: the sex and the generation
    // gap, then the record sheet's checks, then the genotype verification while
    // "VerifyGeneticsDuringAnimalEntry" is on: once per run, unless the user answered No, which keeps
    // the sheet open.
    void DoDataExchange(CDataExchange* pDX) override;

private:
    BOOL m_bGenotypeVerified = FALSE;
    // What the user let through at an OK, not asked about again in this run.
    BOOL m_bNoSexAccepted = FALSE;
    CString m_strAcceptedGaps;
};

// The fields of the breeds database's field table copied from the standard breed "LastBreedSel"
// names into a new animal that has no full breed; nothing when that breed is gone.
void ApplyLastChosenBreed(CRecord& animal);

// The four 32-bit words of a fresh globally unique id.
void NewGuidWords(DWORD words[4]);

// Makes the animal record's entry window this sheet, or the compact dialog for the quick data-entry
// commands, once at start-up.
void InstallAnimalEntrySheet();
