#pragma once
// The entry sheet of a breed: the Breed page (821), the first-page fields of the breeds database's
// field table against the database that holds the record, with the gestation period held to 0 to
// 1000 days, and the Genotype page (825) with the breed's typical genotypes.

#include "lookupfiles/LookupFieldTable.h"
#include "records/breedstitles/gui/BreedGenotypePage.h"
#include "ui/controls/gui/MyComboBox.h"
#include "ui/entry/RecordEntrySheet.h"

class CLookupDatabase;

class CBreedPage : public CRecordEntryPage
{
public:
    explicit CBreedPage(CRecord* pRecord);

    BOOL OnInitDialog() override;

    static constexpr int kLongestGestation = 1000;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    // The database being edited, which holds the record (not the loaded instance).
    CLookupDatabase* m_pDatabase = nullptr;
    // One per row of the field table, for its drop-down rows.
    CMyComboBox m_combos[kLookupRequestCount];
};

class CBreedEntrySheet : public CRecordEntrySheet
{
public:
    CBreedEntrySheet(CRecord* pRecord, BOOL bNewRecord, int nEntryFlags, LPCTSTR pszCaption,
                     CWnd* pParentWnd = nullptr);

    CBreedPage m_breed;
    CGenotypePage m_genotype;
};

// Makes CBreedRecord::OpenEntryDialog open the sheet.
void InstallBreedEntrySheet();
