/*
 * Gives the genetics analysis dialogs their common start and their common answers. The start finds
 * the genes section, lets the derived dialog fill its lists, loads the controls and last applies
 * the enabling rules; a busy count keeps those rules from running early. Derived dialogs hook in
 * through FillLists and ApplyEnablingRules, and may use m_pConfig in FillLists without a test.
 */
#include "records/genetics/gui/GeneticsAnalysisDlg.h"

#include "records/genetics/engine/AnalysisChoices.h"
#include "records/genetics/engine/LoadedGenetics.h"
#include "resources/genetics_analyses.h"
#include "store/registers/Register.h"
#include "store/schema/RecordSchema.h"
#include "text/TermTable.h"
#include "ui/dialogs/MessageHelpers.h"

IMPLEMENT_DYNAMIC(CGeneticsAnalysisDlg, CDatabaseDialog)

CGeneticsAnalysisDlg::CGeneticsAnalysisDlg(UINT nIDTemplate, CWnd* pParent, CRecordIndex* pIndex, int nRecord,
                                           int nScopeKind)
    : CDatabaseDialog(nIDTemplate, pParent, pIndex, nRecord, nScopeKind), m_nRecord(nRecord)
{
}

BOOL CGeneticsAnalysisDlg::GetGeneRules()
{
    if (m_pConfig) return TRUE;
    if (!m_pRegister) return FALSE;
    // Fetched before the section is looked up, so the warning can name the record when no section
    // is found.
    m_strRecordTitle = m_pRegister->GetRecordName(m_nRecord);
    const CUserGenetics* config = GetGeneticsConfiguration();
    if (config) m_pConfig = FindAnalysisGenesSection(*config, *m_pRegister, m_nRecord);
    return m_pConfig != nullptr;
}

void CGeneticsAnalysisDlg::EnableControls(std::initializer_list<int> ids, BOOL enable)
{
    // Ids that the dialog template lacks are skipped, so a list may name controls that not every
    // derived dialog has.
    for (int id : ids)
        if (CWnd* control = GetDlgItem(id)) control->EnableWindow(enable);
}

BOOL CGeneticsAnalysisDlg::OnInitDialog()
{
    ++m_nBusy;
    if (!GetGeneRules()) {
        --m_nBusy;
        ShowWarningMsg(nullptr, 0, "%s", LPCTSTR(FormatNoGeneRulesMessage(m_strRecordTitle)));
        // This result differs from IDOK, so a caller that tests for IDOK treats the dialog as not
        // accepted.
        EndDialog(int(kNoGeneRules));
        return TRUE;
    }
    // Must come before the base's start, which loads the combo boxes from these lists.
    FillLists();
    if (m_pRegister && m_pRegister->GetSchema() && GetDlgItem(IDC_GA_WHICH_RECORDS)) {
        // The prompt is the program's own text; the noun is the user's, put in after reading it.
        CString prompt;
        GetDlgItemText(IDC_GA_WHICH_RECORDS, prompt);
        prompt.Replace("%s", SubstitutedTerms(m_pRegister->GetSchema()->m_strPluralName));
        SetDlgItemText(IDC_GA_WHICH_RECORDS, prompt);
    }
    const BOOL result = CDatabaseDialog::OnInitDialog();
    EnableControls({IDC_GA_SEX_LABEL, IDC_GA_SEX_FEMALE, IDC_GA_SEX_MALE, IDC_GA_SEX_BOTH},
                   m_bSexRestrictionEnabled);
    // The count has to drop first: ApplyEnablingRules in the derived dialogs returns at once while
    // it is above zero.
    --m_nBusy;
    ApplyEnablingRules();
    return result;
}

void CGeneticsAnalysisDlg::DoDataExchange(CDataExchange* pDX)
{
    CDatabaseDialog::DoDataExchange(pDX);
    DDX_Radio(pDX, IDC_GA_SEX_FEMALE, m_nSexRestriction);
    if (m_bHasAssumedOption) DDX_Check(pDX, IDC_GA_ASSUMED, m_bIncludeAssumed);
}
