#include "ui/dialogs/PopupList.h"

#include "platform/gui/Wnd.h"
#include "ui/dialogs/MyDialog.h"
#include "ui/dialogs/MyMessageBoxDlg.h"
#include "ui/dialogs/MyPropertySheet.h"
#include "ui/dialogs/MyWnd.h"

#include <algorithm>

void CPopupList::Add(CWnd* pWnd)
{
    if (pWnd) m_entries.push_back(CEntry{pWnd, pWnd->m_hWnd});
}

BOOL CPopupList::Remove(CWnd* pWnd)
{
    const auto it =
        std::find_if(m_entries.begin(), m_entries.end(), [pWnd](const CEntry& e) { return e.pWnd == pWnd; });
    if (it == m_entries.end()) return FALSE;
    m_entries.erase(it);
    return TRUE;
}

BOOL CPopupList::Contains(const CWnd* pWnd) const
{
    return pWnd && std::any_of(m_entries.begin(), m_entries.end(),
                               [pWnd](const CEntry& e) { return e.pWnd == pWnd; });
}

void CPopupList::DestroyAll()
{
    // A copy: destroying a popup makes it take itself out of the list.
    const std::vector<CEntry> entries = m_entries;
    for (const CEntry& entry : entries) {
        // A window registered before it was made is looked at through its object, which removes itself
        // from the list when it goes; one registered with its window only while that is still its own.
        const HWND hWnd = entry.hWnd ? entry.hWnd : entry.pWnd->m_hWnd;
        if (hWnd && ::IsWindow(hWnd) && CWnd::FromHandle(hWnd) == entry.pWnd) entry.pWnd->DestroyWindow();
    }
}

CWnd* FilterPopupParent(CWnd* pWnd)
{
    pWnd = CMyPropertySheet::FilterParent(pWnd);
    pWnd = CMyDialog::FilterParent(pWnd);
    pWnd = CMyWnd::FilterParentOnMyWnd(pWnd);
    return CMyMessageBoxDlg::FilterParent(pWnd);
}

void RemoveFromPopupLists(CWnd* pWnd)
{
    CMyDialog::RemoveWndToDestroyOnDialog(pWnd);
    CMyPropertySheet::RemoveWndToDestroyOnPropertySheet(pWnd);
    CMyMessageBoxDlg::RemoveWndToDestroyOnMessageBox(pWnd);
    // Quietly: a window being destroyed need not have been a popup.
    CMyWnd::PopupsOnMyWnd().Remove(pWnd);
}
