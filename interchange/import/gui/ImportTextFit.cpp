#include "interchange/import/gui/ImportTextFit.h"

#include "platform/gui/Wnd.h"
#include "ui/desktop/WindowDrawing.h"
#include "ui/dialogs/WrappedText.h"

void FitImportText(CWnd& window, CWnd& text, std::span<const int> below)
{
    const CRect rect = GetChildRectInParent(&text);
    const int dy = GetWrappedTextHeight(text, rect.Width()) - rect.Height();
    if (dy <= 0) return;
    text.MoveWindow(rect.left, rect.top, rect.Width(), rect.Height() + dy, FALSE);
    for (const int id : below) {
        if (CWnd* control = window.GetDlgItem(id)) {
            const CRect place = GetChildRectInParent(control);
            control->MoveWindow(place.left, place.top + dy, place.Width(), place.Height(), FALSE);
        }
    }
    CRect frame;
    window.GetWindowRect(&frame);
    window.SetWindowPos(nullptr, 0, 0, frame.Width(), frame.Height() + dy,
                        SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}
