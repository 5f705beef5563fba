#include "interchange/export/XmlText.h"

#include "platform/base/Codepage.h"
#include "text/Latin9.h"

#include <cstdio>
#include <string>

namespace {

void AppendReference(std::string& out, unsigned code)
{
    char reference[16];
    std::snprintf(reference, sizeof reference, "&#%03u;", code);
    out += reference;
}

void AppendEscaped(std::string& out, LPCTSTR text, bool attribute)
{
    if (!text) return;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
        const unsigned char c = *p;
        if (c == '\r') {
            // CR LF is one line break; a lone CR is one too.
            if (p[1] != '\n') AppendReference(out, '\r');
        } else if (c == '\n') {
            AppendReference(out, '\r');
        } else if (c == '&' || c == '<' || c == '>' || (attribute && c == '\'')) {
            AppendReference(out, c);
        } else if (c < 0x20 && c != '\t') {
            continue;
        } else if (c < 0x80) {
            out += char(c);
        } else {
            // Through the ISO-8859-15 table: a byte that keeps its character there is written as
            // that byte; any other character as its code point.
            char latin9[2] = {char(c), 0};
            AnsiToLatin9(latin9);
            const unsigned char written = (unsigned char)latin9[0];
            const char32_t code = Cp1252ToUnicode(c);
            if (written != c || (c >= 0xA0 && Latin9ToUnicode(c) == code))
                out += char(written);
            else
                AppendReference(out, unsigned(code));
        }
    }
}

CString Escape(LPCTSTR text, bool attribute)
{
    std::string out;
    AppendEscaped(out, text, attribute);
    return CString(out.c_str());
}

} // namespace

CString EscapeXmlText(LPCTSTR text)
{
    return Escape(text, false);
}

CString EscapeXmlAttribute(LPCTSTR text)
{
    return Escape(text, true);
}

void AppendEscapedXmlText(std::string& out, LPCTSTR text)
{
    AppendEscaped(out, text, false);
}
