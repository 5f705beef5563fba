#include "forms/text/HtmlFormOutput.h"

#include "forms/render/BracketMarkup.h"
#include "forms/render/HtmlMarkupWriter.h"
#include "forms/render/InlineItems.h"
#include "persist/LineBreaks.h"
#include "store/registers/FieldReferences.h"

CString ExpandHtmlFormMarkup(CRegister& reg, int record, LPCTSTR markup)
{
    return MarkupToPlainText(
        ExpandBracketMarkup(FormatRecordNameEscaped(reg, record, markup, EscapeHtmlFieldValue)));
}

void ProduceHtmlFormLines(CRegister& reg, int record, LPCTSTR markup, CStringArray& lines)
{
    WordWrapLines(lines, ExpandHtmlFormMarkup(reg, record, markup), kHtmlFormLineWidth);
}
