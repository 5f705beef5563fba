#include "forms/model/LayoutCodes.h"

#include <cstring>

namespace {

// Letter i is the letter of code i; the order is stored in settings and templates.
constexpr char kLayoutLetters[kLayoutCodeCount + 1] = "iuagsczmoxnytb";

} // namespace

CString LayoutCodeToLetter(int code)
{
    if (code < 0 || code >= kLayoutCodeCount) return CString();
    return CString(kLayoutLetters[code], 1);
}

BOOL LetterToLayoutCode(LPCTSTR text, int& code)
{
    if (!text || !text[0] || text[1]) return FALSE;
    const char* found = std::strchr(kLayoutLetters, text[0]);
    if (!found) return FALSE;
    code = int(found - kLayoutLetters);
    return TRUE;
}
