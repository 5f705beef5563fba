#pragma once
// CMyWnd: the program's own base of plain (not dialog) windows. Opening one first destroys the popups
// registered at that moment, so that no drop-down or progress window stays over it.

#include "platform/gui/Wnd.h"
#include "ui/dialogs/PopupList.h"
#include "ui/dialogs/PopupRegistration.h"

class CMyWnd : public CWnd
{
    DECLARE_DYNAMIC(CMyWnd)
public:
    CPopupRegistration m_popup;
    BOOL m_bNoErase = FALSE;
    DWORD m_nHelpContext = 0;
    BOOL m_bNoHelp = FALSE;
    BOOL m_bAutoDelete = FALSE;

    CMyWnd();
    ~CMyWnd() override;

    // The list of popups destroyed when a CMyWnd opens.
    static void AddWndToDestroyOnMyWnd(CWnd* pWnd);
    // The first occurrence; a window not in the list is reported on the trace channel.
    static void RemoveWndToDestroyOnMyWnd(CWnd* pWnd);
    // Null for a listed window, else the window.
    static CWnd* FilterParentOnMyWnd(CWnd* pWnd);
    static void DestroyWndsOnMyWnd();
    static CPopupList& PopupsOnMyWnd();

protected:
    void PostNcDestroy() override;
    LRESULT OnEraseBkgnd(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()
};
