/*
 * Replaces delimited names in a text by entries of a name-to-text map, and fills the process-wide
 * table used when no map is given. SubstituteTermsV and SubstituteTermsInPlaceV settle null texts
 * and texts without a placeholder themselves and pass the rest to a CTermScanner. It copies the
 * plain stretches into a CTextBuilder and resolves each name in EndTerm, after which the finished
 * text goes to the caller's out. AddTerm writes an entry together with its derived case forms.
 */
#include "text/TermTable.h"

#include "text/AnsiChars.h"

#include <climits>
#include <cstring>

namespace {

// The text with every character from `first` on lower-cased.
CString LowerFrom(const CString& text, int first)
{
    CString result(text);
    for (int i = first; i < result.GetLength(); ++i)
        result.SetAt(i, char(AnsiToLower(result[i])));
    return result;
}

// The number at the start of `text`: blanks skipped, an optional sign, 0 when no digit follows.
// Out-of-range numbers stop at the int limits; no such line exists anyway.
int ParseLineNumber(LPCTSTR text)
{
    while (IsAnsiSpace(*text))
        ++text;
    const bool negative = *text == '-';
    if (*text == '-' || *text == '+') ++text;
    long long number = 0;
    for (; IsAnsiDigit(*text); ++text) {
        // Past INT_MAX the number stops growing while the remaining digits are still skipped, so
        // the long long cannot overflow.
        if (number <= INT_MAX) number = number * 10 + (*text - '0');
    }
    if (negative) number = -number;
    return number > INT_MAX ? INT_MAX : number < INT_MIN ? INT_MIN : int(number);
}

// Line `line` (from 0) of `value`, lines ending at line feeds; FALSE when the value has fewer lines.
bool AppendLine(CTextBuilder& output, const CString& value, int line)
{
    const char* start = value.GetString();
    const char* const end = start + value.GetLength();
    for (int i = 0; i < line; ++i) {
        const void* feed = std::memchr(start, '\n', size_t(end - start));
        if (!feed) return false;
        start = static_cast<const char*>(feed) + 1;
    }
    const void* feed = std::memchr(start, '\n', size_t(end - start));
    const char* const stop = feed ? static_cast<const char*>(feed) : end;
    output.Append(start, UINT(stop - start));
    return true;
}

class CTermScanner
{
public:
    CTermScanner(const CNamedStringMap* map, const CNamedStringMap* map2, char open, char close,
                 const LPCTSTR* args, int argCount)
        : m_map(map ? map : &GetTermTable()), m_map2(map2), m_open(open), m_close(close), m_args(args),
          m_argCount(argCount)
    {
    }

    // One pass, left to right; a term still open at the end is dropped with its delimiter.
    void Scan(LPCTSTR text, CTextBuilder& output)
    {
        for (;;) {
            const char* open = std::strchr(text, m_open);
            if (!open) {
                output.Append(text);
                return;
            }
            output.Append(text, UINT(open - text));
            // The search starts after the opening delimiter, so both may be the same character. A
            // zero closing character counts as missing: strchr would find the terminator, and text
            // would then move beyond it.
            const char* close = m_close ? std::strchr(open + 1, m_close) : nullptr;
            if (!close) return;
            m_name.SetLength(0);
            m_name.Append(open + 1, UINT(close - open - 1));
            EndTerm(output);
            text = close + 1;
        }
    }

private:
    void EndTerm(CTextBuilder& output)
    {
        int line = -1;
        // The last comma counts: everything before it is the name.
        if (const char* comma = std::strrchr(m_name.GetText(), ',')) {
            // Position and line number are taken before the cut: shortening a name from over 100
            // characters to at most 100 frees the heap block that comma points into.
            const UINT nameLength = UINT(comma - m_name.GetText());
            line = ParseLineNumber(comma + 1);
            m_name.SetLength(nameLength);
        }
        LPCTSTR name = m_name.GetText();
        if (std::strcmp(name, "@") == 0) {
            // A term without an argument of its own takes an empty name rather than reading past them.
            name = m_nextArg < m_argCount ? m_args[m_nextArg] : nullptr;
            ++m_nextArg;
            if (!name) name = "";
        }
        const CString* value = m_map->PLookup(name);
        if (!value && m_map2) value = m_map2->PLookup(name);
        // -1 stands for no line number and gives the whole text, also when written out as
        // "name,-1". A line the text lacks, or another negative number, shows the bare name.
        if (value && line == -1)
            output.Append(value->GetString(), UINT(value->GetLength()));
        else if (!value || line < 0 || !AppendLine(output, *value, line))
            output.Append(name);
    }

    const CNamedStringMap* m_map;
    const CNamedStringMap* m_map2;
    char m_open;
    char m_close;
    const LPCTSTR* m_args;
    int m_argCount;
    int m_nextArg = 0;
    CShortTextBuffer m_name;
};

} // namespace

CNamedStringMap& GetTermTable()
{
    static CNamedStringMap table;
    return table;
}

void AddTerm(LPCTSTR name, LPCTSTR value, int deriveCaseForms)
{
    if (!name || !*name || !value) return;
    // Copies: the arguments may be texts of the table itself, which the entries below replace.
    const CString key(name);
    const CString text(value);
    CNamedStringMap& table = GetTermTable();
    table.SetAt(key, text);

    const unsigned char first = static_cast<unsigned char>(key[0]);
    if (!deriveCaseForms || !IsAnsiLetter(first)) return;
    if (IsAnsiLower(first)) {
        CString capitalised(key);
        capitalised.SetAt(0, char(AnsiToUpper(first)));
        table.SetAt(capitalised, MakeTitleCase(text));
        return;
    }
    table.SetAt(LowerFrom(key, 0), LowerFrom(text, 0));
    // Without a further capital the derived key would equal the name itself, and "Animal" =
    // "Guinea Pig" would be overwritten with "Guinea pig". "ShowAnimal" does get the extra key
    // "Showanimal".
    for (int i = 1; i < key.GetLength(); ++i) {
        if (IsAnsiUpper(key[i])) {
            table.SetAt(LowerFrom(key, 1), LowerFrom(text, 1));
            break;
        }
    }
}

CString MakeTitleCase(LPCTSTR text)
{
    static const char* const kBreaks = " ;.:\n\r\t-";
    CString result(text);
    bool afterBreak = true;
    for (int i = 0; i < result.GetLength(); ++i) {
        const char ch = result[i];
        if (afterBreak && ch >= 'a' && ch <= 'z')
            result.SetAt(i, char(ch - 'a' + 'A'));
        else if (!afterBreak && ch >= 'A' && ch <= 'Z')
            result.SetAt(i, char(ch - 'A' + 'a'));
        // strchr also finds the terminator of kBreaks, so a zero character has to be ruled out
        // first.
        afterBreak = ch != '\0' && std::strchr(kBreaks, ch) != nullptr;
    }
    return result;
}

LPCTSTR SubstituteTermsV(LPCTSTR text, CString& out, const CNamedStringMap* map, const CNamedStringMap* map2,
                         char open, char close, const LPCTSTR* args, int argCount)
{
    if (!text) {
        out.Empty();
        return nullptr;
    }
    // With a zero open, strchr finds the terminator, so that case needs its own test; it means no
    // substitution.
    if (!std::strchr(text, open) || open == '\0') {
        out = text;
        return out;
    }
    CTextBuilder output;
    CTermScanner(map, map2, open, close, args, argCount).Scan(text, output);
    out = CString(output.GetText(), int(output.GetLength()));
    return out;
}

LPCTSTR SubstituteTermsInPlaceV(LPCTSTR text, CShortTextBuffer& out, const CNamedStringMap* map,
                                const CNamedStringMap* map2, char open, char close, const LPCTSTR* args,
                                int argCount)
{
    if (!text) {
        out.Assign(static_cast<LPCTSTR>(nullptr));
        return nullptr;
    }
    if (!std::strchr(text, open) || open == '\0') {
        out.Assign(text);
        return out.GetText();
    }
    // The result is assembled apart from out, so a text or argument lying in out stays readable
    // until the scan is done.
    CTextBuilder output;
    CTermScanner(map, map2, open, close, args, argCount).Scan(text, output);
    out.AssignFromBuilder(output);
    return out.GetText();
}

CString SubstitutedTerms(LPCTSTR text)
{
    CString out;
    SubstituteTerms(text ? text : "", out);
    return out;
}

void InstallTermSubstitution()
{
    // The table is read at each call, so terms added after this still take effect.
    SetLoadedTextSubstituter([](const CString& text) { return SubstitutedTerms(text); });
}
