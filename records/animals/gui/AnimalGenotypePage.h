#pragma once
// The full animal sheet's Genotype page (dialog 815): the six genotype fields as free text, the
// phenotype the genetics computes from them while the user types, the breed's default genotypes
// loaded and saved, and the verifications against the breed's fields and against the parents.

#include "records/animals/gui/AnimalGeneralPages.h"

#include <array>

class CAnimalGenotypePage : public CAnimalEntryPage
{
    DECLARE_DYNAMIC(CAnimalGenotypePage)
public:
    // The page's own message: the phenotype display recomputed from the edits.
    static constexpr UINT kRefreshPhenotypeMessage = 0x415;

    explicit CAnimalGenotypePage(CRecord* pRecord);

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    CString GetToolTipText(UINT nId, HWND hWnd) override;

    // The edits' texts into the record, then the display: "Computed phenotype:" and the phenotype, or
    // the reason genetics cannot tell, and the assumed genotype when there is one.
    LRESULT OnRefreshPhenotype(WPARAM wParam, LPARAM lParam);
    // An edit changed: the display follows unless the page itself is writing the edits.
    void OnGenotypeChanged();
    // The six fields set to the breed's defaults (by the animal's sex for a breed whose defaults are
    // per sex); FALSE when nothing changed.
    BOOL SetToBreedDefault();
    // The six fields saved as the breed's defaults; FALSE when nothing was saved.
    BOOL SaveAsBreedDefault();
    void VerifyAgainstBreedFields();
    void VerifyAgainstParents();
    // The genotype chosen in the Select Genotype window that the configuration describes, written into
    // the six fields on OK.
    void SelectGenotype();
    // The Genetics Configuration dialog for the animal's database, over the sheet.
    void ConfigureGenetics();
    // The display's current text.
    CString GetPhenotypeDisplay() const;

    void OnGenotypeCommand(UINT nId);
    void OnUpdateGenotypeCommand(CCmdUI* pCmdUI);

    std::array<CMyEdit, 6> m_edits;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    DECLARE_MESSAGE_MAP()

private:
    // The edits reloaded from the record, not counting as typing.
    void ReloadEdits();
    void PostRefresh();

    // Set while the page itself writes into the edits.
    BOOL m_bWriting = FALSE;
};

// The words above a verification's problems: the fields that did agree, each as the check wrote it, or
// that none did.
CString DescribeConsistentFields(const CStringArray& consistent);

// The check the sheet runs at OK while "VerifyGeneticsDuringAnimalEntry" is on: the animal's gene
// rules, then, when they found no error, its genotype against its sex and parents; any problem is
// shown with the question whether to go on. TRUE to go on.
BOOL ConfirmAnimalGenotype(CRecord& animal, CWnd* parent);
