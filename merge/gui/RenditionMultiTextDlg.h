#pragma once
// The Text (Multiline) rendition's page: normal, in line bands or in cells with their sizes and gaps,
// word wrap, lines joined with a text, the text drawn when there is no value, and its case conversion.

#include "merge/gui/MergeFieldPartDlg.h"

class CRenditionMultiText;

class CRenditionMultiTextDlg : public CMergeRenditionDlg
{
public:
    explicit CRenditionMultiTextDlg(CRenditionMultiText* pRendition);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // Cell widths for Cells; heights and word wrap for Cells or Lined; the join text while joining.
    void UpdateControls() override;

    CRenditionMultiText* m_pMultiText;
    BOOL m_bNotInitialised = TRUE;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void ExchangeMode(CDataExchange* pDX);
};
