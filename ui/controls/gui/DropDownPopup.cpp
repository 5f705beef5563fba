#include "ui/controls/gui/DropDownPopup.h"

#include "platform/gui/SysColors.h"

CDropDownPopup::CDropDownPopup() : CDropDownBehaviour(GetSysColor(COLOR_INFOBK)) {}

void CDropDownPopup::OnKeyDown(UINT nChar, UINT, UINT)
{
    Default();
    // The popup may be gone after this.
    OnKey(nChar);
}

void CDropDownPopup::OnKillFocus(CWnd* pNewWnd)
{
    OnFocusLost(pNewWnd ? pNewWnd->m_hWnd : nullptr);
}

void CDropDownPopup::OnNcDestroy()
{
    DestroyOwnWindows();
    CWnd::OnNcDestroy();
}

void CDropDownPopup::PostNcDestroy()
{
    // The framework's last call for the window: the object goes with it.
    delete this;
}
