#include "app/gui/DeleteKey.h"

#include "app/gui/MenuLookups.h"
#include "platform/gui/EditingKeys.h"
#include "platform/gui/Keys.h"
#include "platform/gui/Wnd.h"
#include "resources/record_list.h"

UINT GetDeleteKeyCommand(const MSG& msg, CWnd* pFocus, CWnd* pMainWnd, BOOL shiftDown)
{
    if (msg.message != WM_KEYDOWN || msg.wParam != VK_DELETE || pFocus == nullptr || pMainWnd == nullptr)
        return 0;
    if (pFocus->GetDlgCtrlID() == IDC_RV_QUICK_SEARCH || FindTopLevelHost(pFocus) != pMainWnd) return 0;
    // A window that takes every key itself (the form being designed, with a box selected; a multi-line
    // entry) deletes what it holds there, and the record stays.
    if (pFocus->SendMessage(WM_GETDLGCODE, msg.wParam, LPARAM(&msg)) & DLGC_WANTALLKEYS) return 0;
    // A text box of the main window (a field of a form) deletes a character.
    if (IsTextEditingKey(msg)) return 0;
    return shiftDown ? ID_RECORD_DELETE_MANY : ID_RECORD_DELETE;
}
