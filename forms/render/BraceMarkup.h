#pragma once
// The brace-code language of laid-out texts. "{b+}" and "{b-}" switch bold (likewise "i" italic, "u"
// underline, "s" small capitals, "c" all capitals, "H" hidden text), "{k+}" and "{k-}" save and bring
// back the attributes, "{f...}" selects a text style by name or description, "{h...}" changes the size,
// "{r#rrggbb}" the colour, "{T...}" sets tab stops, and "{t}", "{L n}", "{p...}" and "{v n}" place a
// tab, an indent, a picture and a line break. Interpreting a text gives its characters, each with the
// font it is drawn in, and the inline items; measuring and breaking into lines come after.
//
// Field values are filled into texts before they get here, so any text may be hostile: numbers, stacks,
// tab stops and the fonts of one text are bounded, and the work is linear in the text's length.

#include "forms/render/InlineItems.h"
#include "values/TextStyle.h"
#include "platform/base/String.h"
#include "text/NamedStringMap.h"

#include <vector>

inline constexpr int kDefaultTabInterval = 8;
// The largest number "L", "v" and "T" take; larger ones are held to it.
inline constexpr int kMaxBraceCodeNumber = 1000;
// The most entries of the size stack, the saved states and the tab stops; further ones are ignored.
inline constexpr int kMaxBraceCodeStack = 256;
// The most fonts one text makes; further attribute changes keep the font in force.
inline constexpr int kMaxLayoutFonts = 64;

// Stands in the text for an inline item.
inline constexpr char kInlineItemCharacter = '!';
inline constexpr int kNoInlineItem = -1;

struct CBraceMarkupOptions
{
    const CNamedStringMap* styles = nullptr; // the database's text styles; none: descriptions only
    CString styleName;                       // in force at the start; "Default" when it does not resolve
    int paragraphSpacing = 0;                // points before a line that follows a line feed
    BOOL tidyBlankLines = FALSE; // leading and trailing line feeds dropped, runs of them cut to two
    int xResolution = 96;        // layout units per inch, for picture sizes
    int yResolution = 96;
};

struct CMarkedUpText
{
    // Each character of the text has its font, the spacing before the next line (points, at "\n") and
    // its inline item (kNoInlineItem for ordinary characters).
    CString m_text;
    std::vector<int> m_fonts;
    std::vector<int> m_spacings;
    std::vector<int> m_items;

    std::vector<CInlineItem> m_inlineItems;
    // By font index: the style of the font, with the size changes applied and no capitals flags.
    std::vector<CTextStyle> m_fontStyles;
    // In average character widths, as the text leaves them.
    int m_tabInterval = kDefaultTabInterval;
    std::vector<int> m_tabStops;
};

// Carriage returns before line feeds dropped; with tidying also the blank lines at the ends, and runs
// of more than two line feeds cut to two.
CString PrepareMarkupLines(LPCTSTR text, BOOL tidyBlankLines);

// Interprets the codes of a prepared text.
void InterpretBraceMarkup(LPCTSTR text, const CBraceMarkupOptions& options, CMarkedUpText& result);
