#pragma once
// The properties of one title highlight style (dialog 877): its attributes as check boxes in two
// columns and its colour in a colour edit with its palette button, "Default" standing for no colour.

#include "store/namedlists/TitleHighlightStyle.h"
#include "ui/config/gui/NamedItemWindows.h"
#include "ui/styles/gui/ColourEditButton.h"

class CTitleHighlightStyleDlg : public CNamedItemDlg
{
    DECLARE_DYNAMIC(CTitleHighlightStyleDlg)
public:
    explicit CTitleHighlightStyleDlg(CWnd* pParent = nullptr);

    // The working copy; the caller copies it back on OK.
    CTitleHighlightStyle m_style;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CColourEditButton m_colourButton;
};

// Lets title highlight styles open this dialog as their properties window.
void InstallTitleHighlightStyleEditor();
