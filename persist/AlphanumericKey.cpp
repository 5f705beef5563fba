#include "persist/AlphanumericKey.h"

CString MakeAlphanumericKey(LPCTSTR text)
{
    CString key;
    if (text == nullptr) return key;
    for (const char* p = text; *p != '\0'; ++p) {
        const char c = *p;
        if (c >= 'a' && c <= 'z')
            key += static_cast<char>(c - 'a' + 'A');
        else if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
            key += c;
    }
    return key;
}
