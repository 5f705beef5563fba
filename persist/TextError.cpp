/*
 * Builds the message completely, closes the argument list, then throws it.
 */
#include "persist/TextError.h"

void ThrowTextError(LPCTSTR format, ...)
{
    CString text;
    va_list args;
    va_start(args, format);
    text.FormatV(format, args);
    va_end(args);
    throw CTextError(std::move(text));
}
