/*
 * Gives the controls listed in m_ids window-text colour on the button-face colour, by two routes
 * that both take their colours from ColoursOf. GetCtlColour answers a request for one control with
 * a brush and DC colours, while ApplyTo sets the colours in the palettes of the widgets of a
 * dialog.
 */
#include "ui/dialogs/EditColourList.h"

#include "platform/gui/Brush.h"
#include "platform/gui/DC.h"
#include "platform/gui/SysColors.h"
#include "platform/gui/Wnd.h"
#include "ui/drawing/SystemColours.h"

#include <QPalette>
#include <QWidget>

BOOL CEditColourList::IsListed(UINT nCtrlId) const
{
    for (int i = 0; i < int(m_ids.GetSize()); ++i) {
        if (m_ids[i] == nCtrlId) return TRUE;
    }
    return FALSE;
}

void CEditColourList::ColoursOf(UINT nCtrlId, COLORREF& crText, COLORREF& crBack, HBRUSH& hBrush)
{
    crText = GetSysColor(COLOR_WINDOWTEXT);
    crBack = GetSysColor(COLOR_BTNFACE);
    CBrush* face = GetStockColourBrush(COLOR_BTNFACE);
    hBrush = face ? HBRUSH(*face) : nullptr;
    // Called last, so an override starts from the defaults and its changes reach both routes.
    AdjustColours(nCtrlId, crText, crBack, hBrush);
}

HBRUSH CEditColourList::GetCtlColour(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    if ((nCtlColor != CTLCOLOR_MSGBOX && nCtlColor != CTLCOLOR_EDIT) || !pWnd) return nullptr;
    const UINT id = UINT(pWnd->GetDlgCtrlID());
    if (!IsListed(id)) return nullptr;
    COLORREF text = 0;
    COLORREF back = 0;
    HBRUSH brush = nullptr;
    ColoursOf(id, text, back, brush);
    if (pDC) {
        pDC->SetTextColor(text);
        pDC->SetBkColor(back);
    }
    return brush;
}

void CEditColourList::ApplyTo(CWnd* pDlg)
{
    for (int i = 0; pDlg && i < int(m_ids.GetSize()); ++i) {
        CWnd* control = pDlg->GetDlgItem(int(m_ids[i]));
        QWidget* widget = control ? control->GetQWidget() : nullptr;
        if (!widget) continue;
        COLORREF text = 0;
        COLORREF back = 0;
        HBRUSH brush = nullptr;
        ColoursOf(m_ids[i], text, back, brush);
        // Changing a copy of the widget's own palette keeps its other colour roles as they were.
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Base, QColor(GetRValue(back), GetGValue(back), GetBValue(back)));
        // Only the two colours are used here; a brush replaced in AdjustColours shows only through
        // GetCtlColour.
        palette.setColor(QPalette::Text, QColor(GetRValue(text), GetGValue(text), GetBValue(text)));
        widget->setPalette(palette);
    }
}
