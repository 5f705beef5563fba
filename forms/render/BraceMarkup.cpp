/*
 * Text with "{...}" codes becomes plain characters, each with a font number, a spacing and an
 * inline item number at the same index. The reader goes through the text once: a code changes the
 * attribute state, ApplyFont turns that state into an entry of the font list, and the characters
 * that follow carry its number. Tabs, pictures and indents take part as placeholder characters
 * that point into a list of items. Tidying of line ends is a separate step on the raw text, which
 * the interpreter does not call itself.
 */
#include "forms/render/BraceMarkup.h"

#include "forms/render/TextAttributeState.h"
#include "persist/LineBreaks.h"
#include "platform/base/Array.h"
#include "text/AnsiChars.h"
#include "text/ColourText.h"
#include "text/NumberText.h"
#include "text/Split.h"

#include <algorithm>
#include <map>
#include <string>
#include <tuple>

namespace {

constexpr LPCTSTR kDefaultStyleName = "Default";
// A larger change in one "h" code is ignored, not cut down to this.
constexpr int kMaxSizeChange = 254;

// The characters that end a word: after one, an item or a break is drawn in the full-size font even
// while small capitals are on.
bool IsWordSeparator(char c)
{
    switch (c) {
    case ' ':
    case ';':
    case '.':
    case ':':
    case '\n':
    case '\r':
    case '\t':
    case '-':
    case '/':
    case '?':
    case '&':
    case '\'':
    case '`':
        return true;
    default:
        return false;
    }
}

// +1 or -1 for the argument of a switching code, 0 for one that is ignored. No argument counts as "+";
// one that starts with neither sign gets a "+" put in front, so only the bare signs are acted on and
// "{b+1}" or "{b--}" do nothing.
int SwitchStep(const CString& argument)
{
    if (argument.IsEmpty() || argument == "+") return 1;
    return argument == "-" ? -1 : 0;
}

// A switching code's counter after the step: a "-" with no "+" left to close does nothing, since a
// counter below 0 would switch the attribute (or the hiding) on where the text asks for it off.
int Stepped(int counter, int step)
{
    return std::max(0, counter + step);
}

// A number of "L", "v" or "T", held to the largest one taken.
bool ParseCodeNumber(const CString& text, int& value)
{
    // Only the upper end is held, so a negative number passes and the callers must test for it
    // themselves.
    if (!ParseInt(text, value)) return false;
    value = std::min(value, kMaxBraceCodeNumber);
    return true;
}

// One reader serves one text: its output is moved away at the end of Read and its state is never
// set back. It keeps references to the options and the result, so both must outlive it.
class CBraceMarkupReader
{
public:
    CBraceMarkupReader(const CBraceMarkupOptions& options, CMarkedUpText& result)
        : m_options(options), m_result(result)
    {
    }

    void Read(const CString& text);

private:
    void CarryOut(char code, const CString& argument);
    void Switch(int& counter, int step);
    void SaveOrRestore(int step);
    void ChangeSize(const CString& argument);
    void SetTabs(const CString& argument);
    void AddItem(const CInlineItem& item);
    void AddLineBreak(int spacing);
    void AddCharacter(char c, int font);
    bool SelectStyle(const CString& nameOrDescription);
    void ApplyFont();
    int FontFor(const CTextStyle& style);
    // The font of an item or break: the small one while small capitals are on inside a word.
    int ItemFont() const
    {
        return m_smallCaps && m_inWord && m_smallCapsFont >= 0 ? m_smallCapsFont : m_font;
    }

    const CBraceMarkupOptions& m_options;
    CMarkedUpText& m_result;
    CTextAttributeState m_state;
    std::vector<CTextAttributeState> m_saved;
    // A font's key stands for its description (face, size, flags and colour) without formatting it.
    using FontKey = std::tuple<int, WORD, COLORREF, CString>;
    // Maps to indexes in the result's font list, so that going back to an earlier look, as in
    // "{b}x{b-}y{b}z", reuses its entry.
    std::map<FontKey, int> m_fontKeys;
    std::string m_text; // the output, handed to the result at the end
    int m_font = -1;
    // Keeps its last value when small capitals go off, so it means something only while
    // `m_smallCaps` is on.
    int m_smallCapsFont = -1;
    bool m_smallCaps = false;
    bool m_allCaps = false;
    bool m_inWord = false;
    bool m_begun = false; // something other than a line break was met
};

void CBraceMarkupReader::Read(const CString& text)
{
    // Whichever way this goes, ApplyFont has run once, so `m_font` is a valid index before the
    // first character is added.
    if (!SelectStyle(m_options.styleName) && !SelectStyle(kDefaultStyleName)) ApplyFont();

    // Counts nested "H" codes: in "{H}{H}x{H-}y{H-}z" the counter goes 1, 2, 1, 0 and only "z"
    // comes out.
    int hidden = 0;
    bool escaped = false;
    const int length = text.GetLength();
    // The text's length is an upper bound for the output, since an ordinary character gives at
    // most one entry and so does a whole code.
    m_result.m_fonts.reserve(size_t(length));
    m_result.m_spacings.reserve(size_t(length));
    m_result.m_items.reserve(size_t(length));
    for (int i = 0; i < length; ++i) {
        const char c = text[i];
        if (c != '{') {
            // True only for the character directly before a brace; the next ordinary character
            // overwrites it.
            escaped = c == '\\' && !hidden;
            if (c == '\n' || c == '\r') {
                // PrepareMarkupLines trims the raw text and so cannot reach a break behind a
                // leading code, as in "{b}\nText"; this test drops it, because a switching code
                // does not set `m_begun`. A break from a "v" code does not pass through here and
                // stays.
                if (hidden || (m_options.tidyBlankLines && !m_begun)) continue;
                // Both characters come out as "\n", but only a line feed of the text carries the
                // paragraph spacing.
                AddLineBreak(c == '\n' ? m_options.paragraphSpacing : 0);
                continue;
            }
            if (hidden) continue;
            m_begun = true;
            const BYTE code = BYTE(c);
            // Small capitals are capitals in a smaller font for what was written in lower case:
            // "Abc" gives "A" in the full font and "BC" in the small one.
            const int font =
                m_smallCaps && IsAnsiLower(code) && m_smallCapsFont >= 0 ? m_smallCapsFont : m_font;
            AddCharacter(m_allCaps || m_smallCaps ? char(AnsiToUpper(code)) : c, font);
            m_inWord = !IsWordSeparator(c);
            continue;
        }
        if (escaped) {
            // The backslash written before it becomes the brace, and what follows is ordinary text.
            if (!hidden && !m_text.empty() && m_text.back() == '\\') m_text.back() = '{';
            escaped = false;
            continue;
        }
        const int close = text.Find('}', i);
        // A brace that is never closed ends the reading: "ab{cd" gives "ab".
        if (close < 0) break;
        const int start = i;
        // The loop's own increment then steps past the closing brace; "{}" has no code letter and
        // is skipped.
        i = close;
        if (close == start + 1) continue;
        const char letter = text[start + 1];
        CString argument = text.Mid(start + 2, close - start - 2);
        // Underscores and commas can be written as codes in an argument. They are put back before
        // the code is carried out, so SetTabs also splits at commas restored here.
        argument.Replace(kMarkupUnderscoreCode, '_');
        argument.Replace(kMarkupCommaCode, ',');
        // Handled ahead of the other codes because it must work inside hidden text, where the rest
        // do nothing: after "{H}{b}x{H-}y" the "y" is not bold.
        if (letter == 'H') {
            hidden = Stepped(hidden, SwitchStep(argument));
            continue;
        }
        if (!hidden) CarryOut(letter, argument);
    }
    m_result.m_text = CString(std::move(m_text));
}

// A code whose argument cannot be used leaves the state as it was, except "r", which then goes
// back to the default colour.
void CBraceMarkupReader::CarryOut(char code, const CString& argument)
{
    switch (code) {
    case 'b':
        Switch(m_state.m_bold, SwitchStep(argument));
        break;
    case 'i':
        Switch(m_state.m_italic, SwitchStep(argument));
        break;
    case 'u':
        Switch(m_state.m_underline, SwitchStep(argument));
        break;
    case 's':
        Switch(m_state.m_smallCaps, SwitchStep(argument));
        break;
    case 'c':
        Switch(m_state.m_allCaps, SwitchStep(argument));
        break;
    case 'k':
        SaveOrRestore(SwitchStep(argument));
        break;
    case 'f':
        SelectStyle(argument);
        break;
    case 'h':
        ChangeSize(argument);
        break;
    case 'r': {
        COLORREF colour = DEFAULT_COLOUR;
        // The colour is set again on failure, so that nothing depends on what a failed parse left
        // in it.
        if (!ParseHtmlColour(argument, colour)) colour = DEFAULT_COLOUR;
        if (colour != m_state.m_style.m_style.m_colour) {
            m_state.m_style.m_style.m_colour = colour;
            ApplyFont();
        }
        break;
    }
    case 'T':
        SetTabs(argument);
        break;
    case 't':
        AddItem(CInlineItem());
        break;
    case 'L': {
        int indent = 0;
        if (ParseCodeNumber(argument, indent) && indent >= 0) {
            CInlineItem item;
            item.m_kind = EInlineItemKind::kIndent;
            item.m_indent = indent;
            AddItem(item);
        }
        break;
    }
    case 'p': {
        CInlineItem item;
        if (ParseInlinePicture(argument, m_options.xResolution, m_options.yResolution, item)) AddItem(item);
        break;
    }
    case 'v': {
        int spacing = 0;
        // The break carries the code's own number in place of the paragraph spacing: "{v6}" adds a
        // "\n" with spacing 6.
        if (ParseCodeNumber(argument, spacing) && spacing >= 0) AddLineBreak(spacing);
        break;
    }
    default:
        break; // an unknown code is skipped
    }
}

// `counter` is a member of `m_state`, so the font has to be worked out again after the step.
void CBraceMarkupReader::Switch(int& counter, int step)
{
    if (step == 0) return;
    counter = Stepped(counter, step);
    ApplyFont();
}

// The whole attribute state is saved and restored: style, switches and size changes together. Tab
// settings and the hiding counter lie outside it and are not brought back. A "{k-}" with nothing
// saved does nothing.
void CBraceMarkupReader::SaveOrRestore(int step)
{
    if (step > 0) {
        if (int(m_saved.size()) < kMaxBraceCodeStack) m_saved.push_back(m_state);
    } else if (step < 0) {
        if (m_saved.empty()) return;
        m_state = m_saved.back();
        m_saved.pop_back();
    } else {
        return;
    }
    ApplyFont();
}

// Size changes form a stack: "{h}" pushes +1, "{h-2}" pushes -2, "{h+10%}" pushes a percentage,
// and a bare "{h-}" takes the latest one back. Characters other than digits and "%" after the sign
// are passed over.
void CBraceMarkupReader::ChangeSize(const CString& argument)
{
    const CString change = argument.IsEmpty() ? CString("+1") : argument;
    const char sign = change[0];
    if (sign != '+' && sign != '-') return;
    bool percent = false;
    CString digits;
    for (int i = 1; i < change.GetLength(); ++i) {
        if (change[i] == '%')
            percent = true;
        else if (IsAnsiDigit(change[i]))
            digits += change[i];
    }
    if (digits.IsEmpty() && sign == '-') {
        if (change.GetLength() != 1 || m_state.m_sizeChanges.empty()) return;
        m_state.m_sizeChanges.pop_back();
        ApplyFont();
        return;
    }
    int value = 0;
    if (!ParseInt(digits, value) || value < 1 || value > kMaxSizeChange) return;
    if (int(m_state.m_sizeChanges.size()) >= kMaxBraceCodeStack) return;
    if (sign == '-') value = -value;
    // Percentages share the stack with plain changes and are told apart by this factor.
    m_state.m_sizeChanges.push_back(percent ? value * CTextAttributeState::kPercentStep : value);
    ApplyFont();
}

// Two or more numbers are a list of stops, a single one the interval between regular tabs. The
// settings belong to the whole result, so the last valid "T" code decides for text before it as
// well.
void CBraceMarkupReader::SetTabs(const CString& argument)
{
    CStringArray parts;
    SplitStringAt(argument, parts, ',');
    std::vector<int> stops;
    if (parts.GetSize() >= 2) {
        for (INT_PTR i = 0; i < parts.GetSize() && int(stops.size()) < kMaxBraceCodeStack; ++i) {
            int stop = 0;
            // Stops must rise. The first that does not ends the list and the earlier ones are
            // kept: "72,144,100" gives 72 and 144.
            if (!ParseCodeNumber(parts[i], stop) || stop < 1 || (!stops.empty() && stop <= stops.back()))
                break;
            stops.push_back(stop);
        }
    }
    if (!stops.empty()) {
        m_result.m_tabStops = stops;
        return;
    }
    // An interval replaces an earlier list, so the old stops are removed first.
    m_result.m_tabStops.clear();
    int interval = 0;
    if (ParseCodeNumber(argument, interval) && interval > 0) m_result.m_tabInterval = interval;
}

void CBraceMarkupReader::AddItem(const CInlineItem& item)
{
    m_begun = true;
    m_result.m_inlineItems.push_back(item);
    AddCharacter(kInlineItemCharacter, ItemFont());
    // AddCharacter has just entered "no item" for the placeholder; this overwrites it with the
    // index of the item pushed above, so the push must come first.
    m_result.m_items.back() = int(m_result.m_inlineItems.size()) - 1;
    m_inWord = false;
}

void CBraceMarkupReader::AddLineBreak(int spacing)
{
    // The font is chosen before `m_inWord` is cleared, so a break right after a small-capitals
    // word gets the small font.
    AddCharacter('\n', ItemFont());
    m_result.m_spacings.back() = spacing;
    m_inWord = false;
}

// The text and the three lists grow only here, one entry each per call, which keeps them equally
// long. Callers then adjust the last entry where they need another value.
void CBraceMarkupReader::AddCharacter(char c, int font)
{
    m_text += c;
    m_result.m_fonts.push_back(font);
    m_result.m_spacings.push_back(0);
    m_result.m_items.push_back(kNoInlineItem);
}

// On failure nothing changes. On success the new style starts clean: "{b}" and "{h+2}" given
// before "{f...}" no longer count, though states saved by "k" remain.
bool CBraceMarkupReader::SelectStyle(const CString& nameOrDescription)
{
    if (nameOrDescription.IsEmpty()) return false;
    static const CNamedStringMap noStyles;
    CTextStyle style;
    if (!style.Lookup(m_options.styles ? *m_options.styles : noStyles, nameOrDescription)) return false;
    m_state.m_style = style;
    m_state.m_bold = m_state.m_smallCaps = m_state.m_allCaps = m_state.m_underline = m_state.m_italic = 0;
    m_state.m_sizeChanges.clear();
    ApplyFont();
    return true;
}

// Must follow every change of `m_state`, since characters take their font from the members set
// here.
void CBraceMarkupReader::ApplyFont()
{
    CTextStyle style = m_state.GetFontStyle();
    m_smallCaps = style.m_style.m_flags & CStyleFlags::kSmallCaps;
    m_allCaps = style.m_style.m_flags & CStyleFlags::kAllCaps;
    // Capitals are produced by changing the characters, so these flags are removed; otherwise
    // fonts differing only in them would take separate entries.
    style.m_style.m_flags &= ~WORD(CStyleFlags::kSmallCaps | CStyleFlags::kAllCaps);
    // Set before the small font is looked up, because FontFor falls back on `m_font` when the list
    // is full; small capitals then appear at full size.
    m_font = FontFor(style);
    if (m_smallCaps) {
        // Nine tenths in whole numbers: 12 gives 108 / 10 = 10.
        const int smallSize = style.m_size * 9 / 10;
        style.m_size = smallSize == style.m_size ? style.m_size - 1 : smallSize;
        m_smallCapsFont = FontFor(style);
    }
}

int CBraceMarkupReader::FontFor(const CTextStyle& style)
{
    const FontKey key{style.m_size, style.m_style.m_flags, style.m_style.m_colour, style.m_face};
    const auto found = m_fontKeys.find(key);
    if (found != m_fontKeys.end()) return found->second;
    // A text that asks for more fonts than a layout makes keeps the font in force.
    if (int(m_result.m_fontStyles.size()) >= kMaxLayoutFonts && m_font >= 0) return m_font;
    m_result.m_fontStyles.push_back(style);
    const int index = int(m_result.m_fontStyles.size()) - 1;
    m_fontKeys.emplace(key, index);
    return index;
}

} // namespace

// Tidying trims line feeds at both ends and keeps at most two in a row, which is one empty line:
// "a\n\n\n\nb" becomes "a\n\nb". It works on the raw text, so a space or a code between line feeds
// starts the count again.
CString PrepareMarkupLines(LPCTSTR text, BOOL tidyBlankLines)
{
    CString lines;
    RemoveCarriageReturns(lines, text);
    if (!tidyBlankLines) return lines;
    lines.TrimLeft("\n");
    lines.TrimRight("\n");
    CString tidied;
    int lineFeeds = 0;
    for (int i = 0; i < lines.GetLength(); ++i) {
        lineFeeds = lines[i] == '\n' ? lineFeeds + 1 : 0;
        if (lineFeeds <= 2) tidied += lines[i];
    }
    return tidied;
}

void InterpretBraceMarkup(LPCTSTR text, const CBraceMarkupOptions& options, CMarkedUpText& result)
{
    // Anything left in `result` from an earlier text is discarded. A null or empty text still
    // yields one font, because the reader sets up its starting style before looking at characters.
    result = CMarkedUpText();
    CBraceMarkupReader(options, result).Read(text ? text : "");
}
