/*
 * Expands bracket constructs by mutual recursion. The scanner copies plain text and collects the
 * body of each outermost construct; the evaluator splits that body into prefix, command letter and
 * rest, and the command expands its own arguments through the scanner again. Commands that choose
 * between parts split the raw text first and expand only what they need, so separators produced by
 * an expansion never shift the parts. A nesting count per thread bounds the recursion, and
 * appending under a length limit bounds the output.
 */
#include "forms/render/BracketMarkup.h"

#include "forms/render/BracketMarkupParts.h"
#include "forms/render/InlineItems.h"
#include "persist/LineBreaks.h"
#include "text/AnsiChars.h"
#include "text/CaseConversion.h"
#include "text/NumberText.h"
#include "text/Split.h"

#include <algorithm>

namespace {

// The depth of expansions now running on this thread. It is kept outside the parameters because
// the recursion passes through the command functions, which do not carry a depth; being per
// thread, expansions on other threads do not add to it.
thread_local int g_nBracketNesting = 0;

// Ties the count to a scope, so that it goes down again on any return or exception. Copying is
// deleted because a copy would lower the count without having raised it.
class CBracketNestingGuard
{
public:
    CBracketNestingGuard() { ++g_nBracketNesting; }
    ~CBracketNestingGuard() { --g_nBracketNesting; }
    CBracketNestingGuard(const CBracketNestingGuard&) = delete;
    CBracketNestingGuard& operator=(const CBracketNestingGuard&) = delete;
};

// Compares ASCII ranges directly, so the choice of the command letter does not depend on the
// locale and accented letters stay part of the prefix.
BOOL IsCommandLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// A width of "l" or "r": a strict whole number, 1 when absent, unreadable or below 1.
int ReadWidth(const CString& prefix)
{
    int width = 1;
    if (prefix.IsEmpty() || !ParseInt(prefix, width) || width < 1) return 1;
    // The upper limit keeps a huge width in a text from making Padded allocate that many blanks.
    return std::min(width, kMaxBracketOutput);
}

// Pads but never cuts. "[5lab]" has width 5 and text "ab", so three blanks go in front and the
// result is "   ab"; with "r" they would follow the text.
CString Padded(const CString& text, int width, BOOL alignRight)
{
    if (text.GetLength() >= width) return text;
    const CString blanks(' ', width - text.GetLength());
    return alignRight ? blanks + text : text + blanks;
}

// An unknown mode letter gives an empty text, so the text to convert is dropped as well.
CString ConvertCase(char mode, const CString& text)
{
    switch (mode) {
    case 'u':
        return ApplyCaseConversion(text, CaseConversionUpper);
    case 'l':
        return ApplyCaseConversion(text, CaseConversionLower);
    case 's': {
        CString sentence = text;
        MakeLowerAnsi(sentence);
        // The cast to BYTE keeps codes above 127 from turning negative where char is signed. The
        // empty check must come first, as there is no character 0 to raise.
        if (!sentence.IsEmpty()) sentence.SetAt(0, char(AnsiToUpper(BYTE(sentence[0]))));
        return sentence;
    }
    case 't':
        return ApplyCaseConversion(text, CaseConversionTitle);
    default:
        return CString();
    }
}

// The non-empty lines, trimmed, joined with the separator; a line loses its trailing ",", ";" and
// ":" when the separator holds that character.
CString JoinNonEmptyLines(const CString& separator, const CString& text)
{
    CStringArray lines;
    SplitLines(lines, text);
    TrimAllStrings(lines);
    for (const char trailing : {',', ';', ':'}) {
        if (separator.Find(trailing) < 0) continue;
        for (INT_PTR i = 0; i < lines.GetSize(); ++i)
            lines[i].TrimRight(trailing);
    }
    // Empty lines go last, since stripping the trailing characters can empty a line. With the
    // separator ", " the lines "a,", "," and "b;" become "a", "" and "b;", and the result is "a,
    // b;".
    RemoveEmptyStrings(lines);
    CString joined;
    JoinStringRange(joined, lines, separator);
    return joined;
}

// "e": the empty-text, the template and the value. The value stands in the template's placeholders
// outside nested constructs, or after the template when it has none (unless the prefix says "!").
CString EvalConditional(const CString& prefix, const CString& rest)
{
    // The prefix is read by position: separator, placeholder, then "!". In "e, - ,123" it is
    // empty, so the parts are "", " - " and "123"; the template has no "%" and the value follows
    // it, giving " - 123".
    const char separator = prefix.GetLength() > 0 ? prefix[0] : ',';
    const char placeholder = prefix.GetLength() > 1 ? prefix[1] : '%';
    const BOOL templateAlone = prefix.GetLength() > 2 && prefix[2] == '!';
    CStringArray parts;
    if (!bracket_markup::SplitIntoParts(rest, separator, 3, parts)) return CString();
    // The value is expanded first because it decides which other part is used. The part not chosen
    // is never expanded.
    const CString value = ExpandBracketMarkup(parts[2]);
    if (value.IsEmpty()) return ExpandBracketMarkup(parts[0]);
    const CString& templateText = parts[1];
    if (templateText.IsEmpty()) return value;

    CString out;
    int depth = 0;
    int pieceStart = 0;
    BOOL placed = FALSE;
    for (int i = 0; i < templateText.GetLength(); ++i) {
        const char c = templateText[i];
        if (c == '[') ++depth;
        if (c == ']' && depth > 0) --depth;
        if (c != placeholder || depth > 0) continue;
        // Each piece between placeholders is expanded by itself and the finished value is put in
        // between, so the value is not expanded a second time. A placeholder inside a nested
        // construct is left to that construct.
        bracket_markup::AppendBounded(out, ExpandBracketMarkup(templateText.Mid(pieceStart, i - pieceStart)));
        bracket_markup::AppendBounded(out, value);
        pieceStart = i + 1;
        placed = TRUE;
    }
    bracket_markup::AppendBounded(out, ExpandBracketMarkup(templateText.Mid(pieceStart)));
    if (!placed && !templateAlone) bracket_markup::AppendBounded(out, value);
    return out;
}

// "s": A, B, if-equal, if-different; A and B compared byte for byte.
CString EvalComparison(const CString& prefix, const CString& rest)
{
    const char separator = prefix.GetLength() > 0 ? prefix[0] : ',';
    CStringArray parts;
    if (!bracket_markup::SplitIntoParts(rest, separator, 4, parts)) return CString();
    const BOOL equal = ExpandBracketMarkup(parts[0]) == ExpandBracketMarkup(parts[1]);
    return ExpandBracketMarkup(parts[equal ? 2 : 3]);
}

} // namespace

namespace bracket_markup {

// Stops splitting after count - 1 separators. "a,[e,b],c,d" split into 3 gives "a", "[e,b]" and
// "c,d": the bracketed comma is skipped at depth 1 and the last part keeps its own. Brackets after
// a backslash do not change the depth.
BOOL SplitIntoParts(const CString& text, char separator, int count, CStringArray& parts)
{
    parts.RemoveAll();
    int depth = 0;
    int start = 0;
    for (int i = 0; i < text.GetLength() && parts.GetSize() < count - 1; ++i) {
        const char c = text[i];
        const bool escaped = i > 0 && text[i - 1] == '\\';
        if (c == '[' && !escaped)
            ++depth;
        else if (c == ']' && depth > 0 && !escaped)
            --depth;
        else if (c == separator && depth == 0) {
            parts.Add(text.Mid(start, i - start));
            start = i + 1;
        }
    }
    if (parts.GetSize() < count - 1) return FALSE;
    parts.Add(text.Mid(start));
    return TRUE;
}

// A piece that does not fit is cut to the remaining room, and once the output is full further
// pieces add nothing.
void AppendBounded(CString& out, const CString& more)
{
    const int room = kMaxBracketOutput - out.GetLength();
    if (room <= 0) return;
    out += more.GetLength() <= room ? more : more.Left(room);
}

} // namespace bracket_markup

CString ExpandBracketMarkup(LPCTSTR text)
{
    if (!text || !*text) return CString();
    // Text without "[" returns before the nesting check, so plain arguments still come through at
    // the deepest level.
    if (!std::strchr(text, '[')) return CString(text);
    if (g_nBracketNesting >= kMaxBracketNesting) return CString();
    CBracketNestingGuard nesting;

    CString out;
    CString body;
    int depth = 0;
    char previous = 0;
    for (const char* p = text; *p; previous = *p, ++p) {
        const char c = *p;
        if (c == '[' && previous == '\\') {
            // Outside a construct the backslash already written becomes the "["; inside, the pair
            // stays in the body and is a literal "[" when that part is expanded.
            if (depth == 0 && !out.IsEmpty() && out[out.GetLength() - 1] == '\\') {
                out.SetAt(out.GetLength() - 1, '[');
            } else if (depth == 0) {
                bracket_markup::AppendBounded(out, "[");
            } else {
                body += c;
            }
        } else if (c == ']' && previous == '\\') {
            // A "]" after a backslash is a literal one, as an escaped "[" is, and closes nothing.
            if (depth == 0 && !out.IsEmpty() && out[out.GetLength() - 1] == '\\')
                out.SetAt(out.GetLength() - 1, ']');
            else if (depth > 0)
                body += c;
        } else if (c == '[') {
            // Only the outermost pair is taken off; inner brackets stay in the body for the next
            // level. In "x[5l[cuab]]y" the body is "5l[cuab]", its rest expands to "AB", padding
            // gives "   AB" and the whole becomes "x   ABy".
            if (depth++ == 0)
                body.Empty();
            else
                body += c;
        } else if (c == ']' && depth > 0) {
            if (--depth > 0)
                body += c;
            else if (!body.IsEmpty())
                bracket_markup::AppendBounded(out, EvalBracketConstruct(body));
        } else if (depth > 0) {
            body += c;
        } else if (out.GetLength() < kMaxBracketOutput) {
            out += c;
        }
    }
    // A body still open at the end has not been added to the output, which is how an unclosed
    // construct disappears.
    return out;
}

CString EvalBracketConstruct(const CString& body)
{
    if (body.IsEmpty()) return CString();
    // The command letter is the first letter outside brace codes, else the body's last character.
    int letterAt = body.GetLength() - 1;
    // Letters inside braces do not count, so a prefix may hold brace codes: in "{b+}, {b-}jtext"
    // the command is "j" and the prefix "{b+}, {b-}". A body without any letter ends in the
    // default case and gives an empty text.
    int braces = 0;
    for (int i = 0; i < body.GetLength(); ++i) {
        const char c = body[i];
        if (c == '{')
            ++braces;
        else if (c == '}' && braces > 0)
            --braces;
        else if (braces == 0 && IsCommandLetter(c)) {
            letterAt = i;
            break;
        }
    }
    const CString prefix = body.Left(letterAt);
    const CString rest = body.Mid(letterAt + 1);
    switch (body[letterAt]) {
    case 'a':
        return bracket_markup::EvalArithmetic(prefix, rest);
    case 'c':
        return rest.IsEmpty() ? CString() : ConvertCase(rest[0], ExpandBracketMarkup(rest.Mid(1)));
    case 'e':
        return EvalConditional(prefix, rest);
    case 'j':
        return JoinNonEmptyLines(prefix.IsEmpty() ? CString(", ") : prefix, ExpandBracketMarkup(rest));
    case 'l':
        return Padded(ExpandBracketMarkup(rest), ReadWidth(prefix), TRUE);
    case 'r':
        return Padded(ExpandBracketMarkup(rest), ReadWidth(prefix), FALSE);
    case 'm': {
        CString text = ExpandBracketMarkup(rest);
        // Replaced after the expansion, so commas made by nested constructs are covered too, while
        // those constructs still see real commas as their separators.
        text.Replace(',', kMarkupCommaCode);
        return text;
    }
    case 'u': {
        CString text = ExpandBracketMarkup(rest);
        text.Replace('_', kMarkupUnderscoreCode);
        return text;
    }
    case 's':
        return EvalComparison(prefix, rest);
    case 'x':
        return bracket_markup::EvalStringFunction(prefix, rest);
    default:
        return CString();
    }
}
