#pragma once
// CDialog: a window built from a dialog template, modal (DoModal runs a nested message loop until
// EndDialog) or modeless (Create). The template's font sets the dialog units; its controls are created
// in template order, which is their z-order and tab order. The dialog handles the keyboard as a
// dialog box does: Tab and Shift+Tab move through the WS_TABSTOP controls, the arrow keys within a
// WS_GROUP group, Enter presses the default button and Esc cancels.

#include "platform/base/DialogTemplate.h"
#include "platform/gui/DialogStyles.h"
#include "platform/gui/Font.h"
#include "platform/gui/Wnd.h"

class CDataExchange;
class CIdleLoop;

// Help is enabled when the main window or the application has a handler for ID_HELP.
BOOL AfxHelpEnabled();

class CDialog : public CWnd
{
    DECLARE_DYNAMIC(CDialog)
public:
    CDialog();
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    explicit CDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    // --- Modeless ---
    // FALSE when the template cannot be found or read, a control cannot be made, or OnInitDialog
    // destroyed the window. The dialog shows when its template has WS_VISIBLE.
    virtual BOOL Create(LPCTSTR lpszTemplateName, CWnd* pParentWnd = nullptr);
    virtual BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    // From a template in memory, in either layout, of dwSize bytes; or from its description.
    virtual BOOL CreateIndirect(LPCVOID lpDialogTemplate, DWORD dwSize, CWnd* pParentWnd = nullptr);
    BOOL CreateIndirect(const CDialogTemplate& dlgTemplate, CWnd* pParentWnd = nullptr);

    // --- Modal ---
    // Makes DoModal use a template in memory instead of a resource. FALSE when it cannot be read.
    BOOL InitModalIndirect(LPCVOID lpDialogTemplate, DWORD dwSize, CWnd* pParentWnd = nullptr);
    BOOL InitModalIndirect(const CDialogTemplate& dlgTemplate, CWnd* pParentWnd = nullptr);
    // Shows the dialog and runs a message loop until EndDialog; returns EndDialog's result, or -1 when
    // the dialog could not be made or the program is quitting. The owner (the parent's top-level window,
    // else the main window) takes no input meanwhile.
    virtual INT_PTR DoModal();
    // Ends a modal dialog with nResult (DoModal returns once the current handler returns); hides a
    // modeless one, which its owner still destroys.
    void EndDialog(int nResult);

    // The resources the template is looked up in; the program's own unless set (tests and developer
    // tools load dialogs from resource blobs of their own).
    void SetTemplateModule(HINSTANCE hInstance) { m_hTemplateModule = hInstance; }
    HINSTANCE GetTemplateModule() const;
    // Reads the dialog's template: the one given in memory, else the resource. FALSE when there is none
    // or it is malformed.
    BOOL LoadTemplate(CDialogTemplate& dlgTemplate) const;

    // --- Data exchange ---
    // Runs DoDataExchange: TRUE saves the controls into the members (validating), FALSE loads the
    // controls. Control notifications to the dialog are held back meanwhile. FALSE when it failed; the
    // user has been told.
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

    // --- Layout ---
    // Dialog units to pixels: x * base x / 4 and y * base y / 8, rounded, with the base units of the
    // dialog's font (the default dialog font before the window exists).
    void MapDialogRect(LPRECT lpRect) const;
    CSize GetBaseUnits() const { return m_baseUnits; }

    // --- Default button and focus ---
    // MAKELONG(id, DC_HASDEFID): a template's first DEFPUSHBUTTON, else IDOK, until SetDefID.
    DWORD GetDefID() const;
    // Makes nID the default (Enter) command; its push button is drawn as the default one.
    void SetDefID(UINT nID);
    void NextDlgCtrl() const;
    void PrevDlgCtrl() const;
    // Gives the control the focus, selecting the text of an edit box.
    void GotoDlgCtrl(CWnd* pWndCtrl);
    // The dialog's keyboard handling for a message of itself or a control inside it; TRUE when it took
    // the message (Tab, arrows between controls, Enter, Esc).
    BOOL IsDialogMessage(LPMSG lpMsg);

    // The framework's initialisation: texts holding term placeholders ("~Animal~") in the caption and
    // the direct children are substituted, the controls are loaded (UpdateData(FALSE)), and the ID_HELP
    // button is shown only when help is enabled (the buttons of its row or column close up when it is
    // hidden). TRUE gives the focus to the first tab stop. When the
    // loading fails the dialog ends with -1 and FALSE is returned.
    virtual BOOL OnInitDialog();

    BOOL PreTranslateMessage(MSG* pMsg) override;
    // Commands the dialog has no handler for go on to the application.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    // The help id: the template's number when it has one.
    UINT m_nIDHelp = 0;
    // The template resource: a name, or a number through MAKEINTRESOURCE; null for a template in memory.
    LPCTSTR m_lpszTemplateName = nullptr;
    CWnd* m_pParentWnd = nullptr;

protected:
    // A dialog is made from its template: the window's general Create would make none.
    using CWnd::Create;

    // IDOK: UpdateData(TRUE), and EndDialog(IDOK) when it succeeded. IDCANCEL (and Esc, and closing
    // the window): EndDialog(IDCANCEL).
    virtual void OnOK();
    virtual void OnCancel();
    virtual void DoDataExchange(CDataExchange* pDX);

    // Builds the window and its controls from a template and initialises it (WM_INITDIALOG). The window
    // stays hidden when bShow is FALSE, else shows as the template says.
    BOOL CreateDlgIndirect(const CDialogTemplate& dlgTemplate, CWnd* pParentWnd, BOOL bShow = TRUE);

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnNcDestroy() override;
    QWidget* CreateQWidget(const CREATESTRUCT& cs, QWidget* parentWidget) override;

    // Sets m_lpszTemplateName, keeping a copy of a name.
    void SetTemplateName(LPCTSTR lpszTemplateName);

    DECLARE_MESSAGE_MAP()

private:
    void SetDefaultButton(UINT nID);

    CString m_strTemplateName;
    HINSTANCE m_hTemplateModule = nullptr;
    BOOL m_bIndirect = FALSE;
    CDialogTemplate m_indirectTemplate;
    CFont m_font;
    CSize m_baseUnits;
    UINT m_nDefID = 0;
    int m_nLockoutNotify = 0;

    // The modal run: its loop while it runs, and the result.
    BOOL m_bModal = FALSE;
    BOOL m_bContinueModal = FALSE;
    CIdleLoop* m_pModalLoop = nullptr;
    int m_nModalResult = -1;
};

// A dialog's keyboard handling for a window that is no CDialog but holds controls the same way.
BOOL IsDialogMessage(HWND hDlg, LPMSG lpMsg);

// The enabled, visible WS_TABSTOP control after (bPrevious: before) pCurrent in the tab order of
// pHost, wrapping around; the first (last) one when pCurrent is null or none of pHost's. The controls
// of child dialogs with DS_CONTROL and of windows with WS_EX_CONTROLPARENT (property pages) count as
// pHost's own, in their place. A radio button stands for its group's checked one. Null when there is no
// tab stop.
CWnd* GetNextDialogTabStop(CWnd* pHost, CWnd* pCurrent, BOOL bPrevious);

// What a label's mnemonic does (a static's or a group box's "&x"): the focus moves to the next tab stop
// after the label in the tab order of the dialog around it, as when tabbing onto it.
void GotoControlAfterLabel(CWnd* pLabel);
