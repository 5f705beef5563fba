/*
 * Asks a wrapping label for its own height, and otherwise measures the text on a memory device
 * context.
 */
#include "ui/dialogs/WrappedText.h"

#include "platform/gui/DC.h"
#include "platform/gui/Font.h"
#include "platform/gui/Wnd.h"

#include <QLabel>

int GetWrappedTextHeight(CWnd& text, int width)
{
    if (const auto* label = qobject_cast<const QLabel*>(text.GetQWidget()); label && label->wordWrap())
        return label->heightForWidth(width);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CFont* previousFont = dc.SelectObject(text.GetFont());
    CString shown;
    text.GetWindowText(shown);
    CRect rect(0, 0, width, 0);
    // DT_CALCRECT adjusts the rectangle instead of drawing, and DT_NOPREFIX measures an ampersand
    // as an ordinary character.
    dc.DrawText(shown, &rect, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    if (previousFont) dc.SelectObject(previousFont);
    return rect.Height();
}
