#include "pedigree/reports/AncestorsFormType.h"

#include "pedigree/reports/AncestorsReportSettings.h"
#include "store/schema/RecordSchema.h"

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
