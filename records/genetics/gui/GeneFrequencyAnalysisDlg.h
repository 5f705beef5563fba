#pragma once
// Gene Frequency Analysis (dialog 839): the records and sex, and either every discrete gene of one
// category or the genes named, typed or chosen from the configuration's list with "Select...".

#include "records/genetics/gui/GeneticsAnalysisDlg.h"

#include <vector>

class CGeneFrequencyAnalysisDlg : public CGeneticsAnalysisDlg
{
    DECLARE_DYNAMIC(CGeneFrequencyAnalysisDlg)
public:
    enum
    {
        kAllInCategory = 0,
        kSpecificGenes = 1,
    };

    CGeneFrequencyAnalysisDlg(CWnd* pParent, CRecordIndex* pIndex, int nRecord, int nScopeKind);

    // kGeneCategoryAll to kGeneCategoryDisease.
    int m_nCategory = 1;
    CString m_strSpecificGenes;
    // After OK in kSpecificGenes mode, the genes named; empty in category mode.
    std::vector<UINT> m_genes;
    int m_nSelectionMode = kAllInCategory;

    // "Select...": the discrete genes offered in the gene chooser, those typed chosen already.
    void OnSelectGenes();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void ApplyEnablingRules() override;
    void OnModeChanged();

    DECLARE_MESSAGE_MAP()
};
