#include "ui/dialogs/DialogAids.h"

#include "platform/gui/DC.h"
#include "platform/gui/Messages.h"
#include "platform/gui/PaintDC.h"
#include "platform/gui/Wnd.h"

CDialogAids::CDialogAids(CWnd* pWnd) : m_resizer(pWnd), m_background(pWnd), m_pWnd(pWnd)
{
    m_icon.m_pParent = pWnd;
}

CDialogAids::~CDialogAids()
{
    m_icon.Destroy();
}

BOOL CDialogAids::OnAidsMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult,
                                const std::function<LRESULT()>& defaultAnswer)
{
    if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) {
        const LRESULT answer = defaultAnswer();
        const HBRUSH brush = m_ctlColors.GetCtlColour(CDC::FromHandle(reinterpret_cast<HDC>(wParam)),
                                                      CWnd::FromHandle(reinterpret_cast<HWND>(lParam)),
                                                      message - WM_CTLCOLORMSGBOX);
        *pResult = brush ? reinterpret_cast<LRESULT>(brush) : answer;
        return TRUE;
    }
    if (message == WM_ERASEBKGND) {
        CDC* dc = CDC::FromHandle(reinterpret_cast<HDC>(wParam));
        if (!dc || !m_background.EraseBackground(dc)) defaultAnswer();
        *pResult = TRUE;
        return TRUE;
    }
    if (message == WM_PAINT && m_background.m_nCount > 0) {
        // Differs from Windows: the layer sends no WM_ERASEBKGND, because Qt fills a window's face
        // itself. A face with pictures on it is erased here, at the start of the paint, as Windows
        // would; the paint itself goes on as usual.
        CPaintDC dc(m_pWnd);
        m_pWnd->SendMessage(WM_ERASEBKGND, WPARAM(dc.GetSafeHdc()));
    }
    return FALSE;
}
