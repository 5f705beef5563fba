#pragma once
// CButton: push buttons, check boxes (two- and three-state, automatic or not), radio buttons and group
// boxes. A click sends BN_CLICKED to the parent; automatic buttons change their check themselves,
// an automatic radio button unchecking the other automatic ones of its WS_GROUP group. A BS_OWNERDRAW
// button behaves as a push button whose face DrawItem draws.

#include "platform/gui/OwnerDraw.h"
#include "platform/gui/Wnd.h"

inline constexpr int BST_UNCHECKED = 0;
inline constexpr int BST_CHECKED = 1;
inline constexpr int BST_INDETERMINATE = 2;
inline constexpr UINT BST_PUSHED = 0x0004;
inline constexpr UINT BST_FOCUS = 0x0008;

class CButton : public CWnd
{
    DECLARE_DYNAMIC(CButton)
public:
    using CWnd::Create;
    BOOL Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    int GetCheck() const;
    void SetCheck(int nCheck);
    // The check with BST_PUSHED while it is held down and BST_FOCUS while it has the focus.
    UINT GetState() const;
    void SetState(BOOL bHighlight);
    UINT GetButtonStyle() const;
    // Switches a push button between default and not; the kind of button stays what it was made.
    void SetButtonStyle(UINT nStyle, BOOL bRedraw = TRUE);

    // Draws the face of a BS_OWNERDRAW button; the parent's WM_DRAWITEM for it lands here.
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};
