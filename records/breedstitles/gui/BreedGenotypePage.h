#pragma once
// The breed sheet's Genotype page: the breed's typical genotype in six categories, either one common
// genotype (left column) or one per sex (male left, female right), and the Genetics Configuration
// dialog.

#include "ui/controls/gui/MyEdit.h"
#include "ui/entry/RecordEntrySheet.h"

#include <array>

class CGenotypePage : public CRecordEntryPage
{
public:
    explicit CGenotypePage(CRecord* pRecord);

    BOOL OnInitDialog() override;

    // The groups' captions by the mode, the right column enabled only per sex (and emptied when not).
    void UpdateLabels();
    // A click on either mode: switching to per sex starts the female column as a copy of the left one.
    void OnGenotypeModeChanged();
    // The Genetics Configuration dialog for the breeds database, over the sheet.
    void ConfigureGenetics();
    // The genotype chosen in the Select Genotype window: the female one (right column, per sex only)
    // or the male or common one (left column), written to the record and shown again.
    void SelectGenotype(BOOL female);
    BOOL IsSexSpecific() const;

    void OnCommandButton(UINT nId);
    void OnUpdateCommandButton(CCmdUI* pCmdUI);

    // The six left edits, then the six right ones, row by row.
    std::array<CMyEdit, 12> m_edits;
    // While above 0 the mode's clicks are the page's own.
    int m_nSuppress = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    DECLARE_MESSAGE_MAP()
};
