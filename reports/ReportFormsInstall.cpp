/*
 * Supplies the callback that, for one record type at a time, chooses the heading markup and
 * registers the three report families under it.
 */
#include "reports/ReportFormsInstall.h"

#include "forms/builtin/WizardFormTypes.h"
#include "reports/AncestorsFormType.h"
#include "reports/BreedingsFormType.h"
#include "reports/DescendantsFormType.h"
#include "records/animals/AnimalSchema.h"
#include "records/matings/MatingSchema.h"
#include "text/TermTable.h"

namespace {

void AddRecordTypeReportForms(CRecordSchema& schema, int recordTypeIndex)
{
    constexpr LPCTSTR kPairTitle = "<FatherShortTitledName> x <MotherShortTitledName>";
    CString title;
    if (recordTypeIndex == kAnimalTypeIndex)
        title = "<FullTitledName>";
    else if (recordTypeIndex == kMatingTypeIndex)
        title = kPairTitle;
    else if (recordTypeIndex == kTrialMatingTypeIndex)
        title = SubstitutedTerms(kPairTitle);
    else
        return;
    // Reached only for the three types above; any other index has returned with nothing
    // registered. Only the breedings forms are told whether the type is the animal type.
    RegisterAncestorsFormTypes(schema, title);
    RegisterDescendantsFormTypes(schema, title);
    RegisterBreedingsFormTypes(schema, title, recordTypeIndex == kAnimalTypeIndex);
}

} // namespace

void InstallReportForms()
{
    SetReportFormsAdder(AddRecordTypeReportForms);
}
