#pragma once
// What the vet and vaccination entry sheets share: both pick one animal and one vet, a new record
// starts on today's date, and choosing an animal brings in its usual vet when no vet is chosen yet.

#include "ui/entry/RecordEntrySheet.h"
#include "ui/entry/RecordSelector.h"

class CHealthGeneralPage : public CRecordEntryPage
{
    DECLARE_DYNAMIC(CHealthGeneralPage)
public:
    // The page edits the animal link `animalField` in selector `animalId` and the vet link `vetField`
    // in selector `vetId`.
    CHealthGeneralPage(CRecord* pRecord, UINT nIDTemplate, UINT animalId, int animalField, UINT vetId,
                       int vetField);

    // The animal was chosen: when no vet is chosen, the animal's usual vet, read from the animal
    // register through a held record, takes the vet selector. Other selectors and no record change
    // nothing.
    LRESULT OnSelectorChanged(WPARAM wParam, LPARAM lParam);

    CRecordSelector m_animalSelector;
    CRecordSelector m_vetSelector;

protected:
    // The two selectors' hints, then their declarations: the animal picked through "d-uniq", the vet
    // through "d-uniq" among the contacts of "d-c-vets".
    void DeclareSelectors();
    void LabelSelectors();
    void ExchangeSelectors(CDataExchange* pDX);
    // The animal selector is disabled when the entry flags fix the animal (bit 0x1), the vet selector
    // when they fix the vet (`vetFixedFlag`, 0 for a sheet whose vet is never fixed).
    void EnableSelectors(int vetFixedFlag);

    DECLARE_MESSAGE_MAP()

private:
    UINT m_nAnimalId;
    int m_nAnimalField;
    UINT m_nVetId;
    int m_nVetField;
};

// Sets the date field of a record being added to today when it holds no date, through the change rule
// so that an edited copy keeps the earlier value; an existing record keeps an empty date.
void SetNewRecordDateToToday(CRecordSheet& sheet, int dateField);
