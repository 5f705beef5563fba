#pragma once
// A dialog that edits one frame style with the frame style editor: the page border dialog (665) by
// default; the border pages of the box properties and of the page set-up share its layout.

#include "forms/designer/gui/FrameStyleEditor.h"
#include "ui/dialogs/MyDialog.h"

class CFrameStyleDlg : public CMyDialog
{
public:
    explicit CFrameStyleDlg(const CFrameStyle& style, CWnd* parent = nullptr);

    CFrameStyle m_style;
    CFrameStyleEditor m_editor;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnPaint() override;
};
