#pragma once
// Tag Ancestors (dialog 874) and Tag Descendants (dialog 875): which animals, matings or trial matings,
// how many generations and which of the located animals; OK ("Tag...") runs the tagging in the animal
// register and reports the counts.

#include "ui/entry/DatabaseDialog.h"

class CTagRelativesDlg : public CDatabaseDialog
{
    DECLARE_DYNAMIC(CTagRelativesDlg)
public:
    // `ancestors` 1 with dialog 874, 0 with dialog 875.
    CTagRelativesDlg(BOOL ancestors, UINT nIDTemplate, CWnd* pParent, CRecordIndex* pIndex, int nRecord,
                     int nScopeKind);

    BOOL OnInitDialog() override;

    int m_nGenerations = 8;
    BOOL m_bAncestors;
    // ERelativesToTag.
    int m_nWhichToTag = 0;
    BOOL m_bCommonAncestorsOnly = FALSE;

    static constexpr int kLeastGenerations = 1;
    static constexpr int kMostGenerations = 100;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // Tags and ends the dialog; it stays open when the run is refused or ends in an ancestor error.
    void OnOK() override;

private:
    // The chosen records in ascending record number.
    std::vector<int> CollectChosenRecords();
};

// Opens the dialog on the record list's active index with the current record as the first choice.
void OpenTagRelativesDlg(BOOL ancestors, CRecordIndex& activeIndex, int r, CWnd* pParent);
