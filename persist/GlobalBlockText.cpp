#include "persist/GlobalBlockText.h"

#include "persist/GlobalMemory.h"
#include "text/NumberText.h"

#include <cstring>

namespace {

int HexDigitValue(char digit)
{
    const int code = BYTE(digit);
    if (code > 96) return code - 87;
    if (code <= 64) return code - 48;
    return code - 55;
}

} // namespace

HGLOBAL CopyToGlobalBlock(const void* bytes, size_t count)
{
    const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, count);
    if (!block) return nullptr;
    if (count > 0)
        std::memcpy(GlobalLock(block), bytes, count);
    else
        GlobalLock(block);
    GlobalUnlock(block);
    return block;
}

HGLOBAL DuplicateGlobalBlock(HGLOBAL block)
{
    if (!block) return nullptr;
    const HGLOBAL copy = CopyToGlobalBlock(GlobalLock(block), GlobalSize(block));
    GlobalUnlock(block);
    return copy;
}

void FreeGlobalBlock(HGLOBAL& block)
{
    if (block) GlobalFree(block);
    block = nullptr;
}

BOOL GlobalBlocksEqual(HGLOBAL a, HGLOBAL b)
{
    if (!a || !b) return !a && !b;
    const size_t size = GlobalSize(a);
    if (size != GlobalSize(b)) return FALSE;
    const BOOL equal = std::memcmp(GlobalLock(a), GlobalLock(b), size) == 0;
    GlobalUnlock(a);
    GlobalUnlock(b);
    return equal;
}

CString GlobalBlockToText(HGLOBAL block, char separator)
{
    const size_t size = GlobalSize(block);
    if (size == 0 || size > 0x3FFFFFFF) return CString();
    const BYTE* bytes = static_cast<const BYTE*>(GlobalLock(block));
    std::string text = UIntToString(UINT(size)).Str();
    text += separator;
    text.reserve(text.size() + 2 * size);
    for (size_t i = 0; i < size; ++i) {
        char high, low;
        ByteToHexPair(bytes[i], high, low);
        text += high;
        text += low;
    }
    GlobalUnlock(block);
    return CString(std::move(text));
}

HGLOBAL TextToGlobalBlock(LPCTSTR text, UINT flags, char separator)
{
    if (!text) return nullptr;
    const CString whole(text);
    const int at = whole.Find(separator);
    if (at < 0) return nullptr;
    int size;
    if (!ParseIntTo(whole.Left(at), size) || size < 0) return nullptr;
    const int digits = whole.GetLength() - at - 1;
    if (LONGLONG(digits) != 2 * LONGLONG(size)) return nullptr;
    const HGLOBAL block = GlobalAlloc(flags, size_t(size));
    if (!block) return nullptr;
    BYTE* bytes = static_cast<BYTE*>(GlobalLock(block));
    const char* hex = whole.GetString() + at + 1;
    for (int i = 0; i < size; ++i)
        bytes[i] = HexPairToByte(hex[2 * i], hex[2 * i + 1]);
    GlobalUnlock(block);
    return block;
}

void ByteToHexPair(BYTE value, char& high, char& low)
{
    static const char kDigits[] = "0123456789abcdef";
    high = kDigits[value >> 4];
    low = kDigits[value & 0x0F];
}

BYTE HexPairToByte(char high, char low)
{
    return BYTE(HexDigitValue(high) * 16 + HexDigitValue(low));
}
