/*
 * Turns a set of style bits and a colour into display text, stored text, brace codes and HTML
 * tags, and reads the stored text back. One table gives the words for the first three forms, and
 * its order is the order of the output. Reading uses a separate keyword table with more spellings,
 * and what matches no keyword is taken as the colour. The HTML tags are built directly from the
 * bits.
 */
#include "values/StyleFlags.h"

#include "platform/base/Array.h"
#include "text/ShellValues.h"
#include "text/Split.h"
#include "values/NamedColours.h"

namespace {

struct FlagWords
{
    WORD bit;
    const char* display; // nullptr: not shown to the user
    const char* stored;  // nullptr: never stored
    const char* markup;  // nullptr: no brace code
};

// Stored words contain no space, unlike "Small Caps", because FromText splits at spaces.
constexpr FlagWords kFlagWords[] = {
    {CStyleFlags::kBold, "Bold", "Bold", "{b+}"},
    {CStyleFlags::kItalic, "Italic", "Italic", "{i+}"},
    {CStyleFlags::kUnderline, "Underline", "Underline", "{u+}"},
    {CStyleFlags::kSmallCaps, "Small Caps", "SmallCaps", "{s+}"},
    {CStyleFlags::kAllCaps, "All Caps", "AllCaps", "{c+}"},
    {CStyleFlags::kBigger, "1 Pt Bigger", "Bigger", "{h+1}"},
    {CStyleFlags::kFixedWidth, nullptr, "FixedWidth", nullptr},
    {CStyleFlags::kSmaller, nullptr, nullptr, nullptr},
};

struct FlagKeyword
{
    const char* word; // lower case
    WORD bit;
};

// Each stored word of kFlagWords must appear here in lower case, or FromText would take it for
// part of a colour name.
constexpr FlagKeyword kFlagKeywords[] = {
    {"bold", CStyleFlags::kBold},
    {"b", CStyleFlags::kBold},
    {"italic", CStyleFlags::kItalic},
    {"i", CStyleFlags::kItalic},
    {"underline", CStyleFlags::kUnderline},
    {"uline", CStyleFlags::kUnderline},
    {"u", CStyleFlags::kUnderline},
    {"smallcaps", CStyleFlags::kSmallCaps},
    {"scaps", CStyleFlags::kSmallCaps},
    {"s", CStyleFlags::kSmallCaps},
    {"allcaps", CStyleFlags::kAllCaps},
    {"caps", CStyleFlags::kAllCaps},
    {"a", CStyleFlags::kAllCaps},
    {"bigger", CStyleFlags::kBigger},
    {"fixedwidth", CStyleFlags::kFixedWidth},
};

void Append(CString& text, LPCTSTR separator, LPCTSTR word)
{
    if (!text.IsEmpty()) text += separator;
    text += word;
}

// Lowers its own copy of the word, so any case matches; 0 means that it is no keyword.
WORD KeywordBit(CString word)
{
    word.MakeLower();
    for (const FlagKeyword& keyword : kFlagKeywords) {
        if (word == keyword.word) return keyword.bit;
    }
    return 0;
}

// "<font ...>" becomes "</font>", "<b>" "</b>".
CString EndTag(const CString& tag)
{
    // A font tag has its first space at 5, so Mid(1, 4) takes the name and the bracket is put
    // back; a tag without attributes still has its own.
    const int space = tag.Find(' ');
    return "</" + (space < 0 ? tag.Mid(1) : tag.Mid(1, space - 1) + ">");
}

} // namespace

CString CStyleFlags::GetDisplayText() const
{
    CString text;
    for (const FlagWords& words : kFlagWords) {
        if ((m_flags & words.bit) && words.display) Append(text, ", ", words.display);
    }
    if (!IsAutomaticColour()) Append(text, ", ", ColourName(m_colour, AmericanEnglish));
    return text;
}

CString CStyleFlags::ToText() const
{
    // A style with only kSmaller set passes this test and gives the empty text, which FromText
    // reads as it does "Normal".
    if (m_flags == 0 && IsAutomaticColour()) return "Normal";
    CString text;
    for (const FlagWords& words : kFlagWords) {
        if ((m_flags & words.bit) && words.stored) Append(text, " ", words.stored);
    }
    if (!IsAutomaticColour()) Append(text, " ", ColourText(m_colour));
    return text;
}

void CStyleFlags::FromText(LPCTSTR text)
{
    m_flags = 0;
    m_colour = DEFAULT_COLOUR;
    if (!text || !*text || CString(text).CompareNoCase("Normal") == 0) return;
    CStringArray words;
    SplitStringAt(text, words, ' ', 0);
    CString colourName;
    // Colour words may stand anywhere: "dark bold red" sets bold and leaves "dark red" as the
    // colour name.
    for (INT_PTR i = 0; i < words.GetSize(); ++i) {
        const WORD bit = KeywordBit(words[i]);
        if (bit)
            m_flags |= bit;
        else
            Append(colourName, " ", words[i]);
    }
    // An unreadable colour name costs only the colour; the flags already found stay.
    if (!colourName.IsEmpty() && !ParseColourText(colourName, m_colour)) m_colour = DEFAULT_COLOUR;
}

CString CStyleFlags::GetMarkup() const
{
    CString text;
    for (const FlagWords& words : kFlagWords) {
        if ((m_flags & words.bit) && words.markup) text += words.markup;
    }
    if (!IsAutomaticColour()) text += "{r" + ColourToHtml(m_colour) + "}";
    return text;
}

CString CStyleFlags::GetHtmlColour() const
{
    return ColourToHex(m_colour);
}

CString CStyleFlags::GetHtmlFontTags(BOOL opening) const
{
    // Both size bits together cancel out: 1 - 1 = 0, and no size attribute is written.
    const int sizeStep = ((m_flags & kBigger) ? 1 : 0) - ((m_flags & kSmaller) ? 1 : 0);
    CStringArray tags;
    if (!IsAutomaticColour() || sizeStep != 0) {
        CString font = "<font";
        if (sizeStep != 0) font += sizeStep > 0 ? " size=\"+1\"" : " size=\"-1\"";
        if (!IsAutomaticColour()) font += " color=\"#" + GetHtmlColour() + "\"";
        tags.Add(font + ">");
    }
    if (m_flags & kBold) tags.Add("<b>");
    if (m_flags & kItalic) tags.Add("<i>");

    CString text;
    if (opening) {
        for (INT_PTR i = 0; i < tags.GetSize(); ++i)
            text += tags[i];
    } else {
        // Closes in reverse so that the tags nest: font, b, i are closed as i, b, font. The list
        // is rebuilt from the current style, which must therefore be the same as at the opening
        // call.
        for (INT_PTR i = tags.GetSize() - 1; i >= 0; --i)
            text += EndTag(tags[i]);
    }
    return text;
}
