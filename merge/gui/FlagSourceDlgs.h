#pragma once
// The pages of the four flag kinds: the asked flag's default, labels and check box or radio buttons;
// a flag field (the common controls alone); the word lists of a text field and of a custom text.

#include "merge/gui/MergeDataSourceDlg.h"

class CBoolFromAskSource;
class CBoolFromBoolFieldSource;
class CBoolFromCustomSource;
class CBoolFromTextFieldSource;

class CBoolFromAskDlg : public CMergeDataSourceDlg
{
public:
    explicit CBoolFromAskDlg(CBoolFromAskSource* pSource);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // "Not Given" only while the answer is not required; the labels of the choices and the row only
    // for radio buttons.
    void UpdateControls() override;

    CBoolFromAskSource* m_pAsk;
    BOOL m_bNotInitialised = TRUE;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
};

class CBoolFromBoolFieldDlg : public CMergeDataSourceDlg
{
public:
    explicit CBoolFromBoolFieldDlg(CBoolFromBoolFieldSource* pSource);
};

class CBoolFromTextFieldDlg : public CMergeDataSourceDlg
{
public:
    explicit CBoolFromTextFieldDlg(CBoolFromTextFieldSource* pSource);

    // Both word lists need a word while the page validates.
    void DoDataExchange(CDataExchange* pDX) override;

    CBoolFromTextFieldSource* m_pText;
};

class CBoolFromCustomDlg : public CMergeDataSourceDlg
{
public:
    explicit CBoolFromCustomDlg(CBoolFromCustomSource* pSource);

    // The dialog holds the format element's controls, which a custom text has no use for.
    BOOL OnInitDialog() override;

    // Either word list may be empty, not both.
    void DoDataExchange(CDataExchange* pDX) override;

    CBoolFromCustomSource* m_pCustom;
};
