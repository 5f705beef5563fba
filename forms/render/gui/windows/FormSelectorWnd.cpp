/*
 * Holds the register, record and form that a scrolling window shows and decides when a change
 * calls for a new layout. The setters store their values first and then go through Refresh, which
 * runs the derived class's Layout and invalidates the window. Resizing does both directly, and a
 * layout still marked as needed is picked up at idle time.
 */
#include "forms/render/gui/windows/FormSelectorWnd.h"

#include "platform/gui/SysColors.h"
#include "platform/gui/WndClassRegistry.h"
#include "store/registers/Register.h"
#include "store/registers/TransactionHost.h"

BEGIN_MESSAGE_MAP(CFormSelectorWnd, CScrollWnd)
ON_MESSAGE(WM_IDLEUPDATECMDUI, &CFormSelectorWnd::OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

void CFormSelectorWnd::SetRecord(CRegister* reg, int record)
{
    bool changed = reg != m_register || record != m_record || m_layoutNeeded;
    // The same record may show new contents: a generation of 8 against a held stamp of 7
    // refreshes.
    if (!changed && reg) changed = GetRegisterStamp(reg) != m_stamp;
    m_register = reg;
    m_record = record;
    if (!changed) return;
    if (record == kNoRecord) SetScrollSizes(0, 0);
    Refresh();
}

void CFormSelectorWnd::SetFormName(LPCTSTR name, BOOL refresh)
{
    const CString newName = name ? name : "";
    m_nameChanged = !newName.IsEmpty() && newName != m_formName;
    m_formName = newName;
    m_byName = 1;
    if (refresh) Refresh();
}

void CFormSelectorWnd::SetFormText(LPCTSTR text, BOOL refresh)
{
    m_formText = text ? text : "";
    m_byName = 0;
    if (refresh) Refresh();
}

int CFormSelectorWnd::Refresh()
{
    if (!GetSafeHwnd()) return 0;
    Layout();
    Invalidate(TRUE);
    return 1;
}

int CFormSelectorWnd::GetRegisterStamp(const CRegister* reg)
{
    return reg ? int(reg->GetGeneration()) : -1;
}

LRESULT CFormSelectorWnd::OnIdleUpdateCmdUI(WPARAM, LPARAM)
{
    if (!m_layoutNeeded || m_frozen || !m_register) return 0;
    const CTransactionHost* host = m_register->GetTransactionHost();
    // Under an update lock m_layoutNeeded stays set, so a later idle message tries again; a
    // register without a host refreshes at once.
    if (!host || !host->IsUpdateLocked()) Refresh();
    return 0;
}

int CFormSelectorWnd::OnCreate(LPCREATESTRUCT createStruct)
{
    return CScrollWnd::OnCreate(createStruct) == -1 ? -1 : 0;
}

void CFormSelectorWnd::OnSize(UINT type, int cx, int cy)
{
    CScrollWnd::OnSize(type, cx, cy);
    // Laying out may change the scroll bars, and so the size, again.
    if (m_inSize) return;
    // Held while Layout runs, so that a nested size message gets the base handling but starts no
    // second layout.
    m_inSize = 1;
    if (!m_frozen) {
        Layout();
        Invalidate(TRUE);
    }
    m_inSize = 0;
}

LPCTSTR RegisterFormWindowClass()
{
    return AfxRegisterWndClass(CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS | CS_CLASSDC,
                               ::LoadCursor(nullptr, IDC_ARROW), GetSysColorBrush(COLOR_WINDOW));
}
