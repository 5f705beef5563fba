/*
 * Reads a short conversion text into a case code and a one-line flag, and applies both to a
 * field's value. Parse sets the members only when both parts are valid, so Apply meets a whole
 * conversion or none.
 */
#include "store/registers/FieldConversion.h"

#include "text/CaseConversion.h"
#include "text/NumberText.h"
#include "text/Split.h"
#include "text/Trim.h"

namespace {

constexpr int kLastCaseCode = 5;

// The one-line flag's letters: index 0, 1 or 2, or -1.
int OneLineCode(const CString& part)
{
    if (part.GetLength() != 1) return -1;
    switch (part[0]) {
    case '0':
    case 'F':
    case 'N':
    case 'f':
    case 'n':
        return 0;
    case '1':
    case 'T':
    case 'Y':
    case 't':
    case 'y':
        return 1;
    // Apply tests the flag only against 0, so 2 joins lines just as 1 does.
    case '2':
    case 'I':
    case 'U':
    case 'i':
    case 'u':
        return 2;
    default:
        return -1;
    }
}

} // namespace

BOOL CFieldConversion::Parse(LPCTSTR text)
{
    m_nCase = 0;
    m_nOneLine = 0;
    CStringArray parts;
    SplitStringAt(text, parts, ';');
    // Empty parts go before the positions are read: "2;;1" gives case 2 with flag 1, while ";1"
    // gives case 1 alone.
    RemoveEmptyStrings(parts);
    if (parts.GetSize() == 0) return TRUE;
    int code;
    if (!ParseInt(parts[0], code) || code < 0 || code > kLastCaseCode) return FALSE;
    const int oneLine = parts.GetSize() >= 2 ? OneLineCode(parts[1]) : 0;
    // A bad flag fails the whole conversion: nothing of it is kept.
    if (oneLine < 0) return FALSE;
    m_nCase = code;
    m_nOneLine = oneLine;
    return TRUE;
}

void CFieldConversion::Apply(CString& text) const
{
    if (m_nCase == 0 && m_nOneLine == 0) return;
    text = ApplyCaseConversion(text, m_nCase);
    if (m_nOneLine == 0) return;
    CStringArray lines;
    SplitLines(lines, text);
    CString joined;
    for (INT_PTR i = 0; i < lines.GetSize(); ++i) {
        CString line = lines[i];
        // Trimming first makes a comma followed by spaces the last character, so the test below
        // finds it.
        TrimText(line);
        if (!line.IsEmpty() && line[line.GetLength() - 1] == ',') line = line.Left(line.GetLength() - 1);
        // "Hill Lane ," loses its space as well as its comma.
        TrimText(line);
        if (i > 0) joined += ", ";
        joined += line;
    }
    text = joined;
}
