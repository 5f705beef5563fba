/*
 * Turns single values into bytes and back, low byte first in every word. The pack functions append
 * whole bytes to the caller's bit writer; the unpack functions return the bytes they used, by
 * which the caller steps to the next payload. SkipPayload in PackedSections.cpp measures the same
 * forms without decoding them, so a change of form must be made there too.
 */
#include "store/records/PackedPayloads.h"

#include "store/schema/IntField.h"
#include "values/TimeOfDay.h"

namespace {

// Form byte of a packed whole number: the sign bit and the two form bits above a 5-bit magnitude.
constexpr BYTE kNumberSignBit = 0x80;
constexpr BYTE kNumberFormMask = 0x60;
constexpr BYTE kNumberShortForm = 0x00;
constexpr BYTE kNumberEmptyForm = 0x20;
constexpr BYTE kNumberMediumForm = 0x40;
constexpr BYTE kNumberLongForm = 0x60;
constexpr BYTE kNumberLowBits = 0x1F;
constexpr DWORD kShortLimit = 32;
constexpr DWORD kMediumLimit = 8192;
// The largest magnitude a whole-number field holds.
constexpr DWORD kLargestNumber = 999999999;

constexpr BYTE kAmountSet = 1;
constexpr int kMinutesPerDay = 1440;

void WriteWord(CBitWriter& writer, DWORD word)
{
    writer.WriteBits(8, word & 0xFF);
    writer.WriteBits(8, word >> 8 & 0xFF);
}

void WriteDword(CBitWriter& writer, DWORD dw)
{
    WriteWord(writer, dw & 0xFFFF);
    WriteWord(writer, dw >> 16);
}

DWORD ReadWord(const BYTE* p)
{
    return DWORD(p[0]) | DWORD(p[1]) << 8;
}

DWORD ReadDword(const BYTE* p)
{
    return ReadWord(p) | ReadWord(p + 2) << 16;
}

} // namespace

// The day lands in byte 2 and the month in byte 3: 15 June 1987 is stored as C3 07 0F 06.
void PackDatePayload(CBitWriter& writer, const CPartialDate& date)
{
    WriteWord(writer, DWORD(date.m_nYear));
    WriteWord(writer, DWORD(date.m_nMonth) << 8 | DWORD(date.m_nDay));
}

DWORD UnpackDatePayload(const BYTE* pBytes, DWORD nBytesLeft, CPartialDate& date)
{
    if (nBytesLeft < 2) return 0;
    const DWORD year = ReadWord(pBytes);
    if (year == 0) {
        date.Empty();
        return 2;
    }
    if (nBytesLeft < 4) return 0;
    date = CPartialDate(int(year), pBytes[3], pBytes[2]);
    return 4;
}

// 8:30 is minute 510, stored as the word 511.
void PackTimePayload(CBitWriter& writer, int minutes)
{
    WriteWord(writer, DWORD(minutes + 1));
}

DWORD UnpackTimePayload(const BYTE* pBytes, DWORD nBytesLeft, int& minutes)
{
    if (nBytesLeft < 2) return 0;
    const DWORD word = ReadWord(pBytes);
    // The highest word, 1440, is minute 1439, the last of the day.
    if (word > kMinutesPerDay) return 0;
    minutes = int(word) - 1; // a word of 0 gives NO_TIME
    return 2;
}

void PackCurrencyPayload(CBitWriter& writer, const CCurrencyAmount& amount)
{
    writer.WriteBits(8, kAmountSet);
    WriteDword(writer, amount.m_nValue);
}

DWORD UnpackCurrencyPayload(const BYTE* pBytes, DWORD nBytesLeft, CCurrencyAmount& amount)
{
    if (nBytesLeft < 1) return 0;
    // Any marker other than 0 counts as set. For 0 the amount's m_nValue is left as it was.
    if (pBytes[0] == 0) {
        amount.m_bHasValue = FALSE;
        return 1;
    }
    if (nBytesLeft < 5) return 0;
    amount.m_nValue = ReadDword(pBytes + 1);
    amount.m_bHasValue = TRUE;
    return 5;
}

void PackNumberPayload(CBitWriter& writer, int number)
{
    const BYTE sign = number < 0 ? kNumberSignBit : 0;
    // Negating as unsigned is defined even for the smallest int, where -number would overflow.
    const DWORD magnitude = number < 0 ? 0u - DWORD(number) : DWORD(number);
    if (magnitude < kShortLimit) {
        writer.WriteBits(8, sign | kNumberShortForm | magnitude);
    } else if (magnitude < kMediumLimit) {
        // The low 5 bits share the form byte and the next 8 fill the second, 13 bits in all, hence
        // the limit of 8192. 100 becomes 44 03, read back as 4 + 32 x 3; -5 fits the short form as
        // 85.
        writer.WriteBits(8, sign | kNumberMediumForm | (magnitude & kNumberLowBits));
        writer.WriteBits(8, magnitude >> 5);
    } else {
        writer.WriteBits(8, sign | kNumberLongForm);
        WriteDword(writer, magnitude);
    }
}

DWORD UnpackNumberPayload(const BYTE* pBytes, DWORD nBytesLeft, int& number)
{
    if (nBytesLeft < 1) return 0;
    const BYTE form = pBytes[0];
    DWORD magnitude = 0;
    DWORD used = 1;
    // The sign bit is masked out here and applied after the magnitude is known; the empty form
    // returns at once and ignores it.
    switch (form & kNumberFormMask) {
    case kNumberShortForm:
        magnitude = form & kNumberLowBits;
        break;
    case kNumberEmptyForm:
        number = kNoWholeNumber;
        return 1;
    case kNumberMediumForm:
        if (nBytesLeft < 2) return 0;
        magnitude = (form & kNumberLowBits) + 32u * pBytes[1];
        used = 2;
        break;
    default:
        if (nBytesLeft < 5) return 0;
        magnitude = ReadDword(pBytes + 1);
        used = 5;
        break;
    }
    // Negating a magnitude above the field's limits could overflow, and no field holds one.
    if (magnitude > kLargestNumber)
        number = kNoWholeNumber;
    else
        number = (form & kNumberSignBit) != 0 ? -int(magnitude) : int(magnitude);
    return used;
}
