#pragma once
// CProgressWnd: the small window shown while a long operation runs on the user-interface thread: an
// optional picture panel at the left, an optional icon or animation, a message of one or more lines, an
// optional progress bar, an optional Cancel (or OK) button and an optional status line. Its owner takes no
// input meanwhile. There is no worker thread: the operation calls SetPos or PumpMessages between steps and
// then looks at m_bCancelled.
//
// It is also the progress display of the file and load/save services below the user interface.

#include "persist/UiServices.h"
#include "platform/base/String.h"
#include "platform/gui/Button.h"
#include "platform/gui/Font.h"
#include "platform/gui/ProgressCtrl.h"
#include "ui/dialogs/MyStatic.h"
#include "platform/gui/WaitCursor.h"
#include "platform/gui/Wnd.h"
#include "ui/dialogs/DialogControls.h"
#include "ui/dialogs/IconHolder.h"
#include "ui/dialogs/ProgressAnimation.h"
#include "ui/dialogs/ProgressPanel.h"

#include <memory>

// The options of Create and Show.
inline constexpr UINT PW_TITLE = 0x001;    // set when a title is given: the window has a caption bar
inline constexpr UINT PW_BUTTON = 0x002;   // a button; Esc and the button cancel
inline constexpr UINT PW_PROGRESS = 0x004; // a progress bar
inline constexpr UINT PW_ICON = 0x008;     // set when an icon id is given
inline constexpr UINT PW_SMOOTH = 0x010;   // the bar is smooth
inline constexpr UINT PW_STATUS = 0x040;   // a status line below everything else
inline constexpr UINT PW_OK = 0x080;       // with PW_BUTTON: the button reads " OK " and is the default
inline constexpr UINT PW_TOPMOST = 0x100;  // above all other windows

// The program's icon, as the icon id 0xFFFF asks for it.
inline constexpr UINT kProgramIconRequest = 0xFFFF;

class CProgressWnd : public CWnd, public CProgressDisplay
{
public:
    CProgressWnd();
    ~CProgressWnd() override;

    // Builds the window over the owner (after the popup filters; none: the main window), centred and
    // shown without taking the focus. FALSE when the window or a control cannot be made.
    BOOL Create(CWnd* pOwner, UINT nIconId, LPCTSTR lpszTitle, LPCTSTR lpszMessage, UINT nFlags);
    // The icon id names an animation or, when the program has no animation of that number (and always for
    // kProgramIconRequest), an icon; the animation moves on a frame as the operation pumps messages.
    // Creates the window when needed, disables the owner and starts the modal use; without a button the
    // wait cursor shows.
    BOOL Show(CWnd* pOwner, UINT nIconId, LPCTSTR lpszTitle, LPCTSTR lpszMessage, UINT nFlags) override;
    // Enables the owner again (when Show disabled it) and destroys the window.
    void Close();

    void SetRange(int nPos, int nUpper);
    // Clamped to 0 .. the upper bound; moves the bar and handles what is waiting. Returns the position.
    int SetPos(int nPos);
    void SetTextF(LPCTSTR lpszFormat, ...) __attribute__((format(printf, 2, 3)));
    void SetStatusF(LPCTSTR lpszFormat, ...) __attribute__((format(printf, 2, 3)));
    // The status line's format from the string table, formatted with the arguments.
    void SetStatusF(UINT nFormatId, ...);
    // Handles the events that are waiting, so that the window and the button respond.
    void PumpMessages() override;

    // The progress display of the services: sizes beyond the bar's range are scaled down to it.
    void SetRange(LONGLONG position, LONGLONG upperBound) override;
    void SetMessage(LPCTSTR text) override;
    void SetTitle(LPCTSTR text) override;
    BOOL IsCancelled() const override { return m_bCancelled; }
    // Best given before Show; later the window is laid out again where it stands.
    void SetWidth(int width) override;
    // Into the picture panel.
    void AddPicture(const BYTE* dib, size_t size) override;

    BOOL m_bCancelled = FALSE;
    BOOL m_bShown = FALSE;
    int m_nPos = 0;
    int m_nUpper = 100;
    BOOL m_bOwnerWasEnabled = FALSE;
    CWnd* m_pOwner = nullptr;
    CString m_strTitle;
    CString m_strMessage;
    CString m_strStatus;
    UINT m_nIconId = 0;
    UINT m_nFlags = 0;
    // The icon of the icon control.
    CIconHolder m_icon;
    CMyStatic m_iconCtrl;
    CProgressCtrl m_progress;
    // The program's own push button once the general controls are installed, else a plain one.
    std::unique_ptr<CButton> m_button = NewPushButton();
    CString m_strButton;
    CFont m_buttonFont;
    CProgressPanel m_panel;
    CProgressAnimation m_animation;
    // The whole window's width; below 1 the message is as wide as in a window of 390 pixels.
    int m_nWidth = -1;
    CRect m_rcPanel;
    CRect m_rcAnimation;
    CRect m_rcMessage;
    CRect m_rcStatus;

    static constexpr UINT kButtonId = 10;
    static constexpr UINT kProgressId = 12;
    static constexpr UINT kIconId = 13;

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    // A pop-up over its owner with its controls: the window's general Create would make an empty child.
    using CWnd::Create;

    void OnPaint() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void Layout();
    void PressButton();
    void RedrawRect(const CRect& rect);
    void EndWaitCursor();

    std::unique_ptr<CWaitCursor> m_pWaitCursor;
    HWND m_hWndOwner = nullptr;
};
