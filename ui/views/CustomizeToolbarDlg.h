#pragma once
// The Customize Toolbar dialog. Differs from Windows: there is no common dialog for it here, so ours
// lists the buttons that may be added (a separator always among them) and those on the toolbar, with
// Add, Remove, Move Up, Move Down, Reset and Close, and asks the toolbar the same questions through
// the same notifications (TBN_GETBUTTONINFO, TBN_QUERYINSERT, TBN_RESET, ...).

#include "platform/gui/ListBox.h"
#include "platform/gui/ToolBar.h"
#include "ui/dialogs/MyDialog.h"

class CCustomizableToolBar;

class CCustomizeToolbarDlg : public CMyDialog
{
public:
    CCustomizeToolbarDlg(CCustomizableToolBar& bar, CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;

protected:
    void OnAdd();
    void OnRemove();
    void OnMoveUp();
    void OnMoveDown();
    void OnReset();
    // Closing ends the customisation: separators are tidied.
    void OnCancel() override;

    DECLARE_MESSAGE_MAP()

private:
    void Fill(int nCurrentSel);
    CString ButtonName(int idCommand) const;
    // Asks the toolbar (and through it its owner) one customising question.
    LRESULT Ask(UINT nCode) const;
    // The available button and its name; FALSE past the last one.
    BOOL GetButtonInfo(int nIndex, TBBUTTON& button, CString& name) const;
    CListBox* List(UINT nID);
    void Move(int nBy);

    CCustomizableToolBar& m_bar;
};
