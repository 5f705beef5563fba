/*
 * Offers every pairing of style and sort order as a variant of a document form type and of a text
 * form type. Both constructors number the variants alike, and both GetReportText methods pass that
 * number to the same markup builder, so a variant gives the same report text in either kind of
 * form.
 */
#include "reports/DescendantsFormType.h"

#include "reports/DescendantsReportSettings.h"
#include "reports/ReportFormTypes.h"
#include "store/schema/RecordSchema.h"

IMPLEMENT_DYNAMIC(CDescendantsDocFormType, CGenerationsDocFormType)
IMPLEMENT_DYNAMIC(CDescendantsTextFormType, CGenerationsTextFormType)

CDescendantsDocFormType::CDescendantsDocFormType(LPCTSTR recordTitle)
    : CGenerationsDocFormType("Descendants", kFormTypeId, 1, kMaxDescendantGenerations),
      m_strRecordTitle(recordTitle)
{
    // The number is style + 6 × sort, so style 2 with sort 3 is 20, and the variants run from 0 to
    // 23. SplitDescendantsVariantId takes the number apart again, so the two must change together.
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
    // A null value becomes an empty text, which is no valid number and so leaves the form's own
    // generation count in force.
    return BuildDescendantsReportMarkup(m_strRecordTitle, variant, generations.m_nCount, value ? value : "");
}

CDescendantsTextFormType::CDescendantsTextFormType(LPCTSTR recordTitle)
    : CGenerationsTextFormType("Descendants", CDescendantsDocFormType::kFormTypeId, 1,
                               kMaxDescendantGenerations),
      m_strRecordTitle(recordTitle)
{
    // The numbering has to match the document form type's, because the shared builder reads the
    // variant in one way.
    for (int style = 0; style < kDescendantsReportStyles; ++style)
        for (int sort = 0; sort < kDescendantsReportSorts; ++sort)
            AddVariantStyle(GetDescendantsVariantName(style, sort), style + kDescendantsReportStyles * sort);
}

CString CDescendantsTextFormType::GetReportText(CRegister*, const CConfigItem&, int variant,
                                                const CGenerationCount& generations, LPCTSTR value) const
{
    return BuildDescendantsReportMarkup(m_strRecordTitle, variant, generations.m_nCount, value ? value : "");
}

void RegisterDescendantsFormTypes(CRecordSchema& schema, LPCTSTR recordTitle)
{
    RegisterReportFormTypes<CDescendantsDocFormType, CDescendantsTextFormType>(schema, recordTitle,
                                                                               DescendantsFormTypes());
}
