/*
 * Turns key messages into WM_COMMAND by searching accelerator tables. Loading parses a resource
 * into a table and keeps it in a map under a new handle. The overload that takes a handle only
 * looks the table up there; the one that takes a table does the matching and sends the command.
 */
#include "platform/gui/Accelerators.h"

#include "platform/base/Resource.h"
#include "platform/gui/Keys.h"
#include "platform/gui/Wnd.h"

#include <map>

namespace {

constexpr BYTE kAccelFlagVirtKey = 0x01;
constexpr BYTE kAccelFlagShift = 0x04;
constexpr BYTE kAccelFlagControl = 0x08;
constexpr BYTE kAccelFlagAlt = 0x10;
constexpr BYTE kAccelModifierFlags = kAccelFlagShift | kAccelFlagControl | kAccelFlagAlt;

std::map<HACCEL, CAccelTable>& LoadedTables()
{
    static std::map<HACCEL, CAccelTable> tables;
    return tables;
}

BYTE ModifierFlagsDown()
{
    return BYTE((GetKeyState(VK_SHIFT) < 0 ? kAccelFlagShift : 0) |
                (GetKeyState(VK_CONTROL) < 0 ? kAccelFlagControl : 0) |
                (GetKeyState(VK_MENU) < 0 ? kAccelFlagAlt : 0));
}

} // namespace

HACCEL LoadAccelerators(HINSTANCE hInstance, LPCTSTR lpTableName)
{
    const HINSTANCE module = hInstance ? hInstance : AfxGetResourceHandle();
    const HRSRC resource = FindResource(module, lpTableName, RT_ACCELERATOR);
    const LPCVOID data = resource ? LockResource(LoadResource(module, resource)) : nullptr;
    CAccelTable table;
    if (!data || !table.Read(data, SizeofResource(module, resource))) return nullptr;
    // Handles are never used twice, so a destroyed table's handle finds nothing.
    static uintptr_t lastHandle = 0;
    // Counting starts at 1, so a valid handle is never null, the value that reports failure.
    const HACCEL handle = reinterpret_cast<HACCEL>(++lastHandle);
    LoadedTables().emplace(handle, std::move(table));
    return handle;
}

BOOL DestroyAcceleratorTable(HACCEL hAccel)
{
    return LoadedTables().erase(hAccel) != 0;
}

int TranslateAccelerator(HWND hWnd, HACCEL hAccTable, const MSG* lpMsg)
{
    const auto found = LoadedTables().find(hAccTable);
    return found != LoadedTables().end() && TranslateAccelerator(hWnd, found->second, lpMsg);
}

BOOL TranslateAccelerator(HWND hWnd, const CAccelTable& table, const MSG* lpMsg)
{
    if (!lpMsg || !IsWindow(hWnd)) return FALSE;
    const bool keyDown = lpMsg->message == WM_KEYDOWN || lpMsg->message == WM_SYSKEYDOWN;
    const bool character = lpMsg->message == WM_CHAR;
    if (!keyDown && !character) return FALSE;
    // Only key-down entries compare modifiers; for WM_CHAR the character alone decides.
    const BYTE modifiers = keyDown ? ModifierFlagsDown() : 0;
    for (const CAccelTableEntry& entry : table.m_entries) {
        // The modifiers must match exactly. An entry with flags 0x09 (virtual key, Ctrl) masks to
        // 0x08, so Ctrl alone matches, while Ctrl+Shift gives 0x0C and does not.
        const bool matches = (entry.m_fVirt & kAccelFlagVirtKey)
                                 ? keyDown && entry.m_key == lpMsg->wParam &&
                                       (entry.m_fVirt & kAccelModifierFlags) == modifiers
                                 : character && entry.m_key == lpMsg->wParam;
        if (!matches) continue;
        ::SendMessage(hWnd, WM_COMMAND, MAKEWPARAM(entry.m_cmd, 1), 0);
        // The first matching entry wins. The result says that the command was sent, not that a
        // handler acted on it.
        return TRUE;
    }
    return FALSE;
}
