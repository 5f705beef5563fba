#pragma once
// Litter Mates (dialog 811): the animals of one litter, the offspring of a father and a mother born on
// one date, with Add, Duplicate, Update and Delete, and for the chosen animal Sell, Print Pedigree and
// Print Sale Agreement. Animals added here get the litter's date of birth, father and mother, and the
// mother's owner as breeder and owner.

#include "ui/entry/LinkedRecordsDlg.h"
#include "values/PartialDate.h"

#include <memory>

class CCmdUI;
class CRegister;

// The roads of the chosen animal's Sell and print commands, installed by the libraries that have
// them; each command stays disabled while its road is missing.
struct CLitterMateRoads
{
    // Whether the animal is owned by one of the user's own contacts.
    BOOL (*isOwnedByUser)(CRegister& animals, int r) = nullptr;
    // Records the animal's sale, with the list dialog as parent.
    void (*recordSale)(CRegister& animals, int r, CWnd* pParent) = nullptr;
    // Opens the Print Form dialog for the animal on the form of the kind that was printed last, or on
    // `defaultForm` when none was.
    void (*printForm)(CRegister& animals, int r, int formKind, LPCTSTR defaultForm, CWnd* pParent) = nullptr;
};
void SetLitterMateRoads(const CLitterMateRoads& roads);
// The roads installed so far: each library sets its own and keeps the others'.
const CLitterMateRoads& GetLitterMateRoads();

class CLitterMatesDlg : public CTempIndexRecordsDlg
{
    DECLARE_DYNAMIC(CLitterMatesDlg)
public:
    // The form kinds of the print commands.
    enum EFormKind
    {
        kPedigreeForm = 0,
        kSaleAgreementForm = 1,
    };

    // A litter described by its parents and date: its name is "%s x %s, %s" with the father's and the
    // mother's names and the date in the output date format.
    CLitterMatesDlg(CRegister& animals, int father, int mother, const CPartialDate& dateOfBirth,
                    CWnd* pParent);
    // The litter of mating r: the mating's name, parents and date of birth.
    CLitterMatesDlg(CRegister& matings, int r, CWnd* pParent);
    ~CLitterMatesDlg() override;

    // The caption line's resource text is a format for the litter's name.
    BOOL OnInitDialog() override;

    CString m_strTitle;
    int m_nFather;
    int m_nMother;
    CPartialDate m_dateOfBirth;

protected:
    CRecordIndex* BuildIndex(CRecordIndex*& pSource) override;
    void OnMateCommand(UINT nId);
    void OnUpdateMateCommand(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    void BuildPresets();

    // An index that lists nothing: the source of an incomplete litter's list.
    std::unique_ptr<CRecordIndex> m_pNoAnimals;
};

// The Litter Mates list of mating r, as the mating's command opens it.
void OpenMatingLitterMates(CRegister& matings, int r, CWnd* pParent);
