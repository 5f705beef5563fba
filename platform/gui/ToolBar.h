#pragma once
// CToolBar: a row of command buttons along a side of its parent, kept as the common control keeps
// them (TBBUTTON records: image, command, state, style, data). A command id of 0 is a separator.
// Buttons are drawn as raised boxes with their image number's place; the images of the toolbar
// resource's bitmap are not drawn yet.

#include "platform/gui/ControlBar.h"

#include <vector>

inline constexpr UINT AFX_IDW_TOOLBAR = 0xE800;

inline constexpr BYTE TBSTATE_ENABLED = 0x04;
inline constexpr BYTE TBSTYLE_BUTTON = 0x00;
inline constexpr BYTE TBSTYLE_SEP = 0x01;
inline constexpr BYTE TBSTYLE_DROPDOWN = 0x08;

struct TBBUTTON
{
    int iBitmap = 0;
    int idCommand = 0;
    BYTE fsState = 0;
    BYTE fsStyle = 0;
    DWORD_PTR dwData = 0;
    INT_PTR iString = -1;
};

class CToolBar : public CControlBar
{
    DECLARE_DYNAMIC(CToolBar)
public:
    CToolBar() = default;

    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP,
                UINT nID = AFX_IDW_TOOLBAR);

    int GetButtonCount() const { return int(m_buttons.size()); }
    // FALSE for no such button.
    BOOL GetButton(int nIndex, TBBUTTON& button) const;
    BOOL SetButton(int nIndex, const TBBUTTON& button);
    BOOL DeleteButton(int nIndex);
    BOOL InsertButton(int nIndex, const TBBUTTON& button);
    BOOL AddButtons(int nCount, const TBBUTTON* pButtons);
    // The index of the first button of the command, or -1.
    int CommandToIndex(UINT nIDFind) const;

    // A bar torn off its frame into a window of its own. Differs from Windows: bars are never torn
    // off here, so only the program (or a test) sets it.
    BOOL IsFloating() const { return m_bFloating; }
    void SetFloating(BOOL bFloating) { m_bFloating = bFloating; }

    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    // A button's rectangle in client coordinates; empty for no such button.
    CRect GetItemRect(int nIndex) const;

protected:
    void OnPaint() override;

    std::vector<TBBUTTON> m_buttons;
    BOOL m_bFloating = FALSE;
};
