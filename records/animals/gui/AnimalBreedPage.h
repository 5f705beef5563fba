#pragma once
// The Breed page of the animal entry sheet, in both the simplified and the full sheet: the animal's
// breed fields as the breeds database's field table lists them, filled in one step from a standard
// breed, with the temperament, the faults and the non-standard flag. Leaving the page with a breed
// that is not marked non-standard compares it with the breeds database, which may correct either side.

#include "lookupfiles/LookupFieldTable.h"
#include "lookupfiles/gui/SelectorButton.h"
#include "records/animals/gui/AnimalGeneralPages.h"

// The "Choose From Standard Breeds" button of the page.
class CBreedSelectButton : public CSelectorButton
{
};

class CAnimalBreedPage : public CAnimalEntryPage
{
    DECLARE_DYNAMIC(CAnimalBreedPage)
public:
    static constexpr int kLongestGestation = 1000;

    explicit CAnimalBreedPage(CRecord* pRecord);

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;

    // The animal against the breeds database, as the page's save runs it: TRUE when the save may go
    // on, FALSE when the user cancelled or a change of the breeds database was refused or failed.
    // `lists` offers typed values missing from the standard lists; `records` compares with (or adds)
    // the breed record of the animal's full breed.
    BOOL CompareWithBreedDatabase(BOOL lists, BOOL records);

    CBreedSelectButton m_breedSelect;
    // One per row of the breed field table, for its drop-down rows.
    CMyComboBox m_combos[kLookupRequestCount];
    CMyEdit m_temperament;
    CMyEdit m_faults;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // Configure Breeds; then the page follows the database it may have replaced.
    void OnConfigureBreeds();
    // Customise Standard Breed List: the breed selector list's wizard, likewise.
    void OnCustomiseBreeds();
    DECLARE_MESSAGE_MAP()

private:
    // The gestation period belongs to a female or an animal of unknown sex.
    BOOL HasGestation();
    void ExchangeGestation(CDataExchange* pDX);
    void AddButtonHints();

    // The animal's breed values the last comparison let through, so that saving the page again (left
    // and come back to, or an OK after one that was stopped) does not ask again.
    CString m_strComparedValues;
};
