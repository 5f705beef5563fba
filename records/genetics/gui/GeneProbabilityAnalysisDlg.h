#pragma once
// Gene Probability Analysis (dialog 840): the records and sex, the estimate they are ranked by (an
// allele present, homozygous or heterozygous, or a polygene's expected value), how many generations of
// ancestors it is worked out from, and the order of the ranking.

#include "records/genetics/gui/GeneticsAnalysisDlg.h"

class CGeneProbabilityAnalysisDlg : public CGeneticsAnalysisDlg
{
    DECLARE_DYNAMIC(CGeneProbabilityAnalysisDlg)
public:
    enum
    {
        kDiscreteAllele = 0,
        kPolygene = 1,
    };
    static constexpr int kLeastGenerations = 1;
    static constexpr int kMostGenerations = 16;

    CGeneProbabilityAnalysisDlg(CWnd* pParent, CRecordIndex* pIndex, int nRecord, int nScopeKind);

    // kProbabilityPresent, kProbabilityHomozygous or kProbabilityHeterozygous.
    int m_nAlleleCondition = 1;
    int m_nSubjectKind = kDiscreteAllele;
    // After OK exactly one of the two is set (when its list was not empty).
    CString m_strPolygene;
    CString m_strAllele;
    int m_nGenerations = 3;
    // 0 descending, 1 ascending.
    int m_nOrder = 0;

    CStringArray m_polygeneNames;
    CStringArray m_polygeneLabels;
    CStringArray m_alleleNames;
    CStringArray m_alleleLabels;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void FillLists() override;
    void ApplyEnablingRules() override;
    void OnSubjectChanged();

    DECLARE_MESSAGE_MAP()
};
