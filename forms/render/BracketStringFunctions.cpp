// The "x" command of the bracket markup: filters, initials, left, right and middle parts, and a
// text without a leading prefix.
#include "forms/render/BracketMarkup.h"
#include "forms/render/BracketMarkupParts.h"
#include "text/NumberText.h"
#include "text/Split.h"

#include <cstring>

namespace {

// The characters of the text that the filter keeps; codes above 127 never.
CString FilterCharacters(const CString& text, BOOL letters, BOOL digits)
{
    CString kept;
    for (int i = 0; i < text.GetLength(); ++i) {
        const char c = text[i];
        const BOOL isLetter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        const BOOL isDigit = c >= '0' && c <= '9';
        if ((letters && isLetter) || (digits && isDigit)) kept += c;
    }
    return kept;
}

// A strict whole number above 0 from the text before `end`.
BOOL ReadPositive(const CString& text, int end, int& value)
{
    return end > 0 && ParseInt(text.Left(end), value) && value > 0;
}

// "count SEP text" (left or right part) and "start SEP count SEP text" (middle part).
CString TakePart(char function, char separator, const CString& arguments)
{
    const CString text = ExpandBracketMarkup(arguments);
    const int first = text.Find(separator);
    int number = 0;
    if (!ReadPositive(text, first, number)) return CString();
    if (function == 'l') return text.Mid(first + 1).Left(number);
    if (function == 'r') return text.Mid(first + 1).Right(number);
    const int second = text.Find(separator, first + 1);
    int count = 0;
    if (second < 0 || !ReadPositive(text.Mid(first + 1), second - first - 1, count)) return CString();
    const CString body = text.Mid(second + 1);
    if (number > body.GetLength()) return CString();
    return body.Mid(number - 1, count);
}

CString Initials(char separator, const CString& arguments)
{
    CStringArray words;
    SplitStringAt(ExpandBracketMarkup(arguments), words, separator, separator == ' ' ? 0 : SplitTrim);
    CString initials;
    for (INT_PTR i = 0; i < words.GetSize(); ++i)
        if (!words[i].IsEmpty()) initials += words[i][0];
    return initials;
}

// "SEP text SEP prefix": the text without the prefix it begins with, expanded once more.
CString WithoutPrefix(char separator, const CString& arguments)
{
    CStringArray parts;
    if (!bracket_markup::SplitIntoParts(arguments, separator, 3, parts)) return CString();
    const CString text = ExpandBracketMarkup(parts[1]);
    const CString prefix = ExpandBracketMarkup(parts[2]);
    const BOOL begins = text.GetLength() >= prefix.GetLength() &&
                        std::memcmp(text.GetString(), prefix.GetString(), size_t(prefix.GetLength())) == 0;
    return ExpandBracketMarkup(begins ? text.Mid(prefix.GetLength()) : text);
}

} // namespace

namespace bracket_markup {

CString EvalStringFunction(const CString& prefix, const CString& rest)
{
    if (rest.IsEmpty()) return CString();
    const char function = rest[0];
    const CString arguments = rest.Mid(1);
    const char separator = !prefix.IsEmpty() ? prefix[0] : function == 'i' ? ' ' : ',';
    switch (function) {
    case 'a':
        return FilterCharacters(arguments, TRUE, FALSE);
    case 'd':
        return FilterCharacters(arguments, FALSE, TRUE);
    case 'n':
        return FilterCharacters(arguments, TRUE, TRUE);
    case 'i':
        return Initials(separator, arguments);
    case 'l':
    case 'r':
    case 'm':
        return TakePart(function, separator, arguments);
    case 's':
        return WithoutPrefix(separator, arguments);
    default:
        return CString();
    }
}

} // namespace bracket_markup
