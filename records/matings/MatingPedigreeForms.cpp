#include "records/matings/MatingPedigreeForms.h"

#include "pedigree/forms/HtmlPedigreeFormType.h"
#include "pedigree/forms/TextPedigreeFormType.h"

namespace {

std::vector<CPedigreeStockTemplate> StockTemplates(const CMatingFormType& type)
{
    std::vector<CPedigreeStockTemplate> templates;
    for (const CMatingFormVariant& variant : type.variants)
        templates.push_back({variant.name, variant.description, int(variant.style), variant.setting});
    return templates;
}

} // namespace

void AddPairPedigreeForms(CRecordSchema& schema, const std::vector<CMatingFormType>& types,
                          LPCTSTR nameMarkup)
{
    for (const CMatingFormType& type : types) {
        const CString kind = type.kind;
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
