/*
 * Appends each part only after testing it, so a null text is not passed on.
 */
#include "forms/WrapText.h"

CString WrapText(char open, LPCTSTR text, char close)
{
    CString wrapped;
    if (open) wrapped += open;
    if (text) wrapped += text;
    if (close) wrapped += close;
    return wrapped;
}
