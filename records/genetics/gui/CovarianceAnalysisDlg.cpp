/*
 * Collects the options of the two covariance analyses through one shared base dialog. The base
 * fills the polygene lists, moves a trait between its structure and its four controls, and enables
 * the control that goes with the checked radio button; each derived dialog tells it through
 * GetTraits which trait belongs to which controls. FillLists has to run before the first load,
 * because ExchangeTrait turns a stored polygene name into a list position through the arrays it
 * fills. A successful save leaves the parsed expression in a trait of the expression kind and none
 * in the other.
 */
#include "records/genetics/gui/CovarianceAnalysisDlg.h"

#include "records/genetics/engine/AnalysisChoices.h"
#include "platform/base/MessageMap.h"
#include "resources/genetics_analyses.h"
#include "text/TermTable.h"
#include "ui/dialogs/ComboExchange.h"
#include "ui/dialogs/MessageHelpers.h"
#include "ui/exchange/TextExchange.h"

IMPLEMENT_DYNAMIC(CCovarianceAnalysisDlg, CGeneticsAnalysisDlg)
IMPLEMENT_DYNAMIC(CCovarianceRelativesDlg, CCovarianceAnalysisDlg)
IMPLEMENT_DYNAMIC(CCovarianceTraitsDlg, CCovarianceAnalysisDlg)

BEGIN_MESSAGE_MAP(CCovarianceRelativesDlg, CCovarianceAnalysisDlg)
ON_BN_CLICKED(IDC_CV_POLYGENIC_RADIO, &CCovarianceRelativesDlg::OnTraitKindChanged)
ON_BN_CLICKED(IDC_CV_EXPRESSION_RADIO, &CCovarianceRelativesDlg::OnTraitKindChanged)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CCovarianceTraitsDlg, CCovarianceAnalysisDlg)
ON_BN_CLICKED(IDC_CV_POLYGENIC_RADIO_1, &CCovarianceTraitsDlg::OnTraitKindChanged)
ON_BN_CLICKED(IDC_CV_EXPRESSION_RADIO_1, &CCovarianceTraitsDlg::OnTraitKindChanged)
ON_BN_CLICKED(IDC_CV_POLYGENIC_RADIO_2, &CCovarianceTraitsDlg::OnTraitKindChanged)
ON_BN_CLICKED(IDC_CV_EXPRESSION_RADIO_2, &CCovarianceTraitsDlg::OnTraitKindChanged)
END_MESSAGE_MAP()

namespace {

// In the order of the engine's relation kinds, kRelativesChildren first.
constexpr const char* kRelationChoices =
    "~Children~,Full Siblings,All Siblings (Half and Full),~Father~-Side "
    "Siblings,~Mother~-Side Siblings,Half Siblings";
constexpr int kLongestExpression = 32767;

} // namespace

// The two arrays run in parallel: position i holds the name that is stored in one and the text
// shown for it in the other, so they must be emptied and filled together.
void CCovarianceAnalysisDlg::FillLists()
{
    m_polygeneNames.RemoveAll();
    m_polygeneLabels.RemoveAll();
    for (const CAnalysisChoice& polygene : ListPolygeneChoices(*m_pConfig)) {
        m_polygeneNames.Add(polygene.m_strName);
        m_polygeneLabels.Add(polygene.m_strLabel);
    }
}

BOOL CCovarianceAnalysisDlg::OnInitDialog()
{
    const BOOL result = CGeneticsAnalysisDlg::OnInitDialog();
    // The base returns TRUE even when it found no genes section and has already ended the dialog,
    // so the section is tested here and not the result.
    if (!m_pConfig || !m_polygeneNames.IsEmpty()) return result;
    // Without polygenes only an expression can be a trait.
    for (const CTraitPlace& place : GetTraits()) {
        CheckDlgButton(place.controls.expressionRadio, 1);
        CheckDlgButton(place.controls.polygenicRadio, 0);
        EnableControls({place.controls.polygenicRadio}, FALSE);
    }
    // CheckDlgButton sends no click notification, and the base applied the rules before these
    // buttons were changed, so they are applied once more.
    ApplyEnablingRules();
    return result;
}

void CCovarianceAnalysisDlg::ApplyEnablingRules()
{
    if (IsInitialising()) return;
    for (const CTraitPlace& place : GetTraits()) {
        const BOOL polygenic = IsDlgButtonChecked(place.controls.polygenicRadio) != 0;
        EnableControls({place.controls.polygeneCombo}, polygenic);
        EnableControls({place.controls.expressionEdit}, !polygenic);
    }
}

void CCovarianceAnalysisDlg::OnTraitKindChanged()
{
    ApplyEnablingRules();
}

// Loading looks the stored name up and falls back to position 0 when it is not listed; saving
// turns the position back into a name. With names A, B and C and a stored C, the index loads as 2;
// choosing the second entry then saves B.
void CCovarianceAnalysisDlg::ExchangeTrait(CDataExchange* pDX, CCovarianceTrait& trait,
                                           const CTraitControls& controls)
{
    const int count = int(m_polygeneNames.GetSize());
    int index = 0;
    if (!pDX->m_bSaveAndValidate) {
        for (int i = 0; i < count; ++i)
            if (m_polygeneNames[i] == trait.m_strPolygene) index = i;
        if (count == 0) {
            EnableControls({controls.polygeneCombo, controls.polygenicRadio}, FALSE);
            trait.m_nKind = CCovarianceTrait::kExpression;
        }
    }
    ComboChoicesIndexExchange(0, count - 1, pDX, controls.polygeneCombo, index, m_polygeneLabels);
    // On saving this reads the kind just chosen, and everything below depends on it, so it must
    // come before byExpression is worked out.
    DDX_Radio(pDX, controls.polygenicRadio, trait.m_nKind);
    const bool byExpression = trait.m_nKind == CCovarianceTrait::kExpression;
    if (pDX->m_bSaveAndValidate)
        trait.m_strPolygene =
            !byExpression && index >= 0 && index < count ? m_polygeneNames[index] : CString();
    DdxText(pDX, controls.expressionEdit, trait.m_strExpression, byExpression ? 1 : 0, kLongestExpression);
    if (!pDX->m_bSaveAndValidate) return;
    // Reset before the early return, so a trait switched to a polygene does not keep the tree
    // parsed by an earlier save.
    trait.m_pExpression.reset();
    if (!byExpression || !m_pConfig) return;
    // The parser is given the sex restriction, which the base's DoDataExchange has read by now;
    // the derived dialogs must therefore call the base before exchanging their traits.
    const CString error =
        ParseTraitExpression(trait.m_strExpression, *m_pConfig, m_nSexRestriction, trait.m_pExpression);
    if (error.IsEmpty()) return;
    pDX->PrepareEditCtrl(controls.expressionEdit);
    FailWithWarning(pDX, "%s", LPCTSTR(error));
}

CCovarianceRelativesDlg::CCovarianceRelativesDlg(CWnd* pParent, CRecordIndex* pIndex, int nRecord,
                                                 int nScopeKind)
    : CCovarianceAnalysisDlg(IDD_COVARIANCE_RELATIVES, pParent, pIndex, nRecord, nScopeKind)
{
}

// The trait pointers lead to members of this dialog, so the result must not outlive it.
std::vector<CCovarianceAnalysisDlg::CTraitPlace> CCovarianceRelativesDlg::GetTraits()
{
    return {
        {&m_trait, {IDC_CV_POLYGENIC_RADIO, IDC_CV_EXPRESSION_RADIO, IDC_CV_POLYGENE, IDC_CV_EXPRESSION}}};
}

void CCovarianceRelativesDlg::DoDataExchange(CDataExchange* pDX)
{
    CCovarianceAnalysisDlg::DoDataExchange(pDX);
    // Six relations take the positions 0 to 5; the upper bound has to follow the list when a
    // relation is added.
    ComboChoicesExchange(0, 5, pDX, IDC_CV_RELATION, m_nRelation, SubstitutedTerms(kRelationChoices));
    for (const CTraitPlace& place : GetTraits())
        ExchangeTrait(pDX, *place.trait, place.controls);
}

CCovarianceTraitsDlg::CCovarianceTraitsDlg(CWnd* pParent, CRecordIndex* pIndex, int nRecord, int nScopeKind)
    : CCovarianceAnalysisDlg(IDD_COVARIANCE_TRAITS, pParent, pIndex, nRecord, nScopeKind)
{
}

std::vector<CCovarianceAnalysisDlg::CTraitPlace> CCovarianceTraitsDlg::GetTraits()
{
    return {{&m_trait1,
             {IDC_CV_POLYGENIC_RADIO_1, IDC_CV_EXPRESSION_RADIO_1, IDC_CV_POLYGENE_1, IDC_CV_EXPRESSION_1}},
            {&m_trait2,
             {IDC_CV_POLYGENIC_RADIO_2, IDC_CV_EXPRESSION_RADIO_2, IDC_CV_POLYGENE_2, IDC_CV_EXPRESSION_2}}};
}

void CCovarianceTraitsDlg::DoDataExchange(CDataExchange* pDX)
{
    CCovarianceAnalysisDlg::DoDataExchange(pDX);
    for (const CTraitPlace& place : GetTraits())
        ExchangeTrait(pDX, *place.trait, place.controls);
}
