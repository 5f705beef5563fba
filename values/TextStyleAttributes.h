#pragma once
// The attributes of a highlighted text: bold, italic, underline, small or all capitals, one point
// bigger, fixed width and a colour, with their stored words ("Bold Italic Red"), their description
// for lists, and their renditions as form markup codes and as HTML.

#include "platform/base/String.h"
#include "platform/base/Types.h"
#include "text/ColourText.h"

class CTextStyleAttributes
{
public:
    enum : WORD
    {
        kBold = 0x01,
        kItalic = 0x02,
        kUnderline = 0x04,
        kSmallCaps = 0x08,
        kAllCaps = 0x10,
        kBigger = 0x20,
        kFixedWidth = 0x40,
    };

    // "Normal" without flags and colour; else the words of the set flags in bit order and the colour's
    // palette name or "#rrggbb", joined by single blanks.
    CString Format() const;
    // Clears, then reads the words (any case; parentheses keep a group with blanks together). An empty
    // text or "Normal" is nothing; "b", "i", "u", "s", "a" and the other short forms name flags; any
    // other word is read as a colour, an unreadable one leaving no colour. Never fails.
    void Parse(LPCTSTR text);
    // "Bold, Italic, 1 Pt Bigger, Red": the attributes' names and the colour's.
    CString Describe() const;
    // The opening brace codes of the set attributes, "{b+}" to "{h+1}", then "{r#rrggbb}" when coloured.
    CString MarkupCodes() const;
    // Six upper-case hexadecimal digits, red first; black without a colour.
    CString HtmlColour() const;
    // Opening: a font tag when bigger or coloured, then "<b>" and "<i>"; closing: their end tags in
    // reverse order. Underline, capitals and fixed width have no HTML.
    CString HtmlEffects(BOOL opening) const;

    bool HasColour() const { return m_colour != DEFAULT_COLOUR; }
    bool operator==(const CTextStyleAttributes&) const = default;

    WORD m_flags = 0;
    COLORREF m_colour = DEFAULT_COLOUR;
};
