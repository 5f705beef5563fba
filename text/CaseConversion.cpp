/*
 * Gives each kind of case conversion its stored code and its menu name, and applies it to a text.
 * The kind is the index into both tables, so their order must follow the enumeration. An unknown
 * kind falls back to entry 0 in the tables and to an unchanged copy of the text.
 */
#include "text/CaseConversion.h"

#include "text/AnsiChars.h"
#include "text/TextEdits.h"
#include "text/TextTransform.h"

namespace {

// Indexed by kind; the codes are stored in configuration texts.
constexpr LPCTSTR Codes[] = {"n", "u", "l", "s", "t", "o"};
constexpr LPCTSTR Names[] = {
    "", "make UPPER CASE", "make lower case", "make Sentence case.", "make Title Case", "tOGGLE cASE"};

// The kind is a plain int, so any number can arrive; this check keeps the table index in range.
bool IsKnownKind(CaseConversionKind kind)
{
    return kind >= CaseConversionNone && kind <= CaseConversionToggle;
}

} // namespace

LPCTSTR CaseConversionCode(CaseConversionKind kind)
{
    return Codes[IsKnownKind(kind) ? kind : 0];
}

BOOL ParseCaseConversionCode(LPCTSTR text, CaseConversionKind& kind)
{
    // The second character is looked at only when the first is not the terminator. "u" passes and
    // "up" is refused.
    if (!text || !text[0] || text[1]) return FALSE;
    const char code = char(AnsiToLower(text[0]));
    for (int i = 0; i < int(_countof(Codes)); ++i) {
        if (Codes[i][0] == code) {
            kind = i;
            return TRUE;
        }
    }
    return FALSE;
}

LPCTSTR CaseConversionName(CaseConversionKind kind)
{
    return Names[IsKnownKind(kind) ? kind : 0];
}

CString ApplyCaseConversion(LPCTSTR text, CaseConversionKind kind)
{
    CString result(text);
    switch (kind) {
    case CaseConversionUpper:
        MakeUpperAnsi(result);
        break;
    case CaseConversionLower:
        MakeLowerAnsi(result);
        break;
    case CaseConversionSentence:
        // Everything is lowered before the first character is raised: "hELLO World" becomes "Hello
        // world".
        MakeLowerAnsi(result);
        // A first character that is no small letter is its own capital.
        if (!result.IsEmpty()) result.SetAt(0, char(AnsiToUpper(result[0])));
        break;
    case CaseConversionTitle:
        result = CapitaliseWords(text);
        break;
    case CaseConversionToggle:
        ToggleCase(result);
        break;
    default:
        break;
    }
    return result;
}
