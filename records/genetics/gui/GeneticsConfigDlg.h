#pragma once
// The Genetics Configuration dialog: the loaded configuration's rule sets, a test genotype per sex with
// the phenotype the chosen rule set computes for it as the user types, the predicted offspring of the
// two, and the configuration's upkeep (a standard configuration, its notes, editing "Genetics.Txt",
// reloading, the background population defaults).

#include "records/genetics/engine/Genotype.h"
#include "ui/asks/TextDisplayWnd.h"
#include "ui/controls/gui/MyListBox.h"

class CGeneticsConfigParser;

class CGeneticsConfigDlg : public CTextDisplayWnd
{
public:
    CGeneticsConfigDlg(CObject* pDocument, CWnd* pParentWnd);

    // Without a configuration file a standard one is offered first; 0 without showing the dialog when
    // the user declines. Every opening reads the configuration files again.
    INT_PTR DoModal() override;

    // The rules sections' names, the selection kept by name, then both sides recomputed.
    void RefillRuleSets();
    void RecomputeBoth();
    // One side (0 female, 1 male): its edit's genotype read under the selected rule set into the output.
    void UpdateParent(UINT editId, UINT outputId, int side);
    // The loaded configuration's rules section of the selected name; null when none.
    CGeneticsConfigParser* GetSelectedRuleSet() const;
    // The report of the offspring of the two test genotypes, lines ending in line feeds.
    CString BuildPredictionReport() const;

    void OnCommandButton(UINT nId);
    void OnUpdateCommandButton(CCmdUI* pCmdUI);

    CMyListBox m_ruleSets;
    // While above 0 the list's and the edits' notifications are ignored.
    int m_nSuppress = 0;
    int m_bValid[2] = {0, 0};
    CString m_strGenotype[2];
    CString m_strPhenotype[2];
    CString m_strAssumed[2];
    CGenotype m_genotype[2];

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    CString GetToolTipText(UINT nId, HWND hWnd) override;
    void OnRuleSetChanged();
    void OnFemaleChanged();
    void OnMaleChanged();

    DECLARE_MESSAGE_MAP()

private:
    friend class CGeneticsConfigCommand;
    void Reload();
    void EditConfiguration();
    void ShowNotes();
    // The side's genotype chosen in the Select Genotype window, starting from what its edit holds.
    void SelectGenotype(int side);
    void ChooseStandardConfiguration();
    void PredictMatingResults();
    void EditPopulationDefaults();
};

// The notes window's text: the built-in paragraphs for the configuration file's kind, then the notes.
CString BuildGeneticsNotesText(const CString& notes, int fileKind);
// The notes window over the parent, with the caption that is also the printed title.
void ShowGeneticsNotes(CObject* pDocument, CWnd* pParent, const CString& caption, const CString& text);

// Configure > Genetics runs the dialog over the main window.
void InstallGeneticsConfigDialog();
