/*
 * Puts a text style on a device context for the object's lifetime. The constructors settle
 * m_style, Select swaps its font and colour in, and the destructor restores what Select saved.
 */
#include "ui/asks/PrintTextStyle.h"

#include "platform/gui/DC.h"
#include "ui/styles/gui/PrintTextColour.h"

CPrintTextStyle::CPrintTextStyle(CDC& dc, const CNamedStringMap* styles, LPCTSTR name, LPCTSTR fallback)
    : m_dc(dc)
{
    if (!styles || !m_style.Lookup(*styles, name)) {
        m_style.Reset();
        if (fallback) m_style.SetDescription(fallback);
    }
    Select();
}

CPrintTextStyle::CPrintTextStyle(CDC& dc, const CTextStyle& style) : m_style(style), m_dc(dc)
{
    Select();
}

void CPrintTextStyle::Select()
{
    CDC& dc = m_dc;
    const WORD flags = m_style.m_style.m_flags;
    const int points = m_style.m_size + ((flags & CStyleFlags::kBigger) ? 1 : 0);
    // A negative height asks for character height. Adding 36 before dividing by 72 rounds to the
    // nearest pixel: 11 points at 600 dpi give 6636 / 72, so -92.
    const int height = -(points * dc.GetDeviceCaps(LOGPIXELSY) + 36) / 72;
    m_font.CreateFont(height, 0, 0, 0, (flags & CStyleFlags::kBold) ? FW_BOLD : FW_NORMAL,
                      (flags & CStyleFlags::kItalic) ? 1 : 0, (flags & CStyleFlags::kUnderline) ? 1 : 0, 0,
                      DEFAULT_CHARSET, 0, 0, 0, 0, m_style.m_face);
    m_pOldFont = dc.SelectObject(&m_font);
    m_oldColour = dc.SetTextColor(m_style.m_style.IsAutomaticColour() ? GetDefaultPrintTextColour(&dc)
                                                                      : m_style.m_style.m_colour);
}

CPrintTextStyle::~CPrintTextStyle()
{
    // m_font is destroyed right after this body, so it must leave the device context first.
    m_dc.SelectObject(m_pOldFont);
    m_dc.SetTextColor(m_oldColour);
}
