/*
 * Keeps one table, shared by the whole program, from class name to look, which is read through
 * FindRegisteredWndClass. Both registering functions turn their arguments into an entry with
 * ClassOfLook and insert it with try_emplace, so the first entry under a name stays as it was.
 * AfxRegisterWndClass builds the name from the look itself; RegisterNamedWndClass takes the
 * caller's and adds a claim.
 */
#include "platform/gui/WndClassRegistry.h"

#include "platform/gui/GdiObject.h"

#include <map>
#include <string>

namespace {

// Node-based, so that the names handed out stay where they are.
std::map<std::string, CRegisteredWndClass>& WindowClasses()
{
    static std::map<std::string, CRegisteredWndClass> registry;
    return registry;
}

} // namespace

HCURSOR LoadCursor(HINSTANCE hInstance, LPCTSTR lpCursorName)
{
    if (hInstance || lpCursorName != IDC_ARROW) return nullptr;
    return reinterpret_cast<HCURSOR>(const_cast<LPTSTR>(lpCursorName));
}

namespace {

CRegisteredWndClass ClassOfLook(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground)
{
    CRegisteredWndClass cls{nClassStyle, hCursor, false, 0};
    LOGBRUSH brush{};
    // With a null brush, a failed GetObject or a brush that is not solid, hasBackground stays
    // false and the zero in background means nothing.
    if (hbrBackground && GetObject(hbrBackground, sizeof(brush), &brush) && brush.lbStyle == BS_SOLID) {
        cls.hasBackground = true;
        cls.background = brush.lbColor;
    }
    return cls;
}

} // namespace

LPCTSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground, HICON hIcon)
{
    const CRegisteredWndClass cls = ClassOfLook(nClassStyle, hCursor, hbrBackground);
    CString background = "none";
    // RGB(255, 0, 0) is stored as 0x0000ff and gives "0000ff"; black gives "000000", which stays
    // distinct from "none".
    if (cls.hasBackground) background.Format("%06x", unsigned(cls.background));
    CString name;
    name.Format("Pellidor:%x:%p:%s:%p", nClassStyle, static_cast<void*>(hCursor), (LPCTSTR)background,
                static_cast<void*>(hIcon));
    const auto it = WindowClasses().try_emplace(std::string(name.GetString()), cls).first;
    return it->first.c_str();
}

BOOL RegisterNamedWndClass(LPCTSTR name, UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground,
                           WNDCLASSCLAIM claim)
{
    if (!name || !*name) return FALSE;
    CRegisteredWndClass cls = ClassOfLook(nClassStyle, hCursor, hbrBackground);
    cls.claim = claim;
    return WindowClasses().try_emplace(std::string(name), cls).second;
}

const CRegisteredWndClass* FindRegisteredWndClass(LPCTSTR className)
{
    if (!className) return nullptr;
    const auto it = WindowClasses().find(className);
    return it == WindowClasses().end() ? nullptr : &it->second;
}
