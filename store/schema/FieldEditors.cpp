/*
 * Keeps one shared pointer to the dialog layer's operations and forwards cell drawing through it,
 * doing nothing while it is null. The pointer is not owned: the installed object must outlive its
 * use here.
 */
#include "store/schema/FieldEditors.h"

namespace {
CFieldDialogs* g_pFieldDialogs = nullptr;
} // namespace

void SetFieldDialogs(CFieldDialogs* dialogs)
{
    g_pFieldDialogs = dialogs;
}

CFieldDialogs* GetFieldDialogs()
{
    return g_pFieldDialogs;
}

void DrawFieldCellText(CWnd* list, CDC* dc, const RECT& cell, BOOL selected, COLORREF backColour,
                       COLORREF textColour, LPCTSTR text)
{
    if (g_pFieldDialogs)
        g_pFieldDialogs->DrawCellText(list, dc, cell, selected, backColour, textColour, text);
}

void DrawFieldCellImage(CDC* dc, const RECT& cell, int imageWord, COLORREF backColour)
{
    if (g_pFieldDialogs) g_pFieldDialogs->DrawCellImage(dc, cell, imageWord, backColour);
}
