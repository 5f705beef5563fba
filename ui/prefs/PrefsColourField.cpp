/*
 * Lets a page edit a colour through a read-only edit and the button behind it. DdxPrefsColour ties
 * the two together on the first exchange and from then on just moves the colour between the page's
 * variable and m_colour. A click changes m_colour and the edit at once, but the page's variable
 * follows only at the next saving exchange.
 */
#include "ui/prefs/PrefsColourField.h"

#include "persist/PreferenceValues.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/Messages.h"
#include "platform/gui/Wnd.h"
#include "resources/controls.h"
#include "text/ShellValues.h"
#include "text/gui/ButtonImages.h"
#include "ui/controls/gui/HintCtrl.h"
#include "ui/files/ExchangeHintCtrl.h"
#include "ui/values/NamedColours.h"

#include <QColor>
#include <QColorDialog>

namespace {

// Image word of the shared button images (index × 256): the colours.
constexpr int kColourImageWord = 6656;

} // namespace

void CPrefsColourButton::ShowColour()
{
    // Without a partner edit, as before the first exchange, there is nothing to write to.
    CWnd* edit = CWnd::FromHandle(m_hPartner);
    if (!edit) return;
    edit->SetWindowText(m_colour == kStandardColour ? m_strDefaultText
                                                    : ColourName(m_colour, AmericanEnglish));
}

void CPrefsColourButton::OnClicked()
{
    // The standard colour is tested for before the value is split into red, green and blue; for it
    // the dialog starts at white.
    QColorDialog dialog(m_colour == kStandardColour
                            ? QColor(Qt::white)
                            : QColor(GetRValue(m_colour), GetGValue(m_colour), GetBValue(m_colour)),
                        GetQWidget());
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted) return;
    const QColor chosen = dialog.selectedColor();
    m_colour = RGB(chosen.red(), chosen.green(), chosen.blue());
    ShowColour();
}

BOOL CPrefsColourButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // The click is only observed here; the message still goes on to CMyButton.
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) OnClicked();
    return CMyButton::OnChildNotify(message, wParam, lParam, pResult);
}

void DdxPrefsColour(CDataExchange* pDX, int nEditId, CPrefsColourButton& button, COLORREF& colour,
                    LPCTSTR lpszDefaultText, LPCTSTR lpszHint)
{
    if (!button.GetSafeHwnd()) {
        CWnd* edit = pDX->m_pDlgWnd->GetDlgItem(nEditId);
        // The button is found as the window after the edit, not by an id, so the dialog must keep
        // that order.
        CWnd* next = edit ? edit->GetNextWindow() : nullptr;
        if (next && button.SubclassWindow(next->GetSafeHwnd())) {
            button.m_hPartner = edit->GetSafeHwnd();
            button.m_strDefaultText = lpszDefaultText;
            if (CHintCtrl* hints = GetExchangeHintCtrl(pDX)) {
                hints->AddHint(edit, lpszHint);
                button.SetPartnerHints(hints, TRUE, "Click the button on the right to change the ~colour~.",
                                       "Click this button to select a ~colour~.");
            }
            button.SetImages(IDB_BUTTON_IMAGES, BUTTON_IMAGE_MASK, 16, 15, kColourImageWord,
                             kColourImageWord);
        }
    }
    if (pDX->m_bSaveAndValidate) {
        colour = button.m_colour;
    } else {
        button.m_colour = colour;
        button.ShowColour();
    }
}
