#pragma once
// CDropDownPopup: the plain window base of the drop-down popups, on the tooltip background. Keys and
// focus loss reach the drop-down behaviour; when its window goes, the popup destroys its own windows
// and then deletes itself, so a popup is always made with new and never deleted by its creator.

#include "platform/gui/Wnd.h"
#include "ui/controls/gui/DropDownBehaviour.h"

class CDropDownPopup : public CWnd, public CDropDownBehaviour
{
public:
    CDropDownPopup();

protected:
    // Default processing first, then Enter accepts and Escape cancels.
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnKillFocus(CWnd* pNewWnd) override;
    void OnNcDestroy() override;
    void PostNcDestroy() override;
};
