/*
 * Offers the ancestors reports as variants of a document form type and a text form type. Both
 * constructors walk the same list of kinds and sorts, adding a layout or a style for each, and
 * both produce their text through BuildAncestorsReportMarkupTerms, which decodes the variant
 * number again.
 */
#include "reports/AncestorsFormType.h"

#include "reports/AncestorsReportSettings.h"
#include "reports/ReportFormTypes.h"
#include "store/schema/RecordSchema.h"

IMPLEMENT_DYNAMIC(CAncestorsDocFormType, CGenerationsDocFormType)
IMPLEMENT_DYNAMIC(CAncestorsTextFormType, CGenerationsTextFormType)

namespace {

// Every kind in every sort, the Zavedudodi kind by name only: its name, variant and paper.
template <class Add> void ForEachAncestorsVariant(Add add)
{
    for (int kind = 0; kind < kAncestorsReportKinds; ++kind)
        for (const int sort : AncestorsSortDisplayOrder()) {
            // This kind has no sort, so it is added once, under sort 0. With six sorts that makes
            // 3 × 6 + 1 = 19 variants.
            if (kind == kZavedudodiReport && sort != 0) continue;
            // The analysis's table is wide.
            const LPCTSTR paper = kind == kAncestorsAnalysisReport ? "Default-Landscape" : "Default-Portrait";
            // The id depends on the sort code, not on the display position, so reordering the list
            // leaves ids unchanged. Common Ancestors by blood is 1 + 4 × 3 = 13, which
            // SplitAncestorsVariantId turns back into kind 1 and sort 3.
            add(GetAncestorsVariantName(kind, sort), kind + kAncestorsReportKinds * sort, paper);
        }
}

} // namespace

CAncestorsDocFormType::CAncestorsDocFormType(LPCTSTR recordTitle)
    : CGenerationsDocFormType("Ancestors", kFormTypeId, kMinReportGenerations, kMaxReportGenerations),
      m_strRecordTitle(recordTitle)
{
    ForEachAncestorsVariant(
        [this](const CString& name, int variant, LPCTSTR paper) { AddVariantLayout(name, variant, paper); });
}

CString CAncestorsDocFormType::GetReportText(CRegister*, const CConfigItem&, int variant,
                                             const CGenerationCount& generations, LPCTSTR value) const
{
    // The terms are left unsubstituted in the result. A null value becomes an empty text, which
    // keeps the generation count passed in; a value from 2 to 32 replaces it.
    return BuildAncestorsReportMarkupTerms(m_strRecordTitle, variant, generations.m_nCount,
                                           value ? value : "");
}

// Uses the document type's id, so the two form types share one number.
CAncestorsTextFormType::CAncestorsTextFormType(LPCTSTR recordTitle)
    : CGenerationsTextFormType("Ancestors", CAncestorsDocFormType::kFormTypeId, kMinReportGenerations,
                               kMaxReportGenerations),
      m_strRecordTitle(recordTitle)
{
    // The paper is ignored, as a style is added by name and variant alone.
    ForEachAncestorsVariant(
        [this](const CString& name, int variant, LPCTSTR) { AddVariantStyle(name, variant); });
}

CString CAncestorsTextFormType::GetReportText(CRegister*, const CConfigItem&, int variant,
                                              const CGenerationCount& generations, LPCTSTR value) const
{
    return BuildAncestorsReportMarkupTerms(m_strRecordTitle, variant, generations.m_nCount,
                                           value ? value : "");
}

void RegisterAncestorsFormTypes(CRecordSchema& schema, LPCTSTR recordTitle)
{
    RegisterReportFormTypes<CAncestorsDocFormType, CAncestorsTextFormType>(schema, recordTitle,
                                                                           AncestorsFormTypes());
}
