/*
 * Turns flags and a colour into stored words, list text, brace codes and HTML, and reads the
 * stored words back. The table kAttributeWords drives Format, Parse, Describe and MarkupCodes, so
 * the wording of a flag sits in one row, while HtmlEffects tests its flags directly. Format and
 * Parse form a pair: what the first writes, the second has to recognise. In the three table-driven
 * outputs the colour follows the flags.
 */
#include "values/TextStyleAttributes.h"

#include "values/NamedColours.h"

#include <vector>

namespace {

// The stored word is required, since Format appends it unchecked; a null description or markup
// keeps the attribute out of Describe or MarkupCodes, as with fixed width. Readings must be in
// lower case, because Parse lowers a word before comparing it.
struct CAttributeWords
{
    WORD flag;
    LPCTSTR word;        // written in the stored text
    LPCTSTR description; // shown in lists
    LPCTSTR markup;      // opening brace code
    // Read as the flag, in lower case; the stored word comes first.
    std::vector<LPCTSTR> readings;
};

// In bit order, which is the order of the stored words, descriptions and codes.
const CAttributeWords kAttributeWords[] = {
    {CTextStyleAttributes::kBold, "Bold", "Bold", "{b+}", {"bold", "b"}},
    {CTextStyleAttributes::kItalic, "Italic", "Italic", "{i+}", {"italic", "i"}},
    {CTextStyleAttributes::kUnderline, "Underline", "Underline", "{u+}", {"underline", "uline", "u"}},
    {CTextStyleAttributes::kSmallCaps, "SmallCaps", "Small Caps", "{s+}", {"smallcaps", "scaps", "s"}},
    {CTextStyleAttributes::kAllCaps, "AllCaps", "All Caps", "{c+}", {"allcaps", "caps", "a"}},
    {CTextStyleAttributes::kBigger, "Bigger", "1 Pt Bigger", "{h+1}", {"bigger"}},
    {CTextStyleAttributes::kFixedWidth, "FixedWidth", nullptr, nullptr, {"fixedwidth"}},
};

// The words of a stored text: split at blanks, except inside parentheses.
std::vector<CString> SplitStyleWords(const CString& text)
{
    // The parentheses stay in the word, and repeated blanks yield no empty words: "Bold (x y)
    // Italic" gives "Bold", "(x y)" and "Italic". An unclosed "(" draws the rest of the text into
    // one word.
    std::vector<CString> words;
    CString word;
    int depth = 0;
    for (int i = 0; i < text.GetLength(); ++i) {
        const char c = text[i];
        if (c == '(') ++depth;
        // The depth does not drop below 0, so a stray ")" leaves later blanks able to split.
        if (c == ')' && depth > 0) --depth;
        if (c == ' ' && depth == 0) {
            if (!word.IsEmpty()) words.push_back(word);
            word.Empty();
        } else {
            word += c;
        }
    }
    if (!word.IsEmpty()) words.push_back(word);
    return words;
}

void AppendJoined(CString& text, LPCTSTR separator, const CString& item)
{
    if (!text.IsEmpty()) text += separator;
    text += item;
}

} // namespace

CString CTextStyleAttributes::Format() const
{
    if (m_flags == 0 && !HasColour()) return "Normal";
    CString text;
    for (const CAttributeWords& attribute : kAttributeWords)
        if (m_flags & attribute.flag) AppendJoined(text, " ", attribute.word);
    if (HasColour()) {
        // A palette name of several words is kept together by parentheses, so it reads back as one.
        const CString colour = ColourText(m_colour);
        AppendJoined(text, " ", colour.Find(' ') >= 0 ? "(" + colour + ")" : colour);
    }
    return text;
}

void CTextStyleAttributes::Parse(LPCTSTR text)
{
    *this = CTextStyleAttributes();
    const CString whole = text ? text : "";
    if (whole.IsEmpty() || whole.CompareNoCase("Normal") == 0) return;
    for (CString word : SplitStyleWords(whole)) {
        word.MakeLower();
        bool named = false;
        for (const CAttributeWords& attribute : kAttributeWords) {
            for (LPCTSTR reading : attribute.readings) {
                if (word == reading) {
                    m_flags |= attribute.flag;
                    named = true;
                }
            }
        }
        if (!named) {
            // Takes off the parentheses that Format puts round a colour name with blanks, so that
            // the bare name is read.
            if (word.GetLength() > 1 && word[0] == '(' && word[word.GetLength() - 1] == ')')
                word = word.Mid(1, word.GetLength() - 2);
            COLORREF colour = DEFAULT_COLOUR;
            // A word that names no flag sets the colour afresh, so the last such word decides: an
            // unreadable one after a readable colour takes that colour away again.
            m_colour = ParseColourText(word, colour) ? colour : DEFAULT_COLOUR;
        }
    }
}

CString CTextStyleAttributes::Describe() const
{
    CString text;
    for (const CAttributeWords& attribute : kAttributeWords)
        if ((m_flags & attribute.flag) && attribute.description)
            AppendJoined(text, ", ", attribute.description);
    if (HasColour()) AppendJoined(text, ", ", ColourName(m_colour, FALSE));
    return text;
}

CString CTextStyleAttributes::MarkupCodes() const
{
    CString codes;
    for (const CAttributeWords& attribute : kAttributeWords)
        if ((m_flags & attribute.flag) && attribute.markup) codes += attribute.markup;
    if (HasColour()) codes += "{r" + ColourToHtml(m_colour) + "}";
    return codes;
}

CString CTextStyleAttributes::HtmlColour() const
{
    return ColourToHex(m_colour);
}

CString CTextStyleAttributes::HtmlEffects(BOOL opening) const
{
    // Opening and closing calls each work out the needed tags from the current fields, so flags
    // and colour must not change between the two. Bold and bigger opens font, then bold, and
    // closes bold, then font.
    const bool font = (m_flags & kBigger) || HasColour();
    const bool bold = m_flags & kBold;
    const bool italic = m_flags & kItalic;
    CString html;
    if (opening) {
        if (font) {
            html = "<font";
            if (m_flags & kBigger) html += " size=\"+1\"";
            if (HasColour()) html += " color=\"#" + HtmlColour() + "\"";
            html += ">";
        }
        if (bold) html += "<b>";
        if (italic) html += "<i>";
    } else {
        if (italic) html += "</i>";
        if (bold) html += "</b>";
        if (font) html += "</font>";
    }
    return html;
}
