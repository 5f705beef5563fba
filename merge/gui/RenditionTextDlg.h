#pragma once
// The Text rendition's page: normal or in character cells of a size and gap, the text drawn when there
// is no value, and its case conversion.

#include "merge/gui/MergeFieldPartDlg.h"

class CRenditionText;

class CRenditionTextDlg : public CMergeRenditionDlg
{
public:
    explicit CRenditionTextDlg(CRenditionText* pRendition);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // The cell size and gap only for character cells.
    void UpdateControls() override;

    CRenditionText* m_pText;
    BOOL m_bNotInitialised = TRUE;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
};
