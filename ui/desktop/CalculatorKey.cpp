/*
 * Fills in calculator keys and paints them. Both shorter setters build a key text and pass it to
 * Set, which writes the style, id, caption, span, new-row flag and key text. The rectangle and
 * virtual key are untouched by the setters, so the rectangle must be in place before Draw. Draw
 * works inwards through one shrinking rectangle: borders, face, bitmap, then the caption in the
 * space that remains.
 */
#include "ui/desktop/CalculatorKey.h"

#include "platform/gui/Bitmap.h"
#include "platform/gui/DC.h"
#include "platform/gui/Font.h"
#include "platform/gui/SysColors.h"
#include "text/AnsiChars.h"
#include "ui/drawing/SystemColours.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CCalculatorKey, CObject)

int CCalculatorKey::Set(const CCalculatorKeyStyle& style, int id, LPCTSTR caption, LPCTSTR keyText, int span,
                        BOOL newRow)
{
    m_style.CopyFrom(style);
    m_nId = id;
    m_strCaption = caption;
    m_nSpan = span;
    // Only the new-row bit changes, so a key that is set again while pressed stays pressed.
    m_dwFlags = newRow ? m_dwFlags | flagNewRow : m_dwFlags & ~DWORD(flagNewRow);
    m_strKeyText = keyText;
    MakeLowerAnsi(m_strKeyText);
    return 1;
}

int CCalculatorKey::SetWithCaption(const CCalculatorKeyStyle& style, int id, LPCTSTR caption, int span,
                                   BOOL newRow)
{
    return Set(style, id, caption, caption, span, newRow);
}

int CCalculatorKey::SetWithChar(const CCalculatorKeyStyle& style, int id, LPCTSTR caption, char key, int span,
                                BOOL newRow)
{
    // A zero character gives an empty key text.
    const char keyText[2] = {key, 0};
    return Set(style, id, caption, keyText, span, newRow);
}

void CCalculatorKey::Draw(CDC* dc)
{
    const COLORREF shadow = SystemColours[COLOR_BTNSHADOW];
    const COLORREF highlight = SystemColours[COLOR_BTNHIGHLIGHT];
    CRect content(m_rect);
    dc->Draw3dRect(&content, shadow, highlight);
    content.DeflateRect(1, 1);
    dc->Draw3dRect(&content, SystemColours[COLOR_WINDOWFRAME], SystemColours[COLOR_WINDOWFRAME]);
    content.DeflateRect(1, 1);
    // Both branches take four pixels off each side in all. The pressed one then moves only the
    // left and top edges by two, so centred content shifts about one pixel right and down, as if
    // pushed in.
    if (m_dwFlags & flagPressed) {
        dc->Draw3dRect(&content, shadow, shadow);
        content.DeflateRect(1, 1);
        dc->FillRect(&content, GetStockColourBrush(COLOR_BTNFACE));
        content.DeflateRect(1, 1);
        content.left += 2;
        content.top += 2;
    } else {
        dc->Draw3dRect(&content, highlight, shadow);
        content.DeflateRect(1, 1);
        dc->Draw3dRect(&content, SystemColours[COLOR_3DLIGHT], shadow);
        content.DeflateRect(1, 1);
        dc->FillRect(&content, GetStockColourBrush(COLOR_BTNFACE));
    }

    if (m_style.m_pBitmap && m_style.m_pBitmap->GetSafeHandle()) {
        const CSize size = m_style.m_pBitmap->GetSize();
        // Beside a caption the bitmap starts five pixels in. Alone it is centred: 16 pixels in a
        // width of 30 start 7 in, and one wider than the key starts at the left edge instead of
        // before it.
        const int x = !m_strCaption.IsEmpty()
                          ? content.left + 5
                          : std::max<int>(content.left, content.left + (content.Width() - size.cx) / 2);
        const int y = std::max<int>(content.top, content.top + (content.Height() - size.cy) / 2);
        // The size is cut to what fits inside the border; a key too small for any of it gives 0
        // and skips the copy.
        const int width = std::max<int>(0, std::min<int>(size.cx, content.right - x));
        const int height = std::max<int>(0, std::min<int>(size.cy, content.bottom - y));
        CDC memory;
        if (width > 0 && height > 0 && memory.CreateCompatibleDC(dc)) {
            CBitmap* previous = memory.SelectObject(m_style.m_pBitmap);
            dc->BitBlt(x, y, width, height, &memory, 0, 0, SRCCOPY);
            // The bitmap belongs to the style's owner, so it must leave the memory DC before that
            // DC is destroyed.
            memory.SelectObject(previous);
        }
        content.left += width;
    }

    if (!m_strCaption.IsEmpty()) {
        CFont* previous = m_style.m_hFont ? dc->SelectObject(CFont::FromHandle(m_style.m_hFont)) : nullptr;
        dc->SetTextColor(m_style.m_crText);
        dc->SetBkColor(SystemColours[COLOR_BTNFACE]);
        // No prefix handling, so an ampersand in a caption is drawn as itself.
        dc->DrawText(m_strCaption, &content, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        if (previous) dc->SelectObject(previous);
    }
}
