/*
 * Places a pane's controls inside a host dialog and supplies the measuring and prompt filling that
 * go with it.
 */
#include "ui/schema/gui/PaneLayout.h"

#include "platform/base/Resource.h"
#include "platform/gui/Wnd.h"
#include "ui/dialogs/DlgTemplateLayout.h"

BOOL ComposePane(CWnd* host, UINT templateId, std::initializer_list<int> removedIds, CPoint topLeft,
                 CWnd* insertAfter, CControlGroup& group)
{
    CDlgTemplateLayout layout;
    if (!layout.LoadFromResource(host, MAKEINTRESOURCE(templateId))) return FALSE;
    // Dropped before the move, so that the block placed at topLeft consists of the remaining
    // controls alone.
    for (int id : removedIds)
        layout.RemoveItem(UINT(id));
    layout.MoveTo(topLeft.x, topLeft.y);
    return layout.CreateControls(host, &group, insertAfter);
}

CRect GetFrameRect(CWnd* host, int frameId)
{
    CRect rect;
    CWnd* frame = host->GetDlgItem(frameId);
    if (!frame) return rect;
    frame->GetWindowRect(&rect);
    host->ScreenToClient(&rect);
    return rect;
}

void FillFieldPrompt(CWnd* host, int promptId, const CString& fieldName)
{
    CWnd* prompt = host->GetDlgItem(promptId);
    if (!prompt) return;
    CString text;
    prompt->GetWindowText(text);
    // This uses up the marker, so a later call with another name would not find it.
    text.Replace("%s", fieldName);
    prompt->SetWindowText(text);
}
