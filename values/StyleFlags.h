#pragma once
// CStyleFlags: the look of a text style beyond its typeface and size, a set of flags and a colour. The
// text styles and the title highlight styles hold it; it turns into the words shown to the user, the
// words stored in configuration texts, the brace codes of the layout engine and HTML font tags.

#include "platform/base/String.h"
#include "platform/base/Types.h"
#include "text/ColourText.h"

class CStyleFlags
{
public:
    enum : WORD
    {
        kBold = 1,
        kItalic = 2,
        kUnderline = 4,
        kSmallCaps = 8,
        kAllCaps = 16,
        kBigger = 32,     // one point bigger
        kFixedWidth = 64, // not drawn: the style dialog offers fixed-pitch faces only
        kSmaller = 128,   // one size smaller; set only by program code, never stored
    };

    BOOL IsAutomaticColour() const { return m_colour == DEFAULT_COLOUR; }
    bool operator==(const CStyleFlags&) const = default;

    // The display words of the set flags, then the colour's name, joined with ", "; empty for none.
    CString GetDisplayText() const;
    // "Normal" for no flags and the automatic colour; else the stored words and the colour's stored
    // name joined with blanks.
    CString ToText() const;
    // Reads the stored form; words that are no keyword are read together as a colour name, which
    // leaves the automatic colour when it does not read. Never fails.
    void FromText(LPCTSTR text);
    // The brace codes of bold to one point bigger, then "{r#rrggbb}" unless the colour is automatic.
    CString GetMarkup() const;
    // Six upper-case hexadecimal digits, red first; black for the automatic colour.
    CString GetHtmlColour() const;
    // The font, bold and italic tags that open the style, or the end tags that close it.
    CString GetHtmlFontTags(BOOL opening) const;

    WORD m_flags = 0;
    COLORREF m_colour = DEFAULT_COLOUR;
};
