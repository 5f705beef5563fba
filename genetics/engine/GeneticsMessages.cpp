/*
 * Builds a message from a printf-style format, whose specifiers the arguments must match.
 */
#include "genetics/engine/GeneticsMessages.h"

#include <cstdarg>

CString FormatGeneticsMessage(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    CString text;
    text.FormatV(format, args);
    va_end(args);
    return text;
}
