/*
 * Turns a dialog template into a child window full of controls. Create reads the template before
 * it makes the window, so an unreadable one leaves no window to undo; CreateControls then sets the
 * font, makes the items and sends the message that announces them. Later, UpdateData wraps
 * DoDataExchange in an exchange object that carries the direction, and OnInitialUpdate uses it for
 * the first load.
 */
#include "platform/gui/FormView.h"

#include "platform/base/Exception.h"
#include "platform/base/Resource.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/DialogItem.h"
#include "platform/gui/DialogUnits.h"

IMPLEMENT_DYNAMIC(CFormView, CView)

CFormView::CFormView(UINT nIDTemplate) : m_lpszTemplateName(MAKEINTRESOURCE(nIDTemplate)) {}

// Keeps the pointer, not the text: a name string must stay valid until LoadTemplate has used it.
CFormView::CFormView(LPCTSTR lpszTemplateName) : m_lpszTemplateName(lpszTemplateName) {}

void CFormView::SetTemplate(const CDialogTemplate& dlgTemplate)
{
    m_indirectTemplate = dlgTemplate;
    m_bIndirect = TRUE;
}

BOOL CFormView::LoadTemplate(CDialogTemplate& dlgTemplate) const
{
    if (m_bIndirect) {
        dlgTemplate = m_indirectTemplate;
        return TRUE;
    }
    if (!m_lpszTemplateName) return FALSE;
    const HINSTANCE module = AfxGetResourceHandle();
    const HRSRC resource = FindResource(module, m_lpszTemplateName, RT_DIALOG);
    const LPCVOID data = resource ? LockResource(LoadResource(module, resource)) : nullptr;
    return data && dlgTemplate.Read(data, SizeofResource(module, resource));
}

BOOL CFormView::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                       CWnd* pParentWnd, UINT nID, LPVOID lpParam)
{
    CDialogTemplate dlgTemplate;
    if (!LoadTemplate(dlgTemplate)) {
        // A failed creation ends the object's life as a failed window does.
        PostNcDestroy();
        return FALSE;
    }
    if (!CView::Create(lpszClassName, lpszWindowName, dwStyle, rect, pParentWnd, nID, lpParam)) return FALSE;
    if (!CreateControls(dlgTemplate)) {
        DestroyWindow();
        return FALSE;
    }
    return TRUE;
}

BOOL CFormView::CreateControls(const CDialogTemplate& dlgTemplate)
{
    const LOGFONT logFont = GetDialogTemplateLogFont(dlgTemplate);
    if (!m_font.CreateFontIndirect(&logFont)) return FALSE;
    // Set before the items are mapped, because dialog units are measured in the size of the dialog
    // font.
    SetFont(&m_font, FALSE);
    for (const CDialogTemplateItem& item : dlgTemplate.m_items) {
        // The template gives position and size, the rectangle needs edges: x 10 with width 50
        // becomes left 10, right 60, still in dialog units.
        CRect itemRect(item.m_x, item.m_y, item.m_x + item.m_cx, item.m_y + item.m_cy);
        MapDialogUnits(this, itemRect);
        if (!CreateDialogItem(item, this, itemRect, &m_font)) return FALSE;
    }
    SendMessage(WM_INITDIALOG);
    return ::IsWindow(m_hWnd);
}

BOOL CFormView::UpdateData(BOOL bSaveAndValidate)
{
    CDataExchange exchange(this, bSaveAndValidate);
    return RunDataExchange(exchange, [this](CDataExchange* pDX) { DoDataExchange(pDX); });
}

void CFormView::DoDataExchange(CDataExchange*) {}

void CFormView::OnInitialUpdate()
{
    UpdateData(FALSE);
    CView::OnInitialUpdate();
}

BOOL CFormView::PreTranslateMessage(MSG* pMsg)
{
    if (CView::PreTranslateMessage(pMsg)) return TRUE;
    // Without a child window there is nothing to move between, so the key goes on untouched.
    return GetWindow(GW_CHILD) && ::IsDialogMessage(m_hWnd, pMsg);
}
