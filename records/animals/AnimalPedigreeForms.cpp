#include "records/animals/AnimalPedigreeForms.h"

#include "pedigree/charts/CircularPedigreeElement.h"
#include "pedigree/charts/CircularPedigreeFormType.h"
#include "pedigree/charts/PedigreeFormType.h"
#include "pedigree/charts/PedigreeStockForms.h"
#include "pedigree/charts/PedigreeTreeElement.h"
#include "pedigree/forms/PedigreeStockTemplate.h"
#include "pedigree/forms/TextPedigree.h"
#include "records/animals/PedigreeHeaderLayouts.h"

namespace {

constexpr int kPedigreeKindNumber = 41;
constexpr int kCircularPedigreeKindNumber = 40;

void RegisterAnimalCircularPedigreeForms(CRecordSchema& schema)
{
    auto* type = new CCircularPedigreeFormType(kAnimalPedigree);
    type->m_strName = "Circular Pedigree";
    type->m_strTitle = type->m_strTitlePrefix = "Pedigree - Circular Pedigree";
    type->m_nDefaultImageIndex = kCircularPedigreeKindNumber;
    type->m_strSingularName = "Pedigree Layout";
    type->m_strPluralName = "Pedigree Layouts";
    // Each new form takes the wizard's chart settings; the layouts' own chart is the default one.
    BuildPedigreeHeaderLayouts(*type, CCircularPedigreeElement());
    RegisterCircularPedigreeForms(
        schema, type, {3, 4, 5}, 3, "Default-Portrait",
        {{kStockInbreedingStyle, "Details+Picture - 4 G", "4 G Picture, Inbreeding", FALSE},
         {kColumnVariety, "No header boxes - 5 G", "5 G No Header", FALSE}});
}

} // namespace

void RegisterAnimalPedigreeForms(CRecordSchema& schema)
{
    auto* type = new CPedigreeFormType(kAnimalPedigree);
    type->m_strName = "Pedigree";
    type->m_strTitle = type->m_strTitlePrefix = "Pedigree";
    type->m_nDefaultImageIndex = kPedigreeKindNumber;
    type->m_strSingularName = "Pedigree Layout";
    type->m_strPluralName = "Pedigree Layouts";
    // Each new form takes the wizard's tree settings; the layouts' own chart is the default one.
    BuildPedigreeHeaderLayouts(*type, CPedigreeTreeElement());
    RegisterRecordPedigreeForms(
        schema, type, 0,
        {{kStockInbreedingStyle, "Bracketed, Logo+Details - 5 G", "5 G Bracketed, Logo, Inbreeding", 0},
         {kStockInbreedingStyle, "Table, Logo+Details - 3 G", "3 G Grid, Logo, Inbreeding", 0},
         {kColumnVariety, "Boxed, Logo+Details+Picture - 4 G", "4 G Boxed, Logo, Picture", 0},
         {kColumnVariety, "Table, Logo+Details+ByLine - 3 G", "3 G Grid, Logo, Printed By Line", 0},
         {kStockRegNoStyle, "Table, Logo+Details+Signature - 3 G", "3 G Grid, Logo, Signature, Reg. No.s", 0},
         {kStockRegNoStyle, "Table, Logo+Details+Signature - 5 G", "5 G Grid, Logo, Signature, Reg. No.s",
          0}});
    RegisterAnimalCircularPedigreeForms(schema);
}
