/*
 * Fills printf-style message texts and turns signed configuration line numbers into labels.
 */
#include "records/genetics/engine/GeneticsMessages.h"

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

CString FormatConfigLineLabel(int number)
{
    CString label;
    // Zero takes the plain form; a negative number is negated for display.
    if (number >= 0)
        label.Format("line %d", number);
    else
        label.Format("line %d (genetics extension file)", -number);
    return label;
}
