#include "forms/text/HtmlFormOutput.h"

#include "forms/render/BracketMarkup.h"
#include "forms/render/HtmlMarkupWriter.h"
#include "forms/render/InlineItems.h"
#include "persist/LineBreaks.h"
#include "store/registers/FieldReferences.h"

#include <cstring>

namespace {

// The references whose values the program makes as HTML: a title highlight style's opening and closing
// tags and the ancestors' background switches. Every other value is the record's text.
BOOL IsHtmlByDesign(const CString& reference)
{
    CString name = reference;
    CString argument;
    const int comma = reference.Find(',');
    if (comma >= 0) {
        name = reference.Left(comma);
        argument = reference.Mid(comma + 1);
        argument.Trim();
    }
    if (argument.CompareNoCase("htmleffectson") == 0 || argument.CompareNoCase("htmleffectsoff") == 0)
        return TRUE;
    name.Trim();
    for (LPCTSTR key : {"AncestorBkHTMLOn", "AncestorBkHTMLOff"}) {
        const int length = int(strlen(key));
        if (name.GetLength() >= length && name.Right(length) == key) return TRUE;
    }
    return FALSE;
}

CString EscapeUnlessHtml(const CString& reference, const CString& value)
{
    return IsHtmlByDesign(reference) ? value : EscapeHtmlFieldValue(value);
}

} // namespace

CString ExpandHtmlFormMarkup(CRegister& reg, int record, LPCTSTR markup)
{
    return MarkupToPlainText(
        ExpandBracketMarkup(FormatRecordNameEscaped(reg, record, markup, EscapeUnlessHtml)));
}

void ProduceHtmlFormLines(CRegister& reg, int record, LPCTSTR markup, CStringArray& lines)
{
    WordWrapLines(lines, ExpandHtmlFormMarkup(reg, record, markup), kHtmlFormLineWidth);
}
