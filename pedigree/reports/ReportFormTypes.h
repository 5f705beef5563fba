#pragma once
// The form types of the ancestor and breeding reports with their stock forms, as the animal, mating
// and trial-mating types offer them: a document and a text form type each. Kept as data, as the
// contact type keeps its form types, until the form model turns them into form type objects.

#include "platform/base/String.h"

#include <vector>

struct CReportStockForm
{
    // The report variant: for the Ancestors forms kind + 4 × sort, for the Descendants forms style + 6 ×
    // sort, for the Breedings forms the sort.
    int variant = 0;
    // The form's full name, "Ancestors - Common Ancestors - By Name - 8 G".
    CString name;
    CString printerPaper;
    // The generations the form's markup asks for; 0 for forms without generations.
    int generations = 0;
    // The title under which the standard forms list it ("Ancestors - 8 G Common Ancestors, By Name");
    // empty for a form not listed.
    CString listTitle;
};

struct CReportFormType
{
    // The class the form model will know it by.
    CString kind;
    int id = 0;
    CString name;
    CString caption;
    std::vector<CReportStockForm> forms;
};

// "CAncestorsDocFormType" and "CAncestorsTextFormType", id 82: every kind in every sort (the Zavedudodi
// kind by name only) at 2, 4, ..., 32 generations, seven of them listed.
const std::vector<CReportFormType>& AncestorsFormTypes();
// "CDescendantsDocFormType" and "CDescendantsTextFormType", id 83: every style in every sort at 1 to 30
// generations, eight listed; a new form's markup comes from BuildDescendantsReportMarkup with the
// form's generations as its parameter.
const std::vector<CReportFormType>& DescendantsFormTypes();
// "CBreedingsDocFormType" and "CBreedingsTextFormType", id 122: the six sorts; two listed, with short
// titles of the animal type or of the mating types.
std::vector<CReportFormType> BreedingsFormTypes(BOOL forAnimals);
// The caption of the Breedings sort order 0 to 5 before its terms are substituted ("By ~Father~ then
// ~Mother~ then ~DOB~"); empty out of range.
CString BreedingsSortCaption(int sort);
