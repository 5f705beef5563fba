/*
 * Builds a popup tree whose menus share one root, and shows it at a stored position. SetPosition
 * must come before Track or TrackEx, because it supplies the owner window and the coordinates they
 * use. Submenus copy the owner window and alignment when they are created, so later changes to the
 * parent do not reach them.
 */
#include "ui/controls/gui/MyPopupMenu.h"

#include "platform/gui/Wnd.h"

IMPLEMENT_DYNAMIC(CMyPopupMenu, CMyMenu)

CMyPopupMenu::CMyPopupMenu()
{
    CreatePopupMenu();
}

BOOL CMyPopupMenu::InsertCommand(int nPosition, UINT nFlags, UINT nId, UINT nBaseCommand, LPCTSTR lpszText,
                                 int nImageToolbar, int nImageCommand)
{
    // The pair is stored only after the item was really added. Adding an id again replaces its
    // base command.
    if (!CMyMenu::InsertCommand(nPosition, nFlags, nId, nBaseCommand, lpszText, nImageToolbar, nImageCommand))
        return FALSE;
    m_pRoot->m_baseCommands[nId] = nBaseCommand;
    return TRUE;
}

CMyMenu* CMyPopupMenu::CreateSubMenu()
{
    auto* subMenu = new CMyPopupMenu;
    subMenu->m_pOwnerWnd = m_pOwnerWnd;
    subMenu->m_bCentreAlign = m_bCentreAlign;
    subMenu->m_bRightAlign = m_bRightAlign;
    subMenu->m_pRoot = m_pRoot;
    return subMenu;
}

CMyPopupMenu& CMyPopupMenu::SetPosition(CWnd* pWnd, int x, int y, UINT nFlags)
{
    if (!m_pOwnerWnd) m_pOwnerWnd = pWnd;
    m_bCentreAlign = (nFlags & TPM_CENTERALIGN) != 0;
    m_bRightAlign = (nFlags & TPM_RIGHTALIGN) != 0;
    if (m_bScreenFromWindow && pWnd) {
        CRect window;
        pWnd->GetWindowRect(&window);
        x += window.left;
        y += window.top;
    }
    m_x = x;
    m_y = y;
    return *this;
}

UINT CMyPopupMenu::Track(UINT nFlags)
{
    if (GetMenuItemCount() == 0) return 0;
    // TPM_RETURNCMD makes the call answer the chosen id instead of a success flag.
    return UINT(TrackPopupMenu(nFlags | TPM_RETURNCMD, m_x, m_y, m_pOwnerWnd));
}

UINT CMyPopupMenu::TrackEx(UINT nFlags, LPTPMPARAMS lpParams)
{
    if (GetMenuItemCount() == 0) return 0;
    return UINT(TrackPopupMenuEx(nFlags | TPM_RETURNCMD, m_x, m_y, m_pOwnerWnd, lpParams));
}
