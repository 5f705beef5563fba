/*
 * Loads an icon resource for a static control of a dialog and releases it again. The control,
 * module and resource are recorded first, and m_pParent has to be assigned directly, because Apply
 * does nothing without it.
 */
#include "ui/dialogs/IconHolder.h"

#include "platform/base/Resource.h"
#include "platform/gui/IconResource.h"
#include "platform/gui/Wnd.h"

#include <QWidget>

// Forgets the handle without destroying the icon, so an owned icon needs Destroy first.
void CIconHolder::Clear()
{
    m_nCtrlId = 0;
    m_hIcon = nullptr;
    m_hInst = nullptr;
    m_nIconRes = 0;
    m_pParent = nullptr;
}

void CIconHolder::Set(UINT nCtrlId, UINT nIconRes)
{
    SetFrom(nCtrlId, AfxGetResourceHandle(), nIconRes);
}

void CIconHolder::SetFrom(UINT nCtrlId, HINSTANCE hInst, UINT nIconRes)
{
    m_nCtrlId = nCtrlId;
    m_hInst = hInst;
    m_nIconRes = nIconRes & 0xFFFF;
}

void CIconHolder::Apply()
{
    if (!m_nCtrlId || !m_pParent) return;
    CWnd* control = m_pParent->GetDlgItem(int(m_nCtrlId));
    if (!control) return;
    m_hIcon = LoadIcon(m_hInst, MAKEINTRESOURCE(m_nIconRes));
    if (m_hIcon) control->SendMessage(STM_SETICON, WPARAM(m_hIcon));
}

void CIconHolder::Destroy()
{
    // With a null module the icon is one of the system's shared ones, which must not be destroyed.
    if (m_hIcon && m_hInst) DestroyIcon(m_hIcon);
}

void ApplyWindowIcon(CWnd* pWnd, UINT nIconRes)
{
    if (nIconRes == 0 || !pWnd || !pWnd->m_hWnd) return;
    const QIcon icon = LoadIconResource(nullptr, MAKEINTRESOURCE(nIconRes));
    if (!icon.isNull()) pWnd->GetQWidget()->setWindowIcon(icon);
}
