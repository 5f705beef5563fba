#pragma once
// CFormView: a view whose controls come from a dialog template, as a dialog's do, and whose members
// are exchanged with them (DoDataExchange) the way a dialog's are. The template's own style and size
// are not used: the view is the child window its frame or container asks for.

#include "platform/base/DialogTemplate.h"
#include "platform/gui/Font.h"
#include "platform/gui/View.h"

class CDataExchange;

class CFormView : public CView
{
    DECLARE_DYNAMIC(CFormView)
public:
    explicit CFormView(UINT nIDTemplate);
    explicit CFormView(LPCTSTR lpszTemplateName);

    // Uses a template in memory in place of the resource (tests and tools).
    void SetTemplate(const CDialogTemplate& dlgTemplate);
    // The template: the one given in memory, else the resource. FALSE when there is none or it is
    // malformed.
    BOOL LoadTemplate(CDialogTemplate& dlgTemplate) const;

    // Makes the view (lpParam is the CCreateContext) and its controls in the template's font, in
    // template order, then sends WM_INITDIALOG. FALSE when the template cannot be read or a control
    // cannot be made.
    BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                CWnd* pParentWnd, UINT nID, LPVOID lpParam = nullptr) override;

    // As CDialog::UpdateData.
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

    // Loads the controls (UpdateData(FALSE)), then the view's own first update.
    void OnInitialUpdate() override;
    // Tab, the arrows and Enter move between the controls as in a dialog.
    BOOL PreTranslateMessage(MSG* pMsg) override;

    LPCTSTR m_lpszTemplateName = nullptr;

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    // Builds the controls of the template into the view's window.
    BOOL CreateControls(const CDialogTemplate& dlgTemplate);

    CFont m_font;

private:
    BOOL m_bIndirect = FALSE;
    CDialogTemplate m_indirectTemplate;
};
