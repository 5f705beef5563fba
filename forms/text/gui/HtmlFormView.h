#pragma once
// CHtmlFormView: the form view of HTML forms. It shows the HTML text the chosen HTML form produces for
// the current record in its display window; from there the text is copied, saved, or opened in the
// desktop's browser. The forms view makes it by name.

#include "forms/designer/gui/FormViewBase.h"
#include "forms/text/gui/HtmlFormDisplayWnd.h"

class CHtmlFormView : public CFormViewBase
{
    DECLARE_DYNCREATE(CHtmlFormView)
public:
    CHtmlFormView();

    int GetKind() const override { return kHtmlKind; }
    // "HTML" in the kind pane, then the record's name.
    void UpdateStatusText() override;
    void ShowForm(LPCTSTR name) override;
    void SetRecord(CRegister* reg, CRecordIndex* list, int record) override;

    // Whether Copy, Save As and HTML Preview can run: the base's rule and a laid-out text.
    BOOL CanUseText();

    CHtmlFormDisplayWnd m_wndForm;

protected:
    int OnCreate(LPCREATESTRUCT createStruct) override;
    BOOL PlaceContent(CRect& rc) override;
    void AddContextMenuItems(CMenu& menu, CRecordPopupCommands& commands) override;

    LRESULT OnFormMouse(WPARAM wParam, LPARAM lParam);
    void OnUpdateTextCommand(CCmdUI* cmdUI);
    void OnCopyToClipboard();
    void OnSaveAs();
    void OnPreview();
    DECLARE_MESSAGE_MAP()
};
