/*
 * Parses a layout definition into a list of literal and named items, then takes a text apart along
 * that list. CFormatParser::Parse cuts the definition into lines and lets
 * CFormatElement::ParseDefinition eat one item after another from the front of each. MatchText
 * walks the text's lines beside the definition's and hands each item the remaining text, which
 * Match shortens by what it took. The values stay in the items until the next MatchText, so
 * GetValue is of use only after it, and MatchText only after a successful Parse.
 */
#include "store/namedlists/DataFormatLanguage.h"

#include <algorithm>
#include <cctype>
#include <climits>

namespace {

BOOL IsFormatSpace(char ch)
{
    // The range covers codes 9 to 13: tab, line feed, vertical tab, form feed and carriage return.
    return ch == ' ' || (ch >= '\t' && ch <= '\r');
}
BOOL IsFormatAlpha(char ch)
{
    // Without the cast a character above 127 could arrive as a negative number, for which
    // std::isalpha is undefined.
    return std::isalpha(static_cast<unsigned char>(ch)) != 0;
}
BOOL IsFormatDigit(char ch)
{
    return std::isdigit(static_cast<unsigned char>(ch)) != 0;
}
BOOL IsFormatAlnum(char ch)
{
    return IsFormatAlpha(ch) || IsFormatDigit(ch);
}

BOOL IsInCharClass(char ch, int charClass)
{
    switch (charClass) {
    case CFormatElement::kDigits:
        return IsFormatDigit(ch);
    case CFormatElement::kLetters:
        return IsFormatAlpha(ch);
    case CFormatElement::kLettersOrDigits:
        return IsFormatAlnum(ch);
    default:
        // kAnyCharacter ends up here, so blanks and punctuation pass too.
        return TRUE;
    }
}

// `format` must hold exactly one %s, which receives the name.
CString NamedMessage(LPCTSTR format, const CString& name)
{
    CString message;
    message.Format(format, name.GetString());
    return message;
}

// A run of digits at `at` as a count; FALSE when none starts there or it is too long to hold.
enum ECountRead
{
    kCountRead,
    kCountMissing,
    kCountInvalid,
};
// Moves `at` past the whole run, too long or not, and sets `count` only with kCountRead. "12:"
// gives 12 and stops at the colon; 2147483648, one above INT_MAX, gives kCountInvalid.
int ReadCharacterCount(const CString& text, int& at, int& count)
{
    const int start = at;
    long long value = 0;
    BOOL overflow = FALSE;
    while (at < text.GetLength() && IsFormatDigit(text[at])) {
        // Once too large the value stays as it is: a long run of digits must not overflow it.
        if (!overflow) value = value * 10 + (text[at] - '0');
        if (value > INT_MAX) overflow = TRUE;
        ++at;
    }
    if (at == start) return kCountMissing;
    if (overflow) return kCountInvalid;
    count = int(value);
    return kCountRead;
}

// Whether `text` from `at` begins with `literal`, compared over the shorter of the two.
BOOL TextBeginsWith(const CString& text, int at, const CString& literal)
{
    // `at` must not lie past the end of the text. A text that runs out early still matches: "ab"
    // fits the literal "abc" because only two characters are compared, and at the very end of the
    // text any literal fits.
    const int n = std::min(literal.GetLength(), text.GetLength() - at);
    return text.View().substr(size_t(at), size_t(n)) == literal.View().substr(0, size_t(n));
}

} // namespace

void SplitFormatLines(const CString& text, std::vector<CString>& lines)
{
    lines.clear();
    // A single carriage return and line feed pair makes the pair the only separator; lone line
    // feeds then stay inside their lines.
    const LPCTSTR separator = text.Find("\r\n") >= 0 ? "\r\n" : "\n";
    const int separatorLength = int(strlen(separator));
    int start = 0;
    // The `<=` lets a separator at the very end yield one more, empty line: "a\nb\n" gives "a",
    // "b" and "". Without a further separator `end` is the text's length, so `start` passes it and
    // the loop ends.
    while (start <= text.GetLength()) {
        int end = text.Find(separator, start);
        if (end < 0) end = text.GetLength();
        lines.push_back(text.Mid(start, end - start));
        start = end + separatorLength;
    }
    // Only empty lines at the end go; those in between must stay, because items and text are
    // paired by line number.
    while (!lines.empty() && lines.back().IsEmpty())
        lines.pop_back();
}

// --- One item ---

CString CFormatElement::ParseDefinition(CString& rest)
{
    *this = CFormatElement();
    if (rest.IsEmpty()) return "element definition missing";
    const int length = rest.GetLength();
    int at = 0;
    // The first character decides the kind of item: a letter or underscore starts a named one,
    // anything else a literal. A named item reads name, separator, code, then optionally minimum,
    // maximum and quoted parameter, each after the same separator. "Zip:#:5:6" is an item "Zip" of
    // 5 to 6 digits.
    if (IsFormatAlpha(rest[0]) || rest[0] == '_') {
        while (at < length && (IsFormatAlnum(rest[at]) || rest[at] == '_'))
            ++at;
        m_strName = rest.Left(at);
        if (at == length)
            return NamedMessage("there is a missing separator after the element name '%s'", m_strName);
        const char separator = rest[at++];
        // The separator is free to choose, but a letter, digit or blank is refused.
        if (IsFormatSpace(separator) || IsFormatAlnum(separator))
            return NamedMessage("there is an invalid separator after the element name '%s'", m_strName);
        if (at == length) return NamedMessage("no character code is given for element '%s'", m_strName);
        const char code = rest[at++];
        static constexpr char kCodes[] = "#A?*";
        // The position in kCodes is the ECharClass value, so both must keep the same order: '?' is
        // found at 2, which is kLettersOrDigits. The end at 4 keeps the terminating null out of
        // the search.
        const char* found = std::find(kCodes, kCodes + 4, code);
        if (found == kCodes + 4) {
            CString message;
            message.Format("invalid character code '%c' given in element '%s'", code, m_strName.GetString());
            return message;
        }
        m_nCharClass = int(found - kCodes);
        // Any other character here ends the item and starts the next one. "Day/#:Month/#"
        // therefore gives Day, the literal ":" and Month, while "Day:#:Month:#" fails, since a
        // count must follow the repeated separator.
        if (at < length && rest[at] == separator) {
            ++at;
            const int read = ReadCharacterCount(rest, at, m_nMinLength);
            if (read == kCountMissing)
                return NamedMessage("min. character count is missing for element '%s'", m_strName);
            if (read == kCountInvalid)
                return NamedMessage("min. character count is invalid for element '%s'", m_strName);
            if (at < length && rest[at] == separator) {
                ++at;
                const int readMax = ReadCharacterCount(rest, at, m_nMaxLength);
                if (readMax == kCountMissing)
                    return NamedMessage("max. character count is missing for element '%s'", m_strName);
                if (readMax == kCountInvalid)
                    return NamedMessage("max. character count is invalid for element '%s'", m_strName);
                // A count of 0 means no limit, so the two are compared only when both are set.
                if (m_nMinLength > 0 && m_nMaxLength > 0 && m_nMaxLength < m_nMinLength)
                    return NamedMessage(
                        "max. character count is less than the min. character count for element '%s'",
                        m_strName);
                // A parameter needs at least the separator and two quote characters. Whatever
                // follows the separator is the quote, and its next occurrence closes the
                // parameter.
                if (length - at >= 3 && rest[at] == separator) {
                    const char quote = rest[at + 1];
                    const int close = rest.Find(quote, at + 2);
                    if (close < 0)
                        return NamedMessage("unterminated parameter was seen for element '%s'", m_strName);
                    m_strParameter = rest.Mid(at + 2, close - at - 2);
                    at = close + 1;
                }
            }
        }
    } else {
        // A backslash lets the next character, a letter too, into the literal.
        while (at < length && !IsFormatAlpha(rest[at]) && rest[at] != '_') {
            if (rest[at] == '\\') {
                // A backslash with nothing behind it is dropped.
                if (++at == length) break;
            }
            m_strLiteral += rest[at++];
        }
    }
    // Reached only on success: after a message `rest` is unchanged. At least one character has
    // been taken by now, which is what brings the loop in Parse to an end.
    rest = rest.Mid(at);
    return CString();
}

// Works on the front of `text` and shortens it. A literal either fits and is removed or leaves the
// text as it was; a named item takes what it can and only then judges the length, so the text is
// shortened even when the answer is FALSE.
BOOL CFormatElement::Match(CString& text, const CFormatElement* next)
{
    if (!IsNamed()) {
        const int n = std::min(m_strLiteral.GetLength(), text.GetLength());
        // Once the text is used up, literals match without taking anything, so a line may stop
        // early.
        if (n == 0) return TRUE;
        if (TextBeginsWith(text, 0, m_strLiteral)) {
            text = text.Mid(n);
            return TRUE;
        }
        // A literal that ends in blanks also matches without them ("," for ", " at a line's end).
        CString trimmed = m_strLiteral;
        trimmed.TrimRight();
        // A literal made of blanks alone, or without blanks at its end, has no shorter form to
        // try.
        if (trimmed.IsEmpty() || trimmed == m_strLiteral) return FALSE;
        const int shorter = std::min(trimmed.GetLength(), text.GetLength());
        if (!TextBeginsWith(text, 0, trimmed)) return FALSE;
        text = text.Mid(shorter);
        return TRUE;
    }

    m_strValue.Empty();
    int at = 0;
    for (; at < text.GetLength(); ++at) {
        const char ch = text[at];
        if (next) {
            if (!next->IsNamed()) {
                // The following literal ends the value only when the minimum is reached; before
                // that its characters may belong to the value. With a minimum of 3 and the literal
                // "-", "A-1-B" gives "A-1".
                if (m_strValue.GetLength() >= m_nMinLength && TextBeginsWith(text, at, next->m_strLiteral))
                    break;
            } else if (IsInCharClass(ch, next->m_nCharClass)) {
                break;
            }
        }
        // Blanks are let through for every class here and sorted out below.
        if (!IsFormatSpace(ch) && !IsInCharClass(ch, m_nCharClass)) break;
        // Leading blanks are skipped and do not return to the text.
        if (IsFormatSpace(ch) && m_strValue.IsEmpty()) continue;
        m_strValue += ch;
    }
    CString left = text.Mid(at);
    // A blank inside a value of digits or letters ends it: the rest goes back to the text.
    for (int i = 0; i < m_strValue.GetLength(); ++i) {
        const char ch = m_strValue[i];
        const BOOL belongs =
            IsFormatSpace(ch) ? m_nCharClass == kAnyCharacter : IsInCharClass(ch, m_nCharClass);
        if (!belongs) {
            // Digits read from "12 34" arrive here as "12 34"; the value becomes "12" and " 34"
            // goes back in front of the remaining text.
            left = m_strValue.Mid(i) + left;
            m_strValue = m_strValue.Left(i);
            break;
        }
    }
    text = left;
    m_strValue.TrimRight();
    return CheckLength().IsEmpty();
}

// Depends on the stored value alone, so it serves both Match and the last pass of MatchText. With
// no minimum, an empty value is accepted.
CString CFormatElement::CheckLength() const
{
    if (!IsNamed()) return CString();
    const int length = m_strValue.GetLength();
    CString message;
    if (m_nMinLength > 0 && length == 0)
        message.Format("the element '%s' is missing", m_strName.GetString());
    else if (m_nMinLength > 0 && length < m_nMinLength)
        message.Format("the element '%s' is too short (it is %d characters long, the minimum required is %d)",
                       m_strName.GetString(), length, m_nMinLength);
    else if (m_nMaxLength > 0 && length > m_nMaxLength)
        message.Format("the element '%s' is too long (it is %d characters long, the maximum allowed is %d)",
                       m_strName.GetString(), length, m_nMaxLength);
    return message;
}

// --- A whole definition ---

CString CFormatParser::Parse(LPCTSTR definition)
{
    m_elements.clear();
    std::vector<CString> lines;
    SplitFormatLines(CString(definition), lines);
    for (size_t line = 0; line < lines.size(); ++line) {
        CString rest = lines[line];
        // Blanks around a definition line are no part of its first or last literal.
        rest.Trim();
        while (!rest.IsEmpty()) {
            CFormatElement element;
            const CString message = element.ParseDefinition(rest);
            if (!message.IsEmpty()) {
                m_elements.clear();
                return message;
            }
            // Blank definition lines yield no items but still count, so line numbers agree with
            // those of the text.
            element.m_nLine = int(line);
            m_elements.push_back(element);
        }
    }
    std::vector<CString> names;
    for (const CFormatElement& element : m_elements)
        if (element.IsNamed()) names.push_back(element.m_strName);
    // Sorting brings equal names together, so comparing neighbours finds each duplicate. Names
    // that differ only in letter case count as different here.
    std::sort(names.begin(), names.end(),
              [](const CString& a, const CString& b) { return a.Compare(b) < 0; });
    // "Ignore" names text that is matched and thrown away, as often as needed.
    for (size_t i = 1; i < names.size(); ++i)
        if (names[i] == names[i - 1] && names[i] != "Ignore")
            return NamedMessage("duplicate element seen (%s)", names[i]);
    return CString();
}

CString CFormatParser::MatchText(LPCTSTR text, BOOL quoted)
{
    for (CFormatElement& element : m_elements)
        element.m_strValue.Empty();
    CString whole = text ? text : "";
    // With the pairs turned into line feeds, mixed line ends split alike.
    whole.Replace("\r\n", "\n");
    std::vector<CString> lines;
    SplitFormatLines(whole, lines);

    // With "> > a" and "> b" the counts are 2 and 1, so one mark is taken from each line, leaving
    // "> a" and "b". One line without a mark sets the minimum to 0 and nothing is stripped.
    if (quoted) {
        // The fewest quote marks in front of any line: a reply that quotes the pasted text.
        int marks = 9999;
        for (const CString& line : lines) {
            int count = 0;
            for (int i = 0; i < line.GetLength() && (line[i] == '>' || IsFormatSpace(line[i])); ++i)
                count += line[i] == '>';
            marks = std::min(marks, count);
            if (marks == 0) break;
        }
        if (marks > 0 && marks != 9999) {
            for (CString& line : lines) {
                int seen = 0, at = 0;
                // Cannot run past the line's end, since every line holds at least `marks` marks.
                while (seen < marks)
                    seen += line[at++] == '>';
                line = line.Mid(at);
                line.Trim();
            }
        }
    }

    CString message;
    const int count = GetCount();
    int skipped = 0;
    // Index of the last item of the definition line matched before; the search for the next line's
    // items starts behind it.
    int cursor = -1;
    for (size_t i = 0; i < lines.size(); ++i) {
        const int definitionLine = int(i) - skipped;
        int first = cursor + 1;
        while (first < count && m_elements[size_t(first)].m_nLine != definitionLine)
            ++first;
        // The definition has no items for this line, so its text is ignored.
        if (first >= count) continue;
        int last = first;
        while (last + 1 < count && m_elements[size_t(last + 1)].m_nLine == definitionLine)
            ++last;
        cursor = last;
        CString work = lines[i];
        for (int e = first; e <= last; ++e) {
            CFormatElement& element = m_elements[size_t(e)];
            // The last item of a line gets no successor, as a value never reaches into the next
            // line.
            if (element.Match(work, e < last ? &m_elements[size_t(e + 1)] : nullptr)) continue;
            // Only the first failure is reported; later lines are still matched but cannot replace
            // the message.
            if (message.IsEmpty()) {
                if (quoted && definitionLine == 0) {
                    // Lines before the pedigree that do not fit its first line are passed over.
                    ++skipped;
                    // Starts the definition again from its first item for the next text line.
                    cursor = -1;
                } else {
                    if (element.IsNamed()) {
                        message = NamedMessage("unable to match element '%s' against the supplied data",
                                               element.m_strName);
                    } else {
                        message = NamedMessage("'%s' was expected but not seen", element.m_strLiteral);
                        if (e != 0)
                            message += " (this could be caused by an earlier inconsistency in the data)";
                    }
                    if (lines.size() > 1) {
                        // Counts from 1 over the lines as given, passed-over ones included.
                        CString where;
                        where.Format("in line %d, ", int(i) + 1);
                        message = where + message;
                    }
                }
            }
            break;
        }
    }
    if (!message.IsEmpty()) return message;
    // Catches items that were never reached because the text has too few lines: their values are
    // still empty, so any with a minimum is reported missing.
    for (const CFormatElement& element : m_elements) {
        message = element.CheckLength();
        if (!message.IsEmpty()) return message;
    }
    return CString();
}

int CFormatParser::FindElement(LPCTSTR name, int from, BOOL prefix, BOOL negate) const
{
    const CString wanted = name ? name : "";
    // An empty name equals nothing, so the negated search accepts the starting index itself,
    // without looking at the item.
    if (wanted.IsEmpty()) return negate ? from : -1;
    for (int i = std::max(from, 0); i < GetCount(); ++i) {
        const CString& own = m_elements[size_t(i)].m_strName;
        BOOL test = prefix ? own.GetLength() >= wanted.GetLength() &&
                                 own.Left(wanted.GetLength()).CompareNoCase(wanted) == 0
                           : own.CompareNoCase(wanted) == 0;
        // A literal item has an empty name, so it fails the plain test and passes the negated one.
        if (negate) test = !test;
        if (test) return i;
    }
    return -1;
}

// An index out of range gives an empty text, so the -1 of FindElement may be passed straight in.
CString CFormatParser::GetValue(int index) const
{
    return index >= 0 && index < GetCount() ? m_elements[size_t(index)].m_strValue : CString();
}

// The "!" is taken off before the "*" is looked for, with blanks trimmed after each step: " !
// Sire* " gives "Sire" with both flags set. A lone "!" or "*" sets its flag but leaves no name.
BOOL ParseFieldNameSpec(LPCTSTR spec, CString& name, BOOL& negate, BOOL& prefix)
{
    name = spec ? spec : "";
    name.Trim();
    negate = !name.IsEmpty() && name[0] == '!';
    if (negate) {
        name = name.Mid(1);
        name.Trim();
    }
    prefix = !name.IsEmpty() && name[name.GetLength() - 1] == '*';
    if (prefix) {
        name = name.Left(name.GetLength() - 1);
        name.Trim();
    }
    return !name.IsEmpty();
}
