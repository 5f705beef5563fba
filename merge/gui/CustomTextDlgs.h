#pragma once
// The pages of the two Custom-Text kinds: the text in one line or in several, its leading blanks kept,
// with the alternate records of every record type to expand it for.

#include "merge/gui/MergeDataSourceDlg.h"

class CTextFromCustomSource;

class CTextFromCustomDlg : public CMergeDataSourceDlg
{
public:
    // The one-line page (512) or the page of several lines (518).
    CTextFromCustomDlg(CTextFromCustomSource* pSource, UINT nIDTemplate);

    void DoDataExchange(CDataExchange* pDX) override;

    CTextFromCustomSource* m_pCustom;

private:
    const int m_nTextId;
};
