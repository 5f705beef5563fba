#include "persist/ReadTextLine.h"

#include "text/Trim.h"

BOOL ReadTextLine(FILE* file, LPTSTR buffer, int size, int flags)
{
    // A buffer too small to take one character would read nothing for ever.
    if (!file || !buffer || size < 3) return FALSE;
    if (!std::fgets(buffer, size - 1, file)) return FALSE;
    if (flags & ReadLineStripEnd) StripLineEnd(buffer);
    const int trim = flags & (ReadLineTrimLeft | ReadLineTrimRight);
    if (trim == (ReadLineTrimLeft | ReadLineTrimRight))
        TrimBuffer(buffer);
    else if (trim == ReadLineTrimLeft)
        TrimLeftBuffer(buffer);
    else if (trim == ReadLineTrimRight)
        TrimRightBuffer(buffer);
    return TRUE;
}
