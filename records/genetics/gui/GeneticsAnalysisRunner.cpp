/*
 * Connects the analysis commands with the genetics engine. Each runner shows one options dialog,
 * copies its answers into an engine request and returns the report text, while a separate flag
 * tells whether the dialog was accepted. The two public functions check that the index has a
 * register before any runner dereferences it, and treat a report as usable only when the flag is
 * set and WasCancelled finds real text. RunGeneticsAnalysis hands the report back to its caller;
 * OpenGeneProbabilityAnalysis shows it itself.
 */
#include "records/genetics/gui/GeneticsAnalysisRunner.h"

#include "records/genetics/engine/CovarianceAnalyses.h"
#include "records/genetics/engine/GeneFrequencyAnalysis.h"
#include "records/genetics/engine/GeneProbabilityAnalysis.h"
#include "records/genetics/gui/CovarianceAnalysisDlg.h"
#include "records/genetics/gui/GeneFrequencyAnalysisDlg.h"
#include "records/genetics/gui/GeneProbabilityAnalysisDlg.h"
#include "records/animals/AnimalSchema.h"
#include "records/matings/MatingSchema.h"
#include "resources/animal_relatives.h"
#include "store/document/RegistersDocument.h"
#include "store/indexes/RecordIndex.h"
#include "store/indexes/RecordScope.h"
#include "store/registers/Register.h"
#include "ui/asks/ReportTextWindow.h"

namespace {

// What the analyses answer when the user stops them from their progress window.
bool WasCancelled(const CString& report)
{
    return report.IsEmpty() || report == kAnalysisCancelledMessage;
}

// Both covariance dialogs share these two answers through their base class; the relation and the
// traits differ and are passed separately.
CCovarianceRequest CovarianceRequestOf(const CGeneticsAnalysisDlg& dialog)
{
    CCovarianceRequest request;
    request.m_nSexFilter = dialog.m_nSexRestriction;
    request.m_bIncludeAssumed = dialog.m_bIncludeAssumed != FALSE;
    return request;
}

CString RunGeneFrequency(CRecordIndex& index, int r, int scopeKind, CWnd* pParent, BOOL& accepted)
{
    CGeneFrequencyAnalysisDlg dialog(pParent, &index, r, scopeKind);
    // The assignment inside the test records the answer for the caller as well. The section can be
    // dereferenced below because a dialog without one ends with kNoGeneRules, which is 3 and not
    // IDOK.
    if (!(accepted = dialog.DoModal() == IDOK)) return CString();
    CGeneFrequencyRequest request;
    request.m_nSexFilter = dialog.m_nSexRestriction;
    request.m_bIncludeAssumed = dialog.m_bIncludeAssumed != FALSE;
    request.m_nCategory = dialog.m_nCategory;
    // Empty in category mode, since the dialog fills the list only for specific genes.
    request.m_genes = dialog.m_genes;
    return DoGeneFrequencyAnalysis(*dialog.m_pConfig, *index.GetRegister(), dialog.m_scope, request);
}

CString RunCovarianceRelatives(CRecordIndex& index, int r, int scopeKind, CWnd* pParent, BOOL& accepted)
{
    CCovarianceRelativesDlg dialog(pParent, &index, r, scopeKind);
    if (!(accepted = dialog.DoModal() == IDOK)) return CString();
    // The expression is lent as a raw pointer and stays owned by the dialog, which lives until the
    // analysis has returned. It is null for a polygenic trait, and the polygene name is empty for
    // an expression.
    return AnalyseCovarianceBetweenRelatives(
        *dialog.m_pConfig, *index.GetRegister(), dialog.m_scope, CovarianceRequestOf(dialog),
        dialog.m_nRelation, dialog.m_trait.m_strPolygene, dialog.m_trait.m_pExpression.get());
}

CString RunCovarianceTraits(CRecordIndex& index, int r, int scopeKind, CWnd* pParent, BOOL& accepted)
{
    CCovarianceTraitsDlg dialog(pParent, &index, r, scopeKind);
    if (!(accepted = dialog.DoModal() == IDOK)) return CString();
    return AnalyseCovarianceBetweenTraits(*dialog.m_pConfig, *index.GetRegister(), dialog.m_scope,
                                          CovarianceRequestOf(dialog), dialog.m_trait1.m_strPolygene,
                                          dialog.m_trait1.m_pExpression.get(), dialog.m_trait2.m_strPolygene,
                                          dialog.m_trait2.m_pExpression.get());
}

// Animals are their own register's records; a pairing's parents are in the animal register.
CString RunGeneProbability(CRecordIndex& index, int r, int scopeKind, CWnd* pParent, BOOL& accepted)
{
    CRegister& records = *index.GetRegister();
    const int type = records.GetTypeIndex();
    // For animals both references lead to the same register; for other record types the animals
    // come from the sibling register, which can be null.
    CRegister* animals = type == kAnimalTypeIndex ? &records : records.GetSiblingRegister(kAnimalTypeIndex);
    CGeneProbabilityAnalysisDlg dialog(pParent, &index, r, scopeKind);
    // Has to be set before DoModal, because the base reads it while the dialog starts. Pairings
    // get the sex group disabled.
    dialog.m_bSexRestrictionEnabled = type == kAnimalTypeIndex;
    // Without an animal register the result is the empty text, which the callers treat like a
    // cancelled analysis even though the dialog was accepted.
    if (!(accepted = dialog.DoModal() == IDOK) || !animals) return CString();
    CGeneProbabilityAnalysisRequest request;
    // Any type other than the two kinds of pairing is analysed as animals.
    request.m_nRecordKind = type == kMatingTypeIndex        ? kAnalyseMatings
                            : type == kTrialMatingTypeIndex ? kAnalyseTrialMatings
                                                            : kAnalyseAnimals;
    request.m_nSex = dialog.m_nSexRestriction;
    request.m_nKind = dialog.m_nAlleleCondition;
    request.m_strPolygene = dialog.m_strPolygene;
    request.m_strAllele = dialog.m_strAllele;
    request.m_nGenerations = dialog.m_nGenerations;
    request.m_bAscending = dialog.m_nOrder == 1;
    return GeneProbabilityAnalysis(records, *animals, dialog.m_scope, request);
}

} // namespace

// Returns FALSE for an index without a register, an unknown command, a dialog not accepted and a
// cancelled analysis. The caller should use the report only on TRUE: after a cancelled analysis it
// can still hold the cancellation message.
BOOL RunGeneticsAnalysis(UINT nId, CRecordIndex& activeIndex, int r, int scopeKind, CString& report,
                         CWnd* pParent)
{
    if (!activeIndex.GetRegister()) return FALSE;
    BOOL accepted = FALSE;
    switch (nId) {
    case ID_ANIMAL_GENE_FREQUENCY:
        report = RunGeneFrequency(activeIndex, r, scopeKind, pParent, accepted);
        break;
    case ID_ANIMAL_GENE_PROBABILITY:
        report = RunGeneProbability(activeIndex, r, scopeKind, pParent, accepted);
        break;
    case ID_ANIMAL_COVARIANCE_RELATIVES:
        report = RunCovarianceRelatives(activeIndex, r, scopeKind, pParent, accepted);
        break;
    case ID_ANIMAL_COVARIANCE_TRAITS:
        report = RunCovarianceTraits(activeIndex, r, scopeKind, pParent, accepted);
        break;
    default:
        return FALSE;
    }
    return accepted && !WasCancelled(report);
}

void OpenGeneProbabilityAnalysis(CRegistersDocument& doc, CRecordIndex& activeIndex, int r, CWnd* pParent)
{
    if (!activeIndex.GetRegister()) return;
    BOOL accepted = FALSE;
    // There is no scope argument here, so the dialog starts with the automatic scope.
    const CString report = RunGeneProbability(activeIndex, r, CRecordIterator::kAutomatic, pParent, accepted);
    if (accepted && !WasCancelled(report))
        ShowReportText(&doc, LoadedString(IDS_REPORT_GENE_PROBABILITY), report, pParent);
}
