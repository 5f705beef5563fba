#pragma once
// CToolBar: a row of command buttons along a side of its parent, kept as the common control keeps
// them (TBBUTTON records: image, command, state, style, data). A command id of 0 is a separator.
// Buttons are drawn as raised boxes with their image from the bar's bitmap (LoadToolBar: the TOOLBAR
// resource's commands and the bitmap of the same name, its standard greys mapped to the system's
// button colours); without a bitmap, with their image number. A click on an enabled button sends its
// command to the bar's owner; a click on the arrow of a drop-down button (TBSTYLE_DROPDOWN, drawn at its
// right) sends the owner TBN_DROPDOWN with the button's command as iItem instead. At idle the owner's
// update handlers enable, disable and check the buttons; a disabled button's image is drawn grey.
// The button under the mouse shows the second line of its command's string as its tip and sends the
// owner WM_SETMESSAGESTRING with its command (0 when the mouse leaves the buttons), so that the
// owner's status line can show the first line.

#include "platform/gui/ControlBar.h"
#include "platform/gui/ImageList.h"

#include <memory>
#include <vector>

inline constexpr UINT AFX_IDW_TOOLBAR = 0xE800;

inline constexpr BYTE TBSTATE_CHECKED = 0x01;
inline constexpr BYTE TBSTATE_PRESSED = 0x02;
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

// The questions a toolbar asks its owner while the user customises it; the owner answers through the
// result. Differs from Windows: our own Customize Toolbar dialog asks them (CToolBar::NotifyCustomize),
// as there is no common one.
inline constexpr UINT TBN_GETBUTTONINFO = UINT(-700);
inline constexpr UINT TBN_BEGINDRAG = UINT(-701);
inline constexpr UINT TBN_ENDDRAG = UINT(-702);
inline constexpr UINT TBN_BEGINADJUST = UINT(-703);
inline constexpr UINT TBN_ENDADJUST = UINT(-704);
inline constexpr UINT TBN_RESET = UINT(-705);
inline constexpr UINT TBN_QUERYINSERT = UINT(-706);
inline constexpr UINT TBN_QUERYDELETE = UINT(-707);
inline constexpr UINT TBN_TOOLBARCHANGE = UINT(-708);
inline constexpr UINT TBN_CUSTHELP = UINT(-709);
inline constexpr UINT TBN_DROPDOWN = UINT(-710);

struct NMTOOLBAR
{
    NMHDR hdr;
    int iItem;
    TBBUTTON tbButton;
    int cchText;
    LPTSTR pszText;
    RECT rcButton;
};
typedef NMTOOLBAR* LPNMTOOLBAR;

class CToolBar : public CControlBar
{
    DECLARE_DYNAMIC(CToolBar)
public:
    CToolBar() = default;

    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP,
                UINT nID = AFX_IDW_TOOLBAR);

    // The buttons of the TOOLBAR resource (images numbered in order over the buttons that are no
    // separators) and its bitmap's images. FALSE, the bar unchanged, when either resource is missing or
    // damaged. Differs from Windows: hModule picks the resources (the program's when null).
    BOOL LoadToolBar(UINT nIDResource, HINSTANCE hModule = nullptr);
    // The images of the bitmap resource, cut at the bar's image size.
    BOOL LoadBitmap(UINT nIDResource, HINSTANCE hModule = nullptr);
    // Null until a bitmap is loaded.
    const CImageList* GetImages() const { return m_pImages.get(); }
    // Asks the owner one of the customising questions (TBN_); the bar itself hears it first, as a
    // reflected notification. The owner's answer.
    LRESULT NotifyCustomize(UINT nCode, NMTOOLBAR& notify);

    int GetButtonCount() const { return int(m_buttons.size()); }
    // FALSE for no such button.
    BOOL GetButton(int nIndex, TBBUTTON& button) const;
    BOOL SetButton(int nIndex, const TBBUTTON& button);
    BOOL DeleteButton(int nIndex);
    BOOL InsertButton(int nIndex, const TBBUTTON& button);
    BOOL AddButtons(int nCount, const TBBUTTON* pButtons);
    // The index of the first button of the command, or -1.
    int CommandToIndex(UINT nIDFind) const;

    // Across (docked at the top or bottom, or floating) the buttons stand in a row after the gripper;
    // docked at the left or right, in a column below it, as wide as the widest.
    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    // A button's size: its image's with room around it; a drop-down button is wider by its arrow.
    CSize GetButtonSize() const;
    // The width of a drop-down button's arrow.
    static constexpr int kDropDownArrowWidth = 12;
    // The button at a point of the client area, or -1 (also for a separator).
    int HitTest(CPoint point) const;
    // Asks the owner's update handlers for every button's state (at idle, WM_IDLEUPDATECMDUI).
    void UpdateButtons(CCmdTarget* pTarget);
    // A button's rectangle in client coordinates; empty for no such button.
    CRect GetItemRect(int nIndex) const;

protected:
    // A bar is made through CreateBar, which gives it its bar styles: the window's general Create would
    // not.
    using CWnd::Create;

    void OnPaint() override;
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnLButtonUp(UINT nFlags, CPoint point) override;
    void OnMouseMove(UINT nFlags, CPoint point) override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    void DrawButtonImage(CDC& dc, const TBBUTTON& button, const CRect& rect) const;
    int ButtonWidth(const TBBUTTON& button) const;

    // A button's length along the bar: its width across, its height (a separator's thickness) down.
    int ButtonLength(const TBBUTTON& button) const;
    // The width of the widest button, which a column of buttons takes.
    int ColumnWidth() const;

    std::vector<TBBUTTON> m_buttons;
    CSize m_sizeImage{16, 15};
    std::unique_ptr<CImageList> m_pImages;
    // The button the mouse went down on, -1 for none.
    int m_nPressed = -1;
    // The command of the button under the mouse, 0 for none.
    UINT m_nHotCommand = 0;
};
