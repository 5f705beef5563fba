/*
 * Registers one form type with three column styles and four ready-made sheets. The styles are
 * combinations of column flags, and a sheet names its style by the same value that stands in the
 * style list.
 */
#include "records/animals/AnimalCoverSheets.h"

#include "pedigree/charts/CoverSheetFormType.h"
#include "pedigree/charts/CoverSheetForms.h"
#include "pedigree/forms/PedigreeColumnStyles.h"

namespace {

constexpr int kAnimalCoverSheetLayout = 5;
constexpr int kPlainStyle = kColumnVariety;
constexpr int kInbreedingStyle = kColumnVariety | kColumnInbreeding;
constexpr int kRegNoStyle = kColumnVariety | kColumnInbreeding | kColumnRegNos;

} // namespace

void RegisterAnimalCoverSheets(CRecordSchema& schema)
{
    std::vector<CCoverSheetStyle> styles;
    for (int style : {kInbreedingStyle, kPlainStyle, kRegNoStyle})
        styles.push_back({style, GetColumnStyleName(style), FALSE});
    // The first and last sheets share their first text; the style and the second text tell them
    // apart, as the last adds registration numbers.
    RegisterCoverSheetForms(
        schema, new CCoverSheetFormType("Pedigree Cover Sheet", kAnimalCoverSheetLayout), styles,
        {{kInbreedingStyle, "Folded+Logo+Picture", "Folded, Logo, Picture, Inbreeding", FALSE},
         {kInbreedingStyle, "Folded+Logo+Fixed Picture", "Folded, Logo, Fixed Picture, Inbreeding", FALSE},
         {kPlainStyle, "Unfolded+Logo+Picture", "Unfolded, Logo, Picture", FALSE},
         {kRegNoStyle, "Folded+Logo+Picture", "Folded, Logo, Picture, Inbreeding, Reg. No.s", FALSE}});
}
