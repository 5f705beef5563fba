#include "records/matings/MatingPedigreeForms.h"

#include "pedigree/charts/CoverSheetFormType.h"
#include "pedigree/charts/CoverSheetForms.h"
#include "pedigree/charts/PedigreeFormType.h"
#include "pedigree/charts/PedigreeStockForms.h"
#include "pedigree/forms/HtmlPedigreeFormType.h"
#include "pedigree/forms/PedigreeColumnStyles.h"
#include "pedigree/forms/TextPedigree.h"
#include "pedigree/forms/TextPedigreeFormType.h"
#include "records/matings/MatingCertificates.h"
#include "records/matings/PairPedigreeLayouts.h"

namespace {

std::vector<CPedigreeStockTemplate> StockTemplates(const CMatingFormType& type)
{
    std::vector<CPedigreeStockTemplate> templates;
    for (const CMatingFormVariant& variant : type.variants)
        templates.push_back({variant.name, variant.description, int(variant.style), variant.setting});
    return templates;
}

// The cover sheet type of the row's layout code, each ready-made sheet's style offering its layout.
void RegisterPairCoverSheets(CRecordSchema& schema, const CMatingFormType& type)
{
    std::vector<CCoverSheetStyle> styles;
    std::vector<CCoverSheetReadyForm> readyForms;
    for (const CMatingFormVariant& variant : type.variants) {
        const int style = int(variant.style);
        bool known = false;
        for (const CCoverSheetStyle& listed : styles)
            known = known || listed.code == style;
        if (!known) styles.push_back({style, GetColumnStyleName(style), FALSE});
        readyForms.push_back({style, variant.name, variant.description, FALSE});
    }
    RegisterCoverSheetForms(schema, new CCoverSheetFormType(type.name, type.numbers[0]), styles, readyForms);
}

// The row's variants as the stock forms the type names beyond its default ones.
std::vector<CPedigreeExtraForm> ExtraForms(const CMatingFormType& type)
{
    std::vector<CPedigreeExtraForm> extras;
    for (const CMatingFormVariant& variant : type.variants)
        extras.push_back({int(variant.style), variant.name, variant.description, variant.setting});
    return extras;
}

// The tree pedigree or certificate type the row names; null for a row of another kind.
CPedigreeFormType* MakeTreeFormType(const CMatingFormType& type)
{
    const CString kind = type.kind;
    if (kind == "MatingCertificateWizard") {
        auto* certificate = new CMatingCertificateFormType;
        BuildMatingCertificateForms(*certificate);
        return certificate;
    }
    if (kind == "LitterCertificateWizard") {
        auto* certificate = new CLitterCertificateFormType;
        BuildLitterCertificateForm(*certificate);
        return certificate;
    }
    // The numbers are the type's picture and the pedigree's kind: a litter or a trial mating.
    if (kind != "Pedigree" || type.numbers.size() < 2) return nullptr;
    auto* pedigree = new CPedigreeFormType(type.numbers[1]);
    pedigree->m_strName = pedigree->m_strTitle = pedigree->m_strTitlePrefix = type.name;
    pedigree->m_nDefaultImageIndex = type.numbers[0];
    pedigree->m_strSingularName = "Pedigree Layout";
    pedigree->m_strPluralName = "Pedigree Layouts";
    if (pedigree->m_nPedigreeKind == kTrialMatingPedigree)
        AddTrialMatingPedigreeLayouts(*pedigree);
    else
        AddLitterPedigreeLayouts(*pedigree);
    return pedigree;
}

} // namespace

void AddPairPedigreeForms(CRecordSchema& schema, const std::vector<CMatingFormType>& types,
                          LPCTSTR nameMarkup)
{
    for (const CMatingFormType& type : types) {
        const CString kind = type.kind;
        if (kind == "CoverSheet" && !type.numbers.empty()) RegisterPairCoverSheets(schema, type);
        if (CPedigreeFormType* tree = MakeTreeFormType(type))
            RegisterRecordPedigreeForms(schema, tree, kListPhenotypeStyles, ExtraForms(type));
        if (kind != "TextPedigree" && kind != "HtmlPedigree") continue;
        // The second number is the pedigree's kind: a litter or a trial mating.
        if (type.numbers.size() < 2) continue;
        const int pedigreeKind = type.numbers[1];
        if (kind == "TextPedigree")
            RegisterPairTextPedigreeForms(schema, pedigreeKind, type.name, nameMarkup, StockTemplates(type));
        else
            RegisterPairHtmlPedigreeForms(schema, pedigreeKind, type.name, StockTemplates(type));
    }
}
