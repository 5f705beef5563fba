/*
 * Measures how many characters of a text fit a cell and draws them, with an ellipsis where the
 * text is cut. FitCellText does the arithmetic alone and gets its widths through a callback;
 * DrawCellText supplies that callback from the DC and paints the result.
 */
#include "ui/controls/gui/CellText.h"

#include "platform/gui/DC.h"

#include <algorithm>
#include <cstring>

CCellTextFit FitCellText(int length, int avail, int ellipsisWidth, const std::function<int(int)>& prefixWidth)
{
    CCellTextFit fit;
    if (avail < 1) return fit;
    const int n = std::min(length, avail);
    const int fullWidth = prefixWidth(n);
    if (fullWidth <= avail || avail < ellipsisWidth + 1) {
        fit.nShown = n;
        return fit;
    }
    // Start from the share of the characters that the room left by the ellipsis holds, then move one
    // character at a time.
    const int room = avail - ellipsisWidth;
    // With 20 characters of 10 pixels, avail 100 and an ellipsis of 12, room is 88 and the guess
    // is 20 * 88 / 200 = 8. The loops keep it, since 80 + 12 is below 100 and 90 + 12 is not. The
    // product is formed in long long so that a long text cannot overflow an int.
    int k = fullWidth > 0 ? std::clamp(int(static_cast<long long>(n) * room / fullWidth), 0, n) : n;
    while (k < n && prefixWidth(k + 1) + ellipsisWidth < avail)
        ++k;
    while (k > 0 && prefixWidth(k) + ellipsisWidth >= avail)
        --k;
    fit.nShown = k;
    fit.bEllipsis = k < n;
    return fit;
}

void DrawCellText(CDC* dc, const CRect& cell, COLORREF textColour, COLORREF backColour, LPCTSTR text,
                  LPCTSTR ellipsis, int ellipsisWidth)
{
    const int avail = cell.Width() - kCellTextIndent;
    if (avail < 1) return;
    const int length = text ? int(std::strlen(text)) : 0;
    const CCellTextFit fit = FitCellText(length, avail, ellipsisWidth, [&](int count) {
        return count ? dc->GetTextExtent(text, count).cx : 0;
    });
    const COLORREF oldText = dc->SetTextColor(textColour);
    const COLORREF oldBack = dc->SetBkColor(backColour);
    const int x = cell.left + kCellTextIndent;
    dc->ExtTextOut(x, cell.top, ETO_CLIPPED | ETO_OPAQUE, &cell, text ? text : "", UINT(fit.nShown), nullptr);
    if (fit.bEllipsis) {
        // The first call has already filled the whole cell; this one repaints from the end of the
        // shown text onwards.
        CRect rest(cell);
        rest.left = x + (fit.nShown ? dc->GetTextExtent(text, fit.nShown).cx : 0);
        dc->ExtTextOut(rest.left, cell.top, ETO_CLIPPED | ETO_OPAQUE, &rest, ellipsis,
                       UINT(std::strlen(ellipsis)), nullptr);
    }
    dc->SetTextColor(oldText);
    dc->SetBkColor(oldBack);
}
