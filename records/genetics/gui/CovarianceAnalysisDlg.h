#pragma once
// The covariance analyses' dialogs: Covariance Between Relatives (834), one trait compared between each
// chosen animal and its relatives of one kind, and Covariance Between Traits (835), two traits compared
// within each animal. A trait is one polygene, or whether a typed genetic expression holds; a
// configuration without polygenes offers the expression only.

#include "records/genetics/gui/GeneticsAnalysisDlg.h"
#include "text/ExprNode.h"

#include <memory>
#include <vector>

// One trait's answers: the polygene (empty when the expression is used) or the expression, read when
// the dialog is saved and owned by the dialog.
struct CCovarianceTrait
{
    enum
    {
        kPolygenic = 0,
        kExpression = 1,
    };
    CString m_strPolygene;
    std::unique_ptr<CExprNode> m_pExpression;
    CString m_strExpression;
    int m_nKind = kPolygenic;
};

class CCovarianceAnalysisDlg : public CGeneticsAnalysisDlg
{
    DECLARE_DYNAMIC(CCovarianceAnalysisDlg)
public:
    using CGeneticsAnalysisDlg::CGeneticsAnalysisDlg;

    BOOL OnInitDialog() override;

    CStringArray m_polygeneNames;
    CStringArray m_polygeneLabels;

protected:
    // The controls of one trait.
    struct CTraitControls
    {
        int polygenicRadio;
        int expressionRadio;
        int polygeneCombo;
        int expressionEdit;
    };
    struct CTraitPlace
    {
        CCovarianceTrait* trait;
        CTraitControls controls;
    };
    virtual std::vector<CTraitPlace> GetTraits() = 0;

    void FillLists() override;
    void ApplyEnablingRules() override;
    void ExchangeTrait(CDataExchange* pDX, CCovarianceTrait& trait, const CTraitControls& controls);
    void OnTraitKindChanged();
};

class CCovarianceRelativesDlg : public CCovarianceAnalysisDlg
{
    DECLARE_DYNAMIC(CCovarianceRelativesDlg)
public:
    CCovarianceRelativesDlg(CWnd* pParent, CRecordIndex* pIndex, int nRecord, int nScopeKind);

    // kRelativesChildren to kRelativesHalfSiblings.
    int m_nRelation = 0;
    CCovarianceTrait m_trait;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    std::vector<CTraitPlace> GetTraits() override;

    DECLARE_MESSAGE_MAP()
};

class CCovarianceTraitsDlg : public CCovarianceAnalysisDlg
{
    DECLARE_DYNAMIC(CCovarianceTraitsDlg)
public:
    CCovarianceTraitsDlg(CWnd* pParent, CRecordIndex* pIndex, int nRecord, int nScopeKind);

    CCovarianceTrait m_trait1;
    CCovarianceTrait m_trait2;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    std::vector<CTraitPlace> GetTraits() override;

    DECLARE_MESSAGE_MAP()
};
