#pragma once
// The properties dialog of a text form (dialog 636): its printed title, its text in the fixed-width
// font, with the larger Edit Text window a double-click away, and its line length. It works on its own
// copy of the form.

#include "forms/text/TextForm.h"
#include "ui/config/gui/NamedItemWindows.h"
#include "ui/controls/gui/MyEdit.h"

class CTextFormPropertiesDlg : public CConfigItemDlg
{
public:
    // The most text the body takes.
    static constexpr int kMaxTextLength = 4194304;

    explicit CTextFormPropertiesDlg(CWnd* pParent = nullptr);

    CTextForm m_form;
    CMyEdit m_textBox;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};

// Runs the dialog on `working` under the caption; TRUE when the user pressed OK.
BOOL EditTextFormProperties(CTextForm& working, CWnd* parent, LPCTSTR caption);
// Makes it the properties editor of text forms.
void InstallTextFormPropertiesDialog();
