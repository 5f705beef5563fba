#pragma once
// The pages of the two kinds that ask for a text: one line, typed or chosen from selector entries
// edited in the entries editor, or several lines with the size of their box.

#include "merge/gui/MergeDataSourceDlg.h"

class CTextFromAskTextSource;
class CTextMultiFromAskSource;

class CTextFromAskTextDlg : public CMergeDataSourceDlg
{
public:
    explicit CTextFromAskTextDlg(CTextFromAskTextSource* pSource);

    BOOL OnInitDialog() override;
    // The options before the numbers, so that "Width:" may be 0 exactly when the options just taken
    // show a drop-down selector list.
    void DoDataExchange(CDataExchange* pDX) override;
    // The list's options only with "Use selector list", the row only for radio buttons.
    void UpdateControls() override;
    // "Entries...": the selector entries edited on a copy, taken on OK.
    void OnEntries();

    CTextFromAskTextSource* m_pAsk;
    BOOL m_bNotInitialised = TRUE;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
};

class CTextMultiFromAskDlg : public CMergeDataSourceDlg
{
public:
    explicit CTextMultiFromAskDlg(CTextMultiFromAskSource* pSource);

    // The spins of "Chars:" and "Lines:" reach 0, which a validated page refuses; "H:" spins to 50.
    void DoDataExchange(CDataExchange* pDX) override;

    CTextMultiFromAskSource* m_pMulti;
};
