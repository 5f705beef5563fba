#pragma once
// CColourButton: a clickable sample that shows its caption in a chosen colour on the button face,
// as plain text or through the form-text markup with a text style, and that can send a configured
// message when clicked. A plain caption wrapped over lines (DT_WORDBREAK) is centred as a block when
// its format asks for DT_VCENTER, which text drawing honours only for a single line; one with more
// lines than fit is shown on one line, ending in an ellipsis.

#include "platform/base/String.h"
#include "ui/controls/gui/MyButton.h"

class CDC;
class CRect;

class CColourButton : public CMyButton
{
    DECLARE_DYNAMIC(CColourButton)
public:
    // The colours' "not set": the button text, and the button shadow when disabled.
    static constexpr COLORREF kUnsetColour = 0xFF000000;
    static constexpr UINT kDefaultTextFormat = 0x8825; // centred, one line, no prefix, end ellipsis

    void SetPlainText(UINT nFormat);
    void SetMarkupStyle(LPCTSTR lpszStyle);
    void SetEdge(BOOL bEdge);
    void SetFocusFrame(BOOL bFocusFrame);
    void SetTextColours(COLORREF colour, BOOL bRedraw);
    void SetTextColour(COLORREF colour, BOOL bRedraw);
    void SetDisabledTextColour(COLORREF colour, BOOL bRedraw);
    // The colour the caption is drawn in now.
    COLORREF GetCaptionColour() const;
    // Whether a plain caption needs more room than the button gives it (wider, or with DT_WORDBREAK
    // more lines than fit), so that it shows cut short.
    BOOL IsCaptionCut();

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    BOOL m_bPlainText = TRUE;
    UINT m_nTextFormat = kDefaultTextFormat;
    CString m_strStyle;
    BOOL m_bEdge = TRUE;
    BOOL m_bFocusFrame = TRUE;
    COLORREF m_crText = kUnsetColour;
    COLORREF m_crDisabledText = kUnsetColour;
    BOOL m_bPostClick = FALSE;
    HWND m_hClickTarget = nullptr;
    UINT m_nClickMessage = 0;
    WPARAM m_wClickParam = 0;
    LPARAM m_lClickParam = 0;

private:
    // The client area inside the edge, where the caption goes.
    CRect GetCaptionRect() const;
};

// The caption with the colour code in front that the markup reads: "{r#rrggbb}" in lower case.
CString ColourButtonMarkup(COLORREF colour, LPCTSTR lpszCaption);

// Draws markup with a text style in the rectangle, centred; installed by the form-text layout engine.
// Until one is installed, markup mode draws the caption as plain text.
using ColourButtonMarkupDrawer = void (*)(CDC& dc, const CRect& rect, LPCTSTR lpszStyle, LPCTSTR lpszMarkup);
void SetColourButtonMarkupDrawer(ColourButtonMarkupDrawer drawer);
