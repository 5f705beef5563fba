#include "values/WebLinks.h"

#include "persist/OpenDocument.h"
#include "persist/UiServices.h"
#include "text/AnsiChars.h"

#include <cstring>

namespace {

// What a mail address may hold as it is besides letters and digits: the unreserved marks and the
// delimiters that start no header field, query or fragment (RFC 6068's "qchar").
constexpr char kMailAddressMarks[] = "-._~!$'()*+,;:@";

void AppendPercentByte(CString& out, unsigned char byte)
{
    static const char kHex[] = "0123456789abcdef";
    out += '%';
    out += kHex[byte >> 4];
    out += kHex[byte & 15];
}

BOOL IsAsciiLetterOrDigit(unsigned char byte)
{
    return byte < 0x80 && (IsAnsiLetter(byte) || IsAnsiDigit(byte));
}

BOOL HasWebScheme(const CString& url)
{
    return url.Left(7).CompareNoCase("http://") == 0 || url.Left(8).CompareNoCase("https://") == 0;
}

BOOL OpenAddress(const CString& url)
{
    const int result = GetUiServices().OpenWithDesktop(url, TRUE);
    if (result > 32) return TRUE;
    ReportShellExecuteError(result, url);
    return FALSE;
}

} // namespace

CString MakeWebUrl(LPCTSTR text)
{
    const CString address(text);
    if (address.IsEmpty() || address.Find("://") >= 0) return address;
    return "http://" + address;
}

BOOL OpenWebPage(LPCTSTR text)
{
    const CString url = MakeWebUrl(text);
    if (url.IsEmpty()) return FALSE;
    // A stored address may come from an imported file: only web pages are opened from it.
    if (!HasWebScheme(url)) {
        ShowWarningText("Unable to open " + url +
                        ".\n\nOnly web addresses beginning with http:// or https:// can be opened.");
        return FALSE;
    }
    return OpenAddress(url);
}

BOOL SendMail(LPCTSTR address, LPCTSTR subject)
{
    CString url = "mailto:" + EncodeMailAddress(address);
    if (subject && *subject) url += "?subject=" + EncodeMailSubject(subject);
    return OpenAddress(url);
}

CString EncodeMailSubject(LPCTSTR text)
{
    CString out;
    for (const char* p = text ? text : ""; *p; ++p) {
        const unsigned char byte = static_cast<unsigned char>(*p);
        if (IsAsciiLetterOrDigit(byte))
            out += char(byte);
        else
            AppendPercentByte(out, byte);
    }
    return out;
}

CString EncodeMailAddress(LPCTSTR text)
{
    CString out;
    for (const char* p = text ? text : ""; *p; ++p) {
        const unsigned char byte = static_cast<unsigned char>(*p);
        if (IsAsciiLetterOrDigit(byte) || std::strchr(kMailAddressMarks, byte))
            out += char(byte);
        else
            AppendPercentByte(out, byte);
    }
    return out;
}
