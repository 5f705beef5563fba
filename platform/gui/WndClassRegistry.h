#pragma once
// Window classes of the program's own, registered by their look: a window created with a registered
// class name is filled with the class's background colour and shows the class's cursor. Classes with
// the same style, cursor, background colour and icon share one name, so registering again costs
// nothing.

#include "platform/base/Resource.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"
#include "platform/gui/GdiTypes.h"

class CWnd;

DECLARE_PELLIDOR_HANDLE(HCURSOR);
DECLARE_PELLIDOR_HANDLE(HICON);

// Class styles. Qt redraws and delivers double-clicks in any case, so they are kept, not acted on.
inline constexpr UINT CS_VREDRAW = 0x0001;
inline constexpr UINT CS_HREDRAW = 0x0002;
inline constexpr UINT CS_DBLCLKS = 0x0008;
inline constexpr UINT CS_CLASSDC = 0x0040;
inline constexpr UINT CS_SAVEBITS = 0x0800;

// The standard cursors LoadCursor knows.
#define IDC_ARROW MAKEINTRESOURCE(32512)

// A standard cursor (hInstance null and one of the IDC_ names); null for anything else.
HCURSOR LoadCursor(HINSTANCE hInstance, LPCTSTR lpCursorName);

// The name of a class of this look, registered when it is new; it stays valid while the program
// runs. A solid background brush gives its colour as it is now, so the brush may be deleted
// afterwards; any other brush, or none, leaves the window's standard background.
LPCTSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor = nullptr, HBRUSH hbrBackground = nullptr,
                            HICON hIcon = nullptr);

// The object that takes a window made from a dialog template item of a named class, by the item's
// control id; null leaves the window to a plain object of the framework's own.
typedef CWnd* (*WNDCLASSCLAIM)(UINT nID);

// Registers a class under a name of the program's own (compared exactly), as AfxRegisterWndClass gives
// its look. FALSE when the name is taken.
// Differs from Windows: a class has no window procedure of its own. Its claim function stands for the
// procedure that binds a control of a dialog template to the object announced for it: the claimed
// object makes the window, so its message map handles every message from the first on.
BOOL RegisterNamedWndClass(LPCTSTR name, UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground,
                           WNDCLASSCLAIM claim);

// Inside the window layer: what a registered class gives its windows.
struct CRegisteredWndClass
{
    UINT style;
    HCURSOR cursor;
    bool hasBackground;
    COLORREF background;
    WNDCLASSCLAIM claim = nullptr;
};

// The class registered under this name, or null.
const CRegisteredWndClass* FindRegisteredWndClass(LPCTSTR className);
