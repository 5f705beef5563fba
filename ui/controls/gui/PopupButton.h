#pragma once
// CPopupButton: the push button inside the program's small pop-up windows (the month calendar's
// navigation buttons, the button of a pop-up text window). A plain push-button face with its caption
// centred; after a click the focus goes back to the pop-up, and a focus loss from the button is posted
// to the pop-up as its own, so that the pop-up closes when the focus leaves it.

#include "ui/controls/gui/MyButton.h"

class CPopupButton : public CMyButton
{
public:
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

protected:
    void OnKillFocus(CWnd* pNewWnd) override;
    void OnLButtonUp(UINT nFlags, CPoint point) override;

private:
    // The pop-up window: the parent, when the button has an owner and a parent; else null.
    CWnd* GetPopupWindow() const;
};
