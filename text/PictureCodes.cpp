/*
 * Anchor and tiling codes are written by indexing a table and parsed by searching the same one, so
 * a valid index survives the round trip.
 */
#include "text/PictureCodes.h"

#include "platform/base/String.h"

namespace {

// Stored in form templates: the order is the anchor number.
const LPCTSTR kAnchorCodes[] = {"c", "n", "s", "e", "w", "ne", "nw", "se", "sw"};
// Runs parallel to kAnchorCodes, so the two must keep one order: index 5 is "ne" there and "_ne"
// here.
const LPCTSTR kAnchorSuffixes[] = {"_centred", "_n", "_s", "_e", "_w", "_ne", "_nw", "_se", "_sw"};
const LPCTSTR kTilingCodes[] = {"n", "w", "t"};

template <size_t N> LPCTSTR CodeOf(const LPCTSTR (&codes)[N], int value, LPCTSTR fallback)
{
    return value >= 0 && value < int(N) ? codes[value] : fallback;
}

// On failure `value` keeps what the caller put there. A null or empty text fails.
template <size_t N> BOOL ParseCode(const LPCTSTR (&codes)[N], LPCTSTR text, int& value)
{
    if (!text || !*text) return FALSE;
    const CString given(text);
    for (int i = 0; i < int(N); ++i) {
        if (given.CompareNoCase(codes[i]) == 0) {
            value = i;
            return TRUE;
        }
    }
    return FALSE;
}

} // namespace

LPCTSTR AnchorCode(int anchor)
{
    return CodeOf(kAnchorCodes, anchor, "c");
}

BOOL ParseAnchorCode(LPCTSTR text, int& anchor)
{
    return ParseCode(kAnchorCodes, text, anchor);
}

LPCTSTR AnchorSuffix(int anchor)
{
    return CodeOf(kAnchorSuffixes, anchor, "_nw");
}

LPCTSTR TilingCode(int mode)
{
    return CodeOf(kTilingCodes, mode, "n");
}

BOOL ParseTilingCode(LPCTSTR text, int& mode)
{
    return ParseCode(kTilingCodes, text, mode);
}
