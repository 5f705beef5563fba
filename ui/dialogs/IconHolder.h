#pragma once
// CIconHolder: the icon that a dialog shows in one of its statics, loaded from a module's icon
// resources (the program's own, or the system's message-box icons with a null module).

#include "platform/base/Types.h"
#include "platform/gui/Icon.h"

class CWnd;

class CIconHolder
{
public:
    void Clear();
    // The program's own icon; the resource id is cut to 16 bits.
    void Set(UINT nCtrlId, UINT nIconRes);
    void SetFrom(UINT nCtrlId, HINSTANCE hInst, UINT nIconRes);
    // Loads the icon and gives it to the static, when the control exists and the icon loads.
    void Apply();
    // Destroys the icon when there is one and a module.
    void Destroy();

    UINT m_nCtrlId = 0;
    HICON m_hIcon = nullptr;
    HINSTANCE m_hInst = nullptr;
    UINT m_nIconRes = 0;
    CWnd* m_pParent = nullptr;
};

// Gives the window the icon resource of the program's own as its caption icon; nothing for 0, for a
// window not made yet or for an icon that does not load.
void ApplyWindowIcon(CWnd* pWnd, UINT nIconRes);
