#pragma once
// The Text Style dialog: the face, size in points (4 to 72), flags and colour of a text style, edited
// on a copy.

#include "values/TextStyle.h"
#include "forms/render/gui/windows/StyleFlagsControls.h"
#include "ui/dialogs/MyDialog.h"
#include "ui/styles/gui/FontCombo.h"

class CTextStyleDlg : public CMyDialog
{
    DECLARE_DYNAMIC(CTextStyleDlg)
public:
    static constexpr int kMinSize = 4;
    static constexpr int kMaxSize = 72;

    explicit CTextStyleDlg(CWnd* pParent = nullptr);

    // The working copy; the caller copies it back on OK.
    CTextStyle m_style;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CStyleFlagsControls m_flagControls;
    CFontCombo m_faces;
};

// The dialog over the parent with the caption on a copy of the style; TRUE, the style changed, on OK.
BOOL EditTextStyle(CTextStyle& style, CWnd* parent, LPCTSTR caption);
