#pragma once
// The Select Genotype window: the genotype built by choosing in the controls that the genetics
// configuration's description puts together (GenotypeSelection.h), one page as a dialog or several as
// a sheet, with the specified genotype, the assumed alleles and the computed phenotype kept up to date.
// A caller fills a CSelectGenotypeRequest and runs it.

#include "records/genetics/engine/Genotype.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"
#include "ui/entry/GenericEntryDlg.h"

#include <vector>

class CEntryLayout;
class CGeneticsConfigParser;
class CGenotypeElement;
class CRecord;
class CWnd;

class CSelectGenotypeRequest
{
public:
    explicit CSelectGenotypeRequest(CWnd* pParent);
    // Shows the window; 1 when the user pressed OK (the genotype then holds the choice), else 0 with the
    // genotype unchanged. A description without an element for the sex shows why instead, and gives 0.
    int Run();
    // Readies the request for a record's genotype from the loaded configuration: the first section used
    // for the record, its genes section, and the starting text read for m_nSex. The warning to show
    // when it cannot start (no section for the record, a starting text that does not read); empty when
    // ready.
    CString PrepareForRecord(CRecord& record, const CString& start);
    // The chosen genotype into the record's genotype fields, each gene's alleles into its category's.
    void StoreInRecord(CRecord& record) const;
    // Whether a genetics configuration is loaded, which every request needs.
    static BOOL IsAvailable();

    // 0 female, 1 male, 2 either sex.
    int m_nSex = 0;
    const CGeneticsConfigParser* m_pRulesSection = nullptr;
    const CGeneticsConfigParser* m_pGenesSection = nullptr;
    CGenotype m_genotype;
    CString m_strCaption;
    CWnd* m_pParent;
};

// The pages the description gives the sex: one per tab that some applicable element follows, the
// elements before the first tab on a page of their own.
int CountSelectGenotypePages(const CGeneticsConfigParser& rules, int sex);

// The elements of one window or page with the fields they added, and the genotype they build.
class CGenotypeSelectionModel
{
public:
    CGenotype* m_pWorking = nullptr;
    CGenotype* m_pRemainder = nullptr;
    const CGeneticsConfigParser* m_pRules = nullptr;
    const CGeneticsConfigParser* m_pGenes = nullptr;
    int m_nSex = 0;
    std::vector<int> m_fieldIndexes;
    std::vector<CGenotypeElement*> m_elements;
    int m_nSpecifiedField = -1;
    int m_nPhenotypeField = -1;
    int m_nAssumedField = -1;
    std::vector<UINT> m_coveredGenes;

    void RegisterElement(CEntryLayout& layout, CGenotypeElement& element, const CString& group);
    // Adds the displays the description left out and takes the window's genes out of the remainder.
    void FinishFields(CEntryLayout& layout);
    // The working genotype from the choosers' controls.
    void BuildGenotype(const CEntryLayout& layout);
    void UpdateDisplays(CEntryLayout& layout) const;
    void OnFieldChanged(CWnd* pWindow, CEntryLayout& layout, int nField);
    void RemoveCoveredGenes(CGenotype& genotype) const;
    void KeepCoveredGenes(CGenotype& genotype) const;

private:
    void ShowGenotype(CEntryLayout& layout) const;
};

class CSelectGenotypeDlg : public CGenericEntryDlg
{
public:
    explicit CSelectGenotypeDlg(CWnd* pParentWnd);

    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;
    void OnFieldChanged(int nField) override;

    CGenotypeSelectionModel m_model;
    CGenotype m_working;
    CGenotype m_snapshot;
};

class CSelectGenotypePage : public CGenericEntryPage
{
public:
    using CGenericEntryPage::CGenericEntryPage;

    BOOL OnSetActive() override;
    void OnFieldChanged(int nField) override;

    CGenotypeSelectionModel m_model;
};

class CSelectGenotypeSheet : public CGenericEntrySheet
{
public:
    CSelectGenotypeSheet(LPCTSTR pszCaption, CWnd* pParentWnd);

    INT_PTR DoModal() override;

    const CGeneticsConfigParser* m_pRules = nullptr;
    const CGeneticsConfigParser* m_pGenes = nullptr;
    int m_nSex = 0;
    CGenotype m_working;
    CGenotype m_snapshot;

protected:
    CGenericEntryPage* CreatePage(UINT nTemplateId, UINT nCaptionId) override;

private:
    CSelectGenotypePage* StartPage(const CString& title);
};
