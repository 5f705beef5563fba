/*
 * Construction destroys the popups in one list shared by all CMyWnd objects, and destruction takes
 * the window itself back out of the lists if it had registered as a popup.
 */
#include "ui/dialogs/MyWnd.h"

#include "platform/base/Trace.h"
#include "platform/gui/MessageMap.h"

IMPLEMENT_DYNAMIC(CMyWnd, CWnd)

BEGIN_MESSAGE_MAP(CMyWnd, CWnd)
ON_MESSAGE(WM_ERASEBKGND, &CMyWnd::OnEraseBkgnd)
END_MESSAGE_MAP()

CMyWnd::CMyWnd()
{
    m_popup.m_pWnd = this;
    DestroyWndsOnMyWnd();
}

CMyWnd::~CMyWnd()
{
    m_popup.Unregister();
}

CPopupList& CMyWnd::PopupsOnMyWnd()
{
    // Built on first use, so a window constructed during static initialisation already finds a
    // usable list.
    static CPopupList list;
    return list;
}

void CMyWnd::AddWndToDestroyOnMyWnd(CWnd* pWnd)
{
    PopupsOnMyWnd().Add(pWnd);
}

void CMyWnd::RemoveWndToDestroyOnMyWnd(CWnd* pWnd)
{
    if (!PopupsOnMyWnd().Remove(pWnd))
        AfxTrace("Warning: CMyWnd::RemoveWndToDestroyOnMyWnd() called for window not in list\n");
}

CWnd* CMyWnd::FilterParentOnMyWnd(CWnd* pWnd)
{
    return PopupsOnMyWnd().Contains(pWnd) ? nullptr : pWnd;
}

void CMyWnd::DestroyWndsOnMyWnd()
{
    PopupsOnMyWnd().DestroyAll();
}

void CMyWnd::PostNcDestroy()
{
    CWnd::PostNcDestroy();
    // Nothing may touch the object after this, so it stays the last statement, and m_bAutoDelete
    // requires an object made with new.
    if (m_bAutoDelete) delete this;
}

LRESULT CMyWnd::OnEraseBkgnd(WPARAM, LPARAM)
{
    return m_bNoErase ? TRUE : Default();
}
