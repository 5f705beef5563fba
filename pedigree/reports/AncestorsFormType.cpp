#include "pedigree/reports/AncestorsFormType.h"

#include "forms/builtin/WizardFormTypes.h"
#include "pedigree/reports/AncestorsReportSettings.h"
#include "records/animals/AnimalSchema.h"
#include "records/matings/MatingSchema.h"
#include "store/schema/RecordSchema.h"
#include "text/TermTable.h"

IMPLEMENT_DYNAMIC(CAncestorsDocFormType, CGenerationsDocFormType)

CAncestorsDocFormType::CAncestorsDocFormType(LPCTSTR recordTitle)
    : CGenerationsDocFormType("Ancestors", kFormTypeId, kMinReportGenerations, kMaxReportGenerations),
      m_strRecordTitle(recordTitle)
{
    for (int kind = 0; kind < kAncestorsReportKinds; ++kind)
        for (const int sort : AncestorsSortDisplayOrder()) {
            if (kind == kZavedudodiReport && sort != 0) continue;
            // The analysis's table is wide.
            const LPCTSTR paper = kind == kAncestorsAnalysisReport ? "Default-Landscape" : "Default-Portrait";
            AddVariantLayout(GetAncestorsVariantName(kind, sort), kind + kAncestorsReportKinds * sort, paper);
        }
}

CString CAncestorsDocFormType::GetReportText(CRegister*, const CConfigItem&, int variant,
                                             const CGenerationCount& generations, LPCTSTR value) const
{
    return BuildAncestorsReportMarkupTerms(m_strRecordTitle, variant, generations.m_nCount,
                                           value ? value : "");
}

void RegisterAncestorsFormTypes(CRecordSchema& schema, LPCTSTR recordTitle)
{
    schema.RegisterItemByKind(new CAncestorsDocFormType(recordTitle));
}

namespace {

// The heading names an animal by its titled name, a pairing by its parents.
void AddRecordTypeReportForms(CRecordSchema& schema, int recordTypeIndex)
{
    constexpr LPCTSTR kPairTitle = "<FatherShortTitledName> x <MotherShortTitledName>";
    if (recordTypeIndex == kAnimalTypeIndex)
        RegisterAncestorsFormTypes(schema, "<FullTitledName>");
    else if (recordTypeIndex == kMatingTypeIndex)
        RegisterAncestorsFormTypes(schema, kPairTitle);
    else if (recordTypeIndex == kTrialMatingTypeIndex)
        RegisterAncestorsFormTypes(schema, SubstitutedTerms(kPairTitle));
}

} // namespace

void InstallReportForms()
{
    SetReportFormsAdder(AddRecordTypeReportForms);
}
