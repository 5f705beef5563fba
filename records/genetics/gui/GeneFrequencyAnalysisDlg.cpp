/*
 * Lets the user name the genes whose frequencies are wanted, either by category or as a typed
 * list. The radio buttons decide which half of the dialog is enabled and which answer counts on
 * saving. The typed text is the single source for specific genes: the chooser only rewrites that
 * text, and DoDataExchange parses it into m_genes when the dialog is saved.
 */
#include "records/genetics/gui/GeneFrequencyAnalysisDlg.h"

#include "records/genetics/engine/AnalysisChoices.h"
#include "platform/base/MessageMap.h"
#include "resources/genetics_analyses.h"
#include "resources/text_dialogs.h"
#include "text/TermTable.h"
#include "ui/dialogs/ComboExchange.h"
#include "ui/dialogs/MessageHelpers.h"
#include "ui/exchange/TextExchange.h"
#include "ui/listdialogs/MultiSelectListDlg.h"

IMPLEMENT_DYNAMIC(CGeneFrequencyAnalysisDlg, CGeneticsAnalysisDlg)

BEGIN_MESSAGE_MAP(CGeneFrequencyAnalysisDlg, CGeneticsAnalysisDlg)
ON_BN_CLICKED(IDC_GF_ALL_IN_CATEGORY, &CGeneFrequencyAnalysisDlg::OnModeChanged)
ON_BN_CLICKED(IDC_GF_SPECIFIC, &CGeneFrequencyAnalysisDlg::OnModeChanged)
ON_BN_CLICKED(IDC_GF_SELECT, &CGeneFrequencyAnalysisDlg::OnSelectGenes)
END_MESSAGE_MAP()

namespace {

// In the order of the engine's gene categories, kGeneCategoryAll first.
constexpr const char* kGeneCategoryChoices =
    "All genes,~Breed~ genes,~CoatColour~ genes,~CoatPattern~ genes,~EyeColour~ genes,~Other~ genes,"
    "~Disease~ genes";
constexpr int kLongestEntry = 32767;

} // namespace

CGeneFrequencyAnalysisDlg::CGeneFrequencyAnalysisDlg(CWnd* pParent, CRecordIndex* pIndex, int nRecord,
                                                     int nScopeKind)
    : CGeneticsAnalysisDlg(IDD_GENE_FREQUENCY_ANALYSIS, pParent, pIndex, nRecord, nScopeKind)
{
}

void CGeneFrequencyAnalysisDlg::DoDataExchange(CDataExchange* pDX)
{
    CGeneticsAnalysisDlg::DoDataExchange(pDX);
    // Categories are numbered from 1, so the seven entries run from 1 to 7 and the default of 1 is
    // the first, all genes.
    ComboChoicesExchange(1, 7, pDX, IDC_GF_CATEGORY, m_nCategory, SubstitutedTerms(kGeneCategoryChoices));
    DDX_Radio(pDX, IDC_GF_ALL_IN_CATEGORY, m_nSelectionMode);
    const bool specific = m_nSelectionMode == kSpecificGenes;
    DdxText(pDX, IDC_GF_SPECIFIC_GENES, m_strSpecificGenes, specific ? 1 : 0, kLongestEntry);
    if (!pDX->m_bSaveAndValidate) return;
    // Cleared before the mode is tested, so genes parsed by an earlier save do not survive a
    // switch to category mode.
    m_genes.clear();
    if (!specific || !m_pConfig) return;
    const CString error = ParseGeneList(*m_pConfig, m_strSpecificGenes, m_genes);
    if (error.IsEmpty()) return;
    pDX->PrepareEditCtrl(IDC_GF_SPECIFIC_GENES);
    FailWithWarning(pDX, "%s", LPCTSTR(error));
}

void CGeneFrequencyAnalysisDlg::ApplyEnablingRules()
{
    // While the dialog starts, the buttons may not show the loaded mode yet; the base calls this
    // again once its start is over.
    if (IsInitialising()) return;
    const BOOL byCategory = IsDlgButtonChecked(IDC_GF_ALL_IN_CATEGORY) != 0;
    EnableControls({IDC_GF_CATEGORY}, byCategory);
    EnableControls({IDC_GF_SPECIFIC_GENES, IDC_GF_SELECT}, !byCategory);
}

void CGeneFrequencyAnalysisDlg::OnModeChanged()
{
    ApplyEnablingRules();
}

// Parses the typed text, offers every listed gene with the recognised ones preselected, and writes
// the choice back as text. A parse error is only a warning here: the chooser still opens, with
// whatever genes the parser put in the list.
void CGeneFrequencyAnalysisDlg::OnSelectGenes()
{
    if (!m_pConfig) return;
    CString typed;
    GetDlgItemText(IDC_GF_SPECIFIC_GENES, typed);
    std::vector<UINT> recognised;
    const CString error = ParseGeneList(*m_pConfig, typed, recognised);
    if (!error.IsEmpty()) ShowWarningMsg(nullptr, 0, "%s", LPCTSTR(error));

    const std::vector<CAnalysisChoice> genes = ListDiscreteGeneChoices(*m_pConfig);
    if (genes.empty()) {
        ShowWarningMsg(nullptr, 0, "%s", "There are no discrete genes available");
        return;
    }
    // Items are added in the order of genes, so a selected position in the chooser is also an
    // index into genes.
    CMultiSelectListDlg chooser(IDD_SELECT_GENES, this);
    for (const CAnalysisChoice& gene : genes) {
        chooser.m_items.Add(gene.m_strLabel);
        if (std::find(recognised.begin(), recognised.end(), gene.m_nGene) != recognised.end())
            chooser.m_selectedTexts.Add(gene.m_strLabel);
    }
    if (chooser.DoModal() != IDOK) return;
    CString chosen;
    for (int i = 0; i < chooser.m_selectedPositions.GetSize(); ++i) {
        const size_t position = chooser.m_selectedPositions[i];
        if (position >= genes.size()) continue;
        if (!chosen.IsEmpty()) chosen += ' ';
        chosen += genes[position].m_strName;
    }
    // Replaces the whole text: choosing the genes named A and C leaves "A C", and accepting with
    // nothing selected empties the edit. Cancelling returned earlier and left the text alone.
    SetDlgItemText(IDC_GF_SPECIFIC_GENES, chosen);
}
