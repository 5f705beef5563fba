#pragma once
// Add Litter (dialog 805): the father, mother and date of birth of a new litter. It creates nothing;
// after OK the caller opens the litter's Litter Mates list. The document's Add Litter command runs it.

#include "platform/base/Types.h"
#include "records/animals/gui/AnimalSelectCtrl.h"
#include "ui/entry/RecordEntryDlg.h"
#include "ui/values/gui/DateButton.h"
#include "values/PartialDate.h"

class CRegister;
class CRegistersDocument;

class CAddLitterDlg : public CRecordDlg
{
    DECLARE_DYNAMIC(CAddLitterDlg)
public:
    CAddLitterDlg(CRegister& animals, CWnd* pParent);

    BOOL OnInitDialog() override;

    // An empty date is accepted.
    CPartialDate m_dateOfBirth;
    CDateButton m_dateButton;
    // Either may be preset before the dialog runs.
    int m_nFather = CRecordSelector::kNoRecord;
    int m_nMother = CRecordSelector::kNoRecord;
    CRegister& m_animals;
    CAnimalSelectCtrl m_fatherSelector;
    CAnimalSelectCtrl m_motherSelector;

protected:
    // Refuses OK without a father or a mother.
    void DoDataExchange(CDataExchange* pDX) override;
};

// The document's Add Litter command: the current animal of the animal list in front is the preset
// father (male) or mother (female); the current mating of the mating list in front presets its father,
// mother and date of birth; after OK the Litter Mates list of the litter, then the views are
// refreshed. The dialog runs outside any document update and marks nothing changed: it creates nothing
// itself, and Litter Mates writes the animals it adds at once.
void RunAddLitter(CRegistersDocument& doc, CWnd* pParent);
// The same with animal `r` as the preset father or mother, whatever list is in front: Add Litter of an
// animal named in another record's Linked Records menu.
void RunAddLitterOfAnimal(CRegistersDocument& doc, int r, CWnd* pParent);
