#include "records/animals/AnimalHutchCards.h"

#include "pedigree/charts/HutchCardFormType.h"
#include "pedigree/forms/PedigreeColumnStyles.h"

namespace {

// The card's details are those of a single animal without its pedigree heading.
constexpr int kHutchCardLayout = 3;

} // namespace

void RegisterAnimalHutchCards(CRecordSchema& schema)
{
    const int style = GetDefaultPedigreeColumnStyle();
    RegisterHutchCardForms(schema, new CHutchCardFormType("Hutch Card", kHutchCardLayout),
                           {{style, "Details", "Details"}, {style, "Details+Picture", "Details, Picture"}});
}
