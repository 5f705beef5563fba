/*
 * Draws push buttons and single-line state text out of other CDC calls, which do the mapping and
 * painting. A button is an edge whose remaining inside is then filled. Text is drawn once, or
 * twice when disabled, and the DC's text colour and background mode are put back afterwards.
 */
#include "platform/gui/DC.h"
#include "platform/gui/SysColors.h"

#include <cstring>

BOOL CDC::DrawFrameControl(LPRECT rect, UINT type, UINT state)
{
    if (!rect || !m_hDC || type != DFC_BUTTON || !(state & DFCS_BUTTONPUSH)) return FALSE;
    CRect face(*rect);
    // BF_ADJUST shrinks face to the inside of the borders, so the fill below does not cover them.
    DrawEdge(&face, state & DFCS_PUSHED ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_SOFT | BF_ADJUST);
    if (!face.IsRectEmpty()) FillSolidRect(&face, GetSysColor(COLOR_BTNFACE));
    return TRUE;
}

BOOL CDC::DrawState(CPoint point, CSize size, LPCTSTR text, UINT flags, BOOL prefixText, int count, HBRUSH)
{
    if (!text || !m_hDC || !(flags & (DST_TEXT | DST_PREFIXTEXT))) return FALSE;
    const int length = count > 0 ? count : int(std::strlen(text));
    UINT format = DT_SINGLELINE | DT_LEFT | DT_TOP;
    if (!(flags & DST_PREFIXTEXT) || !prefixText) format |= DT_NOPREFIX;
    // If either dimension is missing, both are measured from the text.
    if (size.cx <= 0 || size.cy <= 0) size = GetTextExtent(text, length);
    const COLORREF oldColour = GetTextColor();
    const int oldMode = SetBkMode(TRANSPARENT);
    if (flags & DSS_DISABLED) {
        // Embossed: a highlight copy one pixel down and right under the text in the shadow colour.
        CRect lit(CPoint(point.x + 1, point.y + 1), size);
        SetTextColor(GetSysColor(COLOR_BTNHIGHLIGHT));
        DrawText(text, length, &lit, format);
        // The shadow copy is drawn last so that it lies over the highlight.
        SetTextColor(GetSysColor(COLOR_BTNSHADOW));
    }
    CRect box(point, size);
    DrawText(text, length, &box, format);
    SetTextColor(oldColour);
    SetBkMode(oldMode);
    return TRUE;
}
