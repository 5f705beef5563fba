#include "app/gui/RecordViewKeys.h"

#include "platform/gui/ControlView.h"
#include "platform/gui/EditingKeys.h"
#include "platform/gui/Keys.h"
#include "platform/gui/WindowStyles.h"
#include "platform/gui/Wnd.h"

BOOL IsKeyForEditBox(const MSG& msg, CWnd* pFocus, BOOL ctrlOrAltDown)
{
    if (IsTextEditingKey(msg)) return TRUE;
    if (ctrlOrAltDown || !pFocus || !IsWindowOfClass(pFocus, "EDIT")) return FALSE;
    if (pFocus->GetStyle() & ES_READONLY) return FALSE;
    // Function keys type nothing.
    const bool functionKey = msg.wParam >= VK_F1 && msg.wParam <= VK_F24;
    return !functionKey;
}
