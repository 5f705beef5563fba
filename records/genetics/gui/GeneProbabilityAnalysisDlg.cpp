/*
 * Asks what the records are to be ranked by, how many generations count and in which order. Two
 * pairs of name and label arrays, filled once the genes section is known, back the polygene and
 * allele lists. Saving reads the subject radio first and then keeps only the name that belongs to
 * it, clearing the other, so the caller can pass both names on as they are.
 */
#include "records/genetics/gui/GeneProbabilityAnalysisDlg.h"

#include "records/genetics/engine/AnalysisChoices.h"
#include "platform/base/MessageMap.h"
#include "platform/gui/SpinButtonCtrl.h"
#include "resources/genetics_analyses.h"
#include "ui/dialogs/ComboExchange.h"

IMPLEMENT_DYNAMIC(CGeneProbabilityAnalysisDlg, CGeneticsAnalysisDlg)

BEGIN_MESSAGE_MAP(CGeneProbabilityAnalysisDlg, CGeneticsAnalysisDlg)
ON_BN_CLICKED(IDC_GP_DISCRETE_RADIO, &CGeneProbabilityAnalysisDlg::OnSubjectChanged)
ON_BN_CLICKED(IDC_GP_POLYGENE_RADIO, &CGeneProbabilityAnalysisDlg::OnSubjectChanged)
END_MESSAGE_MAP()

namespace {

// In the order of the engine's probability kinds, kProbabilityPresent first.
constexpr const char* kAlleleConditions = "Allele Present,Allele Homozygous,Allele Heterozygous";

// Keeps names and labels at matching positions, which ExchangeNamedChoice relies on when it turns
// a position in the shown labels into a stored name.
void FillChoices(const std::vector<CAnalysisChoice>& choices, CStringArray& names, CStringArray& labels)
{
    names.RemoveAll();
    labels.RemoveAll();
    for (const CAnalysisChoice& choice : choices) {
        names.Add(choice.m_strName);
        labels.Add(choice.m_strLabel);
    }
}

// A name chosen from a list: loading finds the stored name (the first entry when it is gone, and a
// disabled list when there is none); saving gives the chosen name when `chosen`, else the empty text.
void ExchangeNamedChoice(CDataExchange* pDX, CWnd& dialog, int comboId, const CStringArray& names,
                         const CStringArray& labels, CString& name, bool chosen)
{
    const int count = int(names.GetSize());
    int index = 0;
    if (!pDX->m_bSaveAndValidate) {
        for (int i = 0; i < count; ++i)
            if (names[i] == name) index = i;
        if (count == 0)
            if (CWnd* combo = dialog.GetDlgItem(comboId)) combo->EnableWindow(FALSE);
    }
    // An empty list gives the bounds 0 and -1; the range test after it then makes saving store the
    // empty text.
    ComboChoicesIndexExchange(0, count - 1, pDX, comboId, index, labels);
    if (pDX->m_bSaveAndValidate) name = chosen && index >= 0 && index < count ? names[index] : CString();
}

} // namespace

CGeneProbabilityAnalysisDlg::CGeneProbabilityAnalysisDlg(CWnd* pParent, CRecordIndex* pIndex, int nRecord,
                                                         int nScopeKind)
    : CGeneticsAnalysisDlg(IDD_GENE_PROBABILITY_ANALYSIS, pParent, pIndex, nRecord, nScopeKind)
{
    // Stops the base from exchanging the assumed-genes check box, so m_bIncludeAssumed keeps its
    // default of FALSE.
    m_bHasAssumedOption = FALSE;
}

void CGeneProbabilityAnalysisDlg::FillLists()
{
    FillChoices(ListPolygeneChoices(*m_pConfig), m_polygeneNames, m_polygeneLabels);
    FillChoices(ListAlleleChoices(*m_pConfig), m_alleleNames, m_alleleLabels);
}

void CGeneProbabilityAnalysisDlg::DoDataExchange(CDataExchange* pDX)
{
    CGeneticsAnalysisDlg::DoDataExchange(pDX);
    if (!pDX->m_bSaveAndValidate) {
        // The cast is unchecked: the control with this id must be a spin button. Its range uses
        // the same limits as the check below, so the arrows and typed numbers agree on 1 to 16.
        if (auto* spin = static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_GP_GENERATIONS_SPIN)))
            spin->SetRange32(kLeastGenerations, kMostGenerations);
    }
    DDX_Text(pDX, IDC_GP_GENERATIONS, m_nGenerations);
    DDV_MinMaxInt(pDX, m_nGenerations, kLeastGenerations, kMostGenerations);
    ComboChoicesExchange(1, 3, pDX, IDC_GP_CONDITION, m_nAlleleCondition, kAlleleConditions);
    // Must precede both named choices, whose last argument compares the subject kind. With the
    // polygene radio checked, saving fills m_strPolygene and empties m_strAllele.
    DDX_Radio(pDX, IDC_GP_DISCRETE_RADIO, m_nSubjectKind);
    DDX_Radio(pDX, IDC_GP_DESCENDING, m_nOrder);
    ExchangeNamedChoice(pDX, *this, IDC_GP_POLYGENE, m_polygeneNames, m_polygeneLabels, m_strPolygene,
                        m_nSubjectKind == kPolygene);
    ExchangeNamedChoice(pDX, *this, IDC_GP_ALLELE, m_alleleNames, m_alleleLabels, m_strAllele,
                        m_nSubjectKind == kDiscreteAllele);
}

void CGeneProbabilityAnalysisDlg::ApplyEnablingRules()
{
    if (IsInitialising()) return;
    const BOOL polygene = IsDlgButtonChecked(IDC_GP_POLYGENE_RADIO) != 0;
    EnableControls({IDC_GP_POLYGENE}, polygene);
    // The condition applies to an allele only, so it is enabled and disabled together with the
    // allele list.
    EnableControls({IDC_GP_CONDITION, IDC_GP_ALLELE}, !polygene);
}

void CGeneProbabilityAnalysisDlg::OnSubjectChanged()
{
    ApplyEnablingRules();
}
