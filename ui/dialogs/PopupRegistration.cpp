/*
 * Puts one window into four lists or takes it out of them, with m_bRegistered keeping the two
 * calls in pairs.
 */
#include "ui/dialogs/PopupRegistration.h"

#include "ui/dialogs/MyDialog.h"
#include "ui/dialogs/MyMessageBoxDlg.h"
#include "ui/dialogs/MyPropertySheet.h"
#include "ui/dialogs/MyWnd.h"

void CPopupRegistration::Register()
{
    if (m_bRegistered) return;
    m_bRegistered = TRUE;
    CMyMessageBoxDlg::AddWndToDestroyOnMessageBox(m_pWnd);
    CMyDialog::AddWndToDestroyOnDialog(m_pWnd);
    CMyPropertySheet::AddWndToDestroyOnPropertySheet(m_pWnd);
    CMyWnd::AddWndToDestroyOnMyWnd(m_pWnd);
}

void CPopupRegistration::Unregister()
{
    // CMyWnd's destructor calls this unconditionally; without the check, a window that never
    // registered would be reported on the trace channel.
    if (!m_bRegistered) return;
    m_bRegistered = FALSE;
    CMyMessageBoxDlg::RemoveWndToDestroyOnMessageBox(m_pWnd);
    CMyDialog::RemoveWndToDestroyOnDialog(m_pWnd);
    CMyPropertySheet::RemoveWndToDestroyOnPropertySheet(m_pWnd);
    CMyWnd::RemoveWndToDestroyOnMyWnd(m_pWnd);
}
