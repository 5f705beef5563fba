#pragma once
// CCalculatorPopup: the pocket calculator that the calculator button beside an amount edit opens under
// itself: a display line above a grid of 21 keys, worked with the mouse or the keyboard. Each operator
// applies the pending one to the running value and the entry, strictly from left to right, with no
// precedence and no memory. Accepting posts the running value to the owner as WM_POPUPRESULT, the
// double's high 32 bits in wParam and its low 32 bits in lParam; cancelling, or accepting in the error
// state (there is no value then), posts WM_POPUPCANCEL.

#include "persist/ObjectOwnerArray.h"
#include "platform/gui/Font.h"
#include "ui/controls/gui/DropDownPopup.h"

class CCalculatorKey;

class CCalculatorPopup : public CDropDownPopup
{
public:
    // The keys' command ids. A digit key's id is cmdDigit0 plus its digit; the pending operator is one of
    // cmdNone to cmdDivide.
    enum : int
    {
        cmdNone = 0,
        cmdMultiply = 1,
        cmdAdd = 2,
        cmdSubtract = 3,
        cmdDivide = 4,
        cmdPercent = 5,
        cmdEquals = 6,
        cmdClear = 7,
        cmdClearEntry = 8,
        cmdDigit0 = 9,
        cmdPoint = 19,
        cmdDelete = 20,
        cmdOK = 100,
    };
    enum : DWORD
    {
        flagMouseCaptured = 0x0001, // a key pressed with the mouse follows the mouse until it is released
        flagError = 0x0008,
    };

    // Opens at the anchors (x, y the corner under the button, yTop the button's top; xOther is not used),
    // owned by pOwner, whose font the keys and the display take, showing the starting value. It takes the
    // focus and lives until it accepts or cancels.
    CCalculatorPopup(int x, int y, int xOther, int yTop, CWnd* pOwner, double value);

    // Starts again (Reset) from this running value, shown.
    void SetValue(double value);
    // The C key: running value 0, empty entry, no pending operator, out of the error state.
    void Reset();
    void Accept() override;
    void Cancel() override;

    // What the display shows: "Error " in the error state, else the entry ("0." when empty), with a
    // decimal point at its end when it has none.
    CString GetDisplayText() const;

    // Enter applies = and accepts, and Delete presses the Del key, before anything around the popup
    // (the main window's accelerators) sees them.
    BOOL PreTranslateMessage(MSG* pMsg) override;

    HWND m_hWndOwner = nullptr; // the result goes here
    CFont m_keyFont;
    CFont m_displayFont;
    CRect m_rcDisplay; // client coordinates
    DWORD m_nFlags = 0;
    double m_dValue = 0.0; // the running value
    int m_nPendingOp = cmdNone;
    BOOL m_bNewEntry = TRUE;  // the next digit starts a new entry
    int m_nDecimals = 15;     // the most decimal places shown and typed; at most the display's capacity
    int m_nCapacity = 0;      // the digits the display holds
    CString m_strEntry;       // an optional "-", digits and at most one "."; empty means 0
    CSize m_sizeCell;         // one grid cell in pixels
    int m_nCapturedKey = -1;  // the key the mouse pressed
    CObjectOwnerArray m_keys; // the CCalculatorKeys in grid order

    static constexpr int kMarginY = 4; // above the display and below the last row
    static constexpr int kMarginX = 4; // left and right of everything
    static constexpr int kRowGap = 1;
    static constexpr int kKeyGap = 1;

protected:
    void OnPaint() override;
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnLButtonDblClk(UINT nFlags, CPoint point) override;
    void OnLButtonUp(UINT nFlags, CPoint point) override;
    void OnMouseMove(UINT nFlags, CPoint point) override;
    LRESULT OnGetDlgCode(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    // Builds the keys and fonts from the owner's font, lays them out and opens the window at the
    // anchors with the focus.
    void CreatePopupWindow(int x, int y, int xOther, int yTop);
    void BuildKeys(CWnd* pOwner);
    // Places the display and the keys; returns the client size.
    CSize Layout();
    CCalculatorKey* Key(int index) const;
    int KeyAt(CPoint point) const;
    void SetKeyPressed(int index, BOOL pressed);
    // Draws the key pressed, runs its command, draws it released, each shown at once.
    void PressKey(int index);

    // The commands; each is a no-op with a beep in the error state, except C and CE.
    void RunCommand(int id);
    void EnterDigit(int digit);
    void EnterPoint();
    void DeleteLast();
    void ApplyOperator(int op);
    // The running value becomes the entry, written as the display can hold it (the error state when it
    // cannot).
    void ShowValue();
    void EnterErrorState();
    void RedrawDisplay();
};
