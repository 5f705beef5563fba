/*
 * Joins a small picker button to the edit before it, so that the pair shows and changes one
 * colour. Attach takes over both windows, and SetColour stores the colour and shows it in the
 * edit. A click disables the button with its partners and opens the palette, whose answer arrives
 * in OnPopupResult or OnPopupCancelled; both enable them again. DDX_ColourButton has to run before
 * DDX_Colour, which recognises the button by its C++ class and otherwise leaves the colour alone.
 */
#include "ui/styles/gui/ColourEditButton.h"

#include "platform/gui/DataExchange.h"
#include "platform/gui/SysColors.h"
#include "platform/gui/WindowStyles.h"
#include "text/ShellValues.h"
#include "ui/drawing/ButtonImages.h"
#include "ui/drawing/SystemColours.h"
#include "ui/styles/gui/ColourPalettePopup.h"
#include "values/NamedColours.h"

IMPLEMENT_DYNAMIC(CColourEditButton, CMyButton)

namespace {
// The colour picker of the program's button images (bitmap 1351), as an image word.
constexpr int kColourImageWord = 26 << 8;

// Black on a light colour, white on a dark one, judged by how bright the eye finds it.
COLORREF ReadableTextOn(COLORREF back)
{
    // The weights add up to 1000, so the result stays within 0 to 255. Pure green gives 587 * 255
    // / 1000 = 149 and gets black text; pure red gives 76 and gets white.
    const int brightness = (299 * GetRValue(back) + 587 * GetGValue(back) + 114 * GetBValue(back)) / 1000;
    return brightness < 128 ? RGB(255, 255, 255) : RGB(0, 0, 0);
}
} // namespace

BOOL CColourEditButton::Attach(CHintCtrl* pHints, LPCTSTR lpszHint, CWnd* pButton, COLORREF* pCustomColours,
                               LPCTSTR lpszDefault)
{
    if (!pButton || !SubclassWindow(pButton->m_hWnd)) return FALSE;
    // The edit is found by window order alone, as the window just before the button. Without one,
    // SetColour keeps the colour but shows nothing.
    if (CWnd* edit = GetWindow(GW_HWNDPREV)) m_edit.SubclassWindow(edit->m_hWnd);
    m_edit.m_bNoSelectOnFocus = TRUE;
    m_strDefault = lpszDefault ? lpszDefault : "";
    SetImages(IDB_BUTTON_IMAGES, BUTTON_IMAGE_MASK, BUTTON_IMAGE_WIDTH, BUTTON_IMAGE_HEIGHT, kColourImageWord,
              kColourImageWord);
    m_pCustomColours = pCustomColours;
    CString hint = lpszHint ? lpszHint : "";
    if (!hint.IsEmpty()) hint += "\r\n\r\n";
    hint += "Click the button on the right to change the ~colour~.";
    SetPartnerHints(pHints, TRUE, hint, "Click this button to select a ~colour~.");
    return TRUE;
}

void CColourEditButton::SetColour(COLORREF colour)
{
    m_crColour = colour;
    if (!m_edit.m_hWnd) return;
    const COLORREF window = SystemColours[COLOR_WINDOW];
    const COLORREF windowText = SystemColours[COLOR_WINDOWTEXT];
    CString text;
    // The automatic colour has zero red, green and blue bytes, so without this case it would be
    // shown and named like black.
    if (colour == CColourPalettePopup::kAutomaticColour) {
        m_edit.SetBackColour(window);
        m_edit.SetTextColour(windowText);
        text = m_strDefault.IsEmpty() ? CString("Default") : m_strDefault;
    } else {
        // Differs from Windows: there are no palette displays, so the name is never blanked for one.
        m_edit.SetBackColour(colour);
        m_edit.SetTextColour(ReadableTextOn(colour));
        text = ColourName(colour, AmericanEnglish);
    }
    m_edit.SetWindowText(text);
}

BOOL CColourEditButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // Only the button's own click is taken here; every other notification goes on to the base
    // class.
    if (message != WM_COMMAND || HIWORD(wParam) != BN_CLICKED)
        return CMyButton::OnChildNotify(message, wParam, lParam, pResult);
    // Disabled first, so that a second click cannot open another palette while one is open.
    EnableWithPartners(FALSE);
    // The palette lives until it accepts or cancels, and deletes itself.
    new CColourPalettePopup(GetPopupAnchor(), GetPopupAnchorTop(), this, m_crColour, m_pCustomColours,
                            m_strDefault.IsEmpty() ? nullptr : (LPCTSTR)m_strDefault);
    return TRUE;
}

void CColourEditButton::OnPopupResult(WPARAM, LPARAM lParam)
{
    SetColour(COLORREF(lParam));
    EnableWithPartners(TRUE);
}

void CColourEditButton::OnPopupCancelled(WPARAM, LPARAM)
{
    EnableWithPartners(TRUE);
}

void DDX_ColourButton(CDataExchange* pDX, int nIDC, CColourEditButton& button, LPCTSTR lpszHint,
                      LPCTSTR lpszDefault)
{
    // This runs on each exchange, loading or saving; a button that has its window was attached
    // earlier and must not be subclassed again.
    if (button.m_hWnd) return;
    CWnd* edit = pDX->m_pDlgWnd->GetDlgItem(nIDC);
    if (edit)
        button.Attach(pDX->m_pHintCtrl, lpszHint, edit->GetNextWindow(), GetCustomColours(), lpszDefault);
}

void DDX_Colour(CDataExchange* pDX, int nIDC, COLORREF& colour)
{
    CWnd* edit = CWnd::FromHandle(pDX->PrepareCtrl(nIDC));
    if (!dynamic_cast<CMyEdit*>(edit)) return;
    auto* button = dynamic_cast<CColourEditButton*>(edit->GetNextWindow());
    if (!button) return;
    if (pDX->m_bSaveAndValidate)
        colour = button->m_crColour;
    else
        button->SetColour(colour);
}
