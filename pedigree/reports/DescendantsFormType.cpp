#include "pedigree/reports/DescendantsFormType.h"

#include "pedigree/reports/DescendantsReportSettings.h"

IMPLEMENT_DYNAMIC(CDescendantsDocFormType, CGenerationsDocFormType)

CDescendantsDocFormType::CDescendantsDocFormType(LPCTSTR recordTitle)
    : CGenerationsDocFormType("Descendants", kFormTypeId, 1, kMaxDescendantGenerations),
      m_strRecordTitle(recordTitle)
{
    for (int style = 0; style < kDescendantsReportStyles; ++style)
        for (int sort = 0; sort < kDescendantsReportSorts; ++sort) {
            // The analysis's table is wide.
            const LPCTSTR paper = style == kDescendantsAnalysis ? "Default-Landscape" : "Default-Portrait";
            AddVariantLayout(GetDescendantsVariantName(style, sort), style + kDescendantsReportStyles * sort,
                             paper);
        }
}

CString CDescendantsDocFormType::GetReportText(CRegister*, const CConfigItem&, int variant,
                                               const CGenerationCount& generations, LPCTSTR value) const
{
    return BuildDescendantsReportMarkup(m_strRecordTitle, variant, generations.m_nCount, value ? value : "");
}
