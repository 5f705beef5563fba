#include "forms/text/TextFormOutput.h"

#include "forms/render/BracketMarkup.h"
#include "forms/render/InlineItems.h"
#include "forms/text/TextForm.h"
#include "persist/LineBreaks.h"
#include "store/registers/FieldReferences.h"
#include "store/registers/Register.h"
#include "text/TermTable.h"

CString BuildTextFormFooter(LPCTSTR userName)
{
    CString footer = "\r\n\r\n----\r\n";
    footer += SubstitutedTerms("Produced with ~AppName~, records and pedigrees for cavy breeders");
    if (userName && *userName) {
        footer += ", for ";
        footer += userName;
    }
    footer += ".";
    return footer;
}

void TrimBlankLines(CString& text)
{
    const int length = text.GetLength();
    int first = 0;
    while (first < length && text[first] == '\n')
        ++first;
    int last = length;
    while (last > first && text[last - 1] == '\n')
        --last;
    CString result;
    int run = 0;
    for (int i = first; i < last; ++i) {
        const char c = text[i];
        run = c == '\n' ? run + 1 : 0;
        if (run <= 2) result += c;
    }
    text = result;
}

void BuildTextFormLines(CStringArray& lines, LPCTSTR plainBody, int maxLineLength, BOOL forDisplay,
                        LPCTSTR userName)
{
    CString body(plainBody ? plainBody : "");
    if (forDisplay) {
        RemoveCarriageReturns(body, body);
        TrimBlankLines(body);
        AddCarriageReturns(body, body);
    }
    body += BuildTextFormFooter(userName);
    WordWrapLines(lines, body, maxLineLength);
}

CString ExpandTextFormMarkup(CRegister& reg, int record, LPCTSTR markup)
{
    return MarkupToPlainText(ExpandBracketMarkup(reg.FormatRecordName(record, markup, "", nullptr, 0)));
}

void ProduceTextForm(CRegister& reg, int record, const CTextForm& form, BOOL forDisplay, CString& title,
                     CStringArray& lines)
{
    title = ExpandTextFormMarkup(reg, record, form.m_options.m_strTitle);
    const CString userName = ResolveDocumentField(&reg, "LicencedUserFullName", CStringArray(), 0);
    BuildTextFormLines(lines, ExpandTextFormMarkup(reg, record, form.m_strText),
                       form.m_options.m_nMaxLineLength, forDisplay, userName);
}
