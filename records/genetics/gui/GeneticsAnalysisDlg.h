#pragma once
// CGeneticsAnalysisDlg: the base of the genetics analysis dialogs. It finds the genes section that
// applies to the record the user started from (for a mating or trial mating, its father's), asks which
// records take part and whether one sex only, and offers "Include assumed genes?". Without a
// configuration for the record the dialog warns and ends at once with kNoGeneRules.

#include "ui/entry/DatabaseDialog.h"

class CGeneticsConfigParser;

class CGeneticsAnalysisDlg : public CDatabaseDialog
{
    DECLARE_DYNAMIC(CGeneticsAnalysisDlg)
public:
    static constexpr INT_PTR kNoGeneRules = 3;
    // The sex restriction's values, in the order of the radio buttons; the engine's sex filters.
    enum
    {
        kFemalesOnly = 0,
        kMalesOnly = 1,
        kBothSexes = 2,
    };

    CGeneticsAnalysisDlg(UINT nIDTemplate, CWnd* pParent, CRecordIndex* pIndex, int nRecord, int nScopeKind);

    BOOL OnInitDialog() override;

    int m_nSexRestriction = kBothSexes;
    BOOL m_bIncludeAssumed = FALSE;
    // The genes section the analysis runs under; null until found.
    const CGeneticsConfigParser* m_pConfig = nullptr;
    CString m_strRecordTitle;
    // The dialog offers the assumed-genes check box (it is not exchanged otherwise).
    BOOL m_bHasAssumedOption = TRUE;
    // Matings and trial matings set FALSE: their sex group shows disabled.
    BOOL m_bSexRestrictionEnabled = TRUE;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // Whether a genes section is kept; looked up once.
    BOOL GetGeneRules();
    // The lists of names the dialog offers, filled once the section is known.
    virtual void FillLists() {}
    // Enables the controls that follow the dialog's radio buttons; nothing while the dialog starts.
    virtual void ApplyEnablingRules() {}
    BOOL IsInitialising() const { return m_nBusy > 0; }
    void EnableControls(std::initializer_list<int> ids, BOOL enable);

private:
    int m_nRecord;
    int m_nBusy = 0;
};
