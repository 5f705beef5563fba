/*
 * Defines the two form types and fills their forms with text from BuildMatingPredictionsText.
 * DefineMatingPredictionsForms registers both types and then defines every listing for each of
 * them under its stock number. That number reaches AdjustForm as the style, which selects the text
 * to build, so the numbers used here must stay those the text builder knows.
 */
#include "records/matings/MatingPredictionsForms.h"

#include "forms/model/DocForm.h"
#include "forms/text/TextForm.h"
#include "records/matings/MatingPredictionsText.h"
#include "store/schema/RecordSchema.h"

IMPLEMENT_DYNAMIC(CMatingPredictionsDocFormType, CWizardDocFormType)
IMPLEMENT_DYNAMIC(CMatingPredictionsTextFormType, CWizardTextFormType)

namespace {

// Serves as the types' name and as the start of each ready-made form's title.
constexpr LPCTSTR kPredictionsName = "Mating Predictions";

// The ready-made forms in the order they are offered, each by its stock number.
constexpr struct
{
    // Not the row's position: the second row, for instance, has stock number 4.
    int stock;
    LPCTSTR caption;
} kStockForms[] = {
    {kPredictGenotypes, "~Genotypes~"},
    {kPredictGenotypesWithPhenotypes, "~GenotypesWithAssociatedPhenotypes~"},
    {kPredictPhenotypes, "~Phenotypes~"},
    {kPredictPhenotypesWithCarriedTraits, "~PhenotypesWithCarriedTraits~"},
    {kPredictCarriedTraits, "~CarriedTraits~"},
    {kPredictAllInformation, "All Information"},
};

} // namespace

CMatingPredictionsDocFormType::CMatingPredictionsDocFormType()
    : CWizardDocFormType(kPredictionsName, kMatingPredictionsKind)
{
    m_strTitlePrefix = "Mating Predictions - Document Forms";
    m_strDefaultTemplateName = kFixedTemplateName;
}

// A form of another class is left as it is. The text keeps its own heading here, unlike in the
// text form.
void CMatingPredictionsDocFormType::AdjustForm(CRegister*, CConfigItem& form, int styleId, LPARAM)
{
    if (auto* docForm = dynamic_cast<CDocForm*>(&form))
        docForm->SetTextBoxText(BuildMatingPredictionsText(styleId));
}

CMatingPredictionsTextFormType::CMatingPredictionsTextFormType()
    : CWizardTextFormType(kPredictionsName, kMatingPredictionsKind, kPredictionsName)
{
    m_strTitlePrefix = kPredictionsName;
    m_strDefaultTemplateName = kFixedEntryName;
}

void CMatingPredictionsTextFormType::AdjustForm(CRegister*, CConfigItem& form, int styleId, LPARAM)
{
    // Without the heading, because a text form already prints its title above the text.
    if (auto* textForm = dynamic_cast<CTextForm*>(&form))
        textForm->m_strText = BuildMatingPredictionsText(styleId, false);
}

void DefineMatingPredictionsForms(CRecordSchema& schema)
{
    auto* document = new CMatingPredictionsDocFormType;
    schema.RegisterItemByKind(document);
    auto* text = new CMatingPredictionsTextFormType;
    schema.RegisterItemByKind(text);
    for (const auto& stock : kStockForms)
        for (CFormType* type : {static_cast<CFormType*>(document), static_cast<CFormType*>(text)}) {
            // The types have to be registered before this. With the first row, each type gets a
            // form titled "Mating Predictions - ~Genotypes~", its term still between tildes at
            // this point.
            schema.DefineFromText(*type, stock.stock, stock.caption, "");
            schema.SetBuiltInFormTitle(*type, CString(kPredictionsName) + " - " + stock.caption,
                                       stock.caption, FALSE);
        }
}
