#pragma once
// CTextFormView: the form view of text forms. It shows the current record through the chosen text form
// in its display window, and copies, saves and prints that text. The forms view makes it by name.

#include "forms/designer/gui/FormViewBase.h"
#include "forms/text/gui/TextFormWnd.h"

#include <functional>

class CTextFormView : public CFormViewBase
{
    DECLARE_DYNCREATE(CTextFormView)
public:
    CTextFormView();

    int GetKind() const override { return kTextKind; }
    // "Text" in the kind pane, then the record's name.
    void UpdateStatusText() override;
    void ShowForm(LPCTSTR name) override;
    void SetRecord(CRegister* reg, CRecordIndex* list, int record) override;

    // Whether the Print, Copy and Save As commands can run: the base's rule and a laid-out text.
    BOOL CanUseText();

    // The context menu at a point of the display window; a negative coordinate (the keyboard) opens
    // it at the centre of the view.
    void ShowContextMenu(int x, int y);

    CTextFormWnd m_wndForm;

protected:
    int OnCreate(LPCREATESTRUCT createStruct) override;
    BOOL PlaceContent(CRect& rc) override;
    void AddContextMenuItems(CMenu& menu, CRecordPopupCommands& commands) override;

    LRESULT OnFormMouse(WPARAM wParam, LPARAM lParam);
    void OnUpdateTextCommand(CCmdUI* cmdUI);
    void OnPrint();
    void OnPrintRecent();
    void OnCopyToClipboard();
    void OnSaveAs();
    DECLARE_MESSAGE_MAP()
};
