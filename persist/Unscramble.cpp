/*
 * Exclusive-ors stored bytes with a key; a null pointer or a count below 1 gives an empty text.
 */
#include "persist/Unscramble.h"

#include <string>

CString UnscrambleText(LPCTSTR key, const BYTE* bytes, int n)
{
    if (!key || !bytes || n <= 0) return CString();
    std::string text(size_t(n), '\0');
    for (int i = 0; i < n; ++i)
        text[size_t(i)] = char(bytes[i] ^ BYTE(key[i]));
    return CString(std::move(text));
}
