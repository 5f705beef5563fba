#pragma once
// The form type of hutch cards: small document forms printed on labels and fixed to an animal's cage,
// showing the chosen details of the animal ("Details") or the details beside its picture
// ("Details+Picture"). New cards are made as cover sheets are: their "Details" box shows the details
// chosen in the wizard, or the overall style's when no wizard was shown.

#include "pedigree/charts/CoverSheetFormType.h"

#include <memory>
#include <vector>

class CDocForm;
class CRecordSchema;

class CHutchCardFormType : public CCoverSheetFormType
{
    DECLARE_DYNAMIC(CHutchCardFormType)
public:
    static constexpr int kEntryNumber = 98;
    static constexpr LPCTSTR kLabelsPrinterPaper = "Default-Labels";

    // `layout` is the pedigree layout code of the card's details box (3 for an animal).
    CHutchCardFormType(LPCTSTR name, int layout);

    // The hutch card wizard installed by the program's windows; without it the document form wizard.
    CFormTypeWizard* CreateWizard(CRegister* reg, LPCTSTR layoutName, int styleId, CWnd* parent,
                                  BOOL isForm) override;

    // The details a card shows in the overall style (a column style; -1 the default one), which the
    // wizard's Details page starts from and its "Reset" goes back to.
    CStyleValue GetStyleDetails(int overallStyle) const;
};

// The two layouts: the details over the whole label, or in its left half beside the picture.
std::unique_ptr<CDocForm> BuildHutchCardLayout(int layout, bool withPicture);

// A stock card the record type names beyond the default ones: a layout of the type in a field set.
struct CHutchCardExtraForm
{
    int fieldSetId;
    LPCTSTR layoutName;
    LPCTSTR displayName;
};

// Files the type (the schema owns it from now on) with a stock card of each layout in every field set
// that offers all layouts, and the extras named.
void RegisterHutchCardForms(CRecordSchema& schema, CHutchCardFormType* type,
                            const std::vector<CHutchCardExtraForm>& extras);

// The hutch card wizard of the program's windows: the cover sheet wizard on the hutch card's pages.
CoverSheetWizardFactory SetHutchCardWizardFactory(CoverSheetWizardFactory factory);
