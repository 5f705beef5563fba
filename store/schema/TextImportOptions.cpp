/*
 * Takes an import column's options text apart, puts it together again and applies it to the texts
 * read. Parse fills the three parts; Convert changes the case first and hands that result to
 * either the split or the lookup, depending on whether the field is multi-line. Describe makes the
 * same choice, so a part that does not apply to the field is neither shown nor used.
 */
#include "store/schema/TextImportOptions.h"

#include "persist/LookupTableCache.h"
#include "text/CaseConversion.h"
#include "text/NumberText.h"
#include "text/Split.h"
#include "text/Trim.h"

namespace {
constexpr char kPartSeparator[] = ", ";
constexpr char kSplitPrefix[] = "multiline split at ";
constexpr char kLookupPrefix[] = "lookup via ";
constexpr char kLineBreak[] = "\r\n";

void AppendPart(CString& text, const CString& part)
{
    if (!text.IsEmpty()) text += kPartSeparator;
    text += part;
}

// Every split text a line feed, each line trimmed; a line feed inside parentheses stays in its line.
CString SplitIntoLines(CString text, const CString& split)
{
    // Line feeds already in the text split it as well, since the split text becomes one of them:
    // with the split text ";", "a; b" gives the lines "a" and "b".
    text.Replace(split, "\n");
    CStringArray lines;
    SplitStringAt(text, lines, '\n', SplitKeepEmpty);
    CString joined;
    for (INT_PTR i = 0; i < lines.GetSize(); ++i) {
        CString line = lines[i];
        TrimText(line);
        if (i > 0) joined += kLineBreak;
        joined += line;
    }
    return joined;
}
} // namespace

void CTextImportOptions::Parse(LPCTSTR options)
{
    m_strSplit.Empty();
    m_strLookup.Empty();
    const CString text(options ? options : "");
    CString casePart = text;
    const int first = text.Find(',');
    if (first >= 0) {
        casePart = text.Left(first);
        // Only the first two commas separate: "2,;,a,b.txt" gives the case 2, the split text ";"
        // and the lookup "a,b.txt".
        const int second = text.Find(',', first + 1);
        if (second < 0) {
            m_strSplit = text.Mid(first + 1);
        } else {
            m_strSplit = text.Mid(first + 1, second - first - 1);
            m_strLookup = text.Mid(second + 1);
        }
    }
    int kind = 0;
    m_nCase =
        ParseInt(casePart, kind) && kind >= CaseConversionNone && kind <= CaseConversionToggle ? kind : 0;
}

CString CTextImportOptions::Build() const
{
    CString text;
    text.Format("%d,%s,%s", m_nCase, LPCTSTR(m_strSplit), LPCTSTR(m_strLookup));
    return text;
}

CString CTextImportOptions::Describe(BOOL multiLine) const
{
    CString text = CaseConversionName(m_nCase);
    if (multiLine && !m_strSplit.IsEmpty()) AppendPart(text, kSplitPrefix + m_strSplit);
    if (!multiLine && !m_strLookup.IsEmpty()) AppendPart(text, kLookupPrefix + m_strLookup);
    return text;
}

CString CTextImportOptions::Convert(const CString& text, BOOL multiLine) const
{
    CString result = ApplyCaseConversion(text, m_nCase);
    if (multiLine && !m_strSplit.IsEmpty()) {
        result = SplitIntoLines(result, m_strSplit);
    } else if (!multiLine && !m_strLookup.IsEmpty()) {
        // The table is searched with the text after its case conversion, so its keys must match
        // that form; a text without a translation stays as converted.
        if (LPCTSTR translation = GetLookupTable(m_strLookup).Lookup(result)) result = translation;
    }
    return result;
}
