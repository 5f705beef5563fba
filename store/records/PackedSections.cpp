/*
 * Holds the block steps that do not depend on which fields were chosen: checking the header, and
 * decoding, measuring or creating a value of a given payload kind. A caller reads the header
 * first, since it tells where the sections start, then steps through payloads by the byte counts
 * returned, with 0 meaning failure. UnpackPayload and SkipPayload must agree on the length of
 * every form, or whatever follows a skipped field would be read from the wrong place.
 */
#include "store/records/PackedSections.h"

#include "persist/BitReader.h"
#include "persist/IdArray.h"
#include "store/records/PackedPayloads.h"
#include "store/schema/CurrencyField.h"
#include "store/schema/DateField.h"
#include "store/schema/IntField.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/TextField.h"
#include "store/schema/TextFieldStored.h"
#include "store/schema/TimeField.h"

namespace packed_sections {

// Blocks up to m_nLastPlainVersion have a two-byte header, tag and version, and report a number
// flag of 0. Later ones add a flag byte that must be 0 or 1, which moves the sections to offset 3.
// On FALSE the header may be partly filled.
BOOL ReadBlockHeader(const CRecordSchema& schema, const BYTE* pBlock, DWORD length, CBlockHeader& header)
{
    if (length < 2 || pBlock[0] != schema.m_nRecordTag || pBlock[1] > schema.m_nRecordVersion) return FALSE;
    header.version = pBlock[1];
    header.numberFlag = 0;
    header.sectionsStart = 2;
    if (header.version > schema.m_nLastPlainVersion) {
        if (length < 3 || pBlock[2] > 1) return FALSE;
        header.numberFlag = pBlock[2];
        header.sectionsStart = 3;
    }
    return TRUE;
}

// `value` must be of the concrete type that MakeValue gives for the same kind, because the casts
// are unchecked. Dates, times, amounts and numbers are decoded into a local first, so a failed
// payload leaves `value` untouched.
DWORD UnpackPayload(const BYTE* pBytes, DWORD nBytesLeft, PayloadKind kind, CFieldType& value)
{
    switch (kind) {
    case PayloadKind::kText:
        return DecodeTextValue(static_cast<CTextFieldType&>(value), pBytes, nBytesLeft);
    case PayloadKind::kDate: {
        CPartialDate date;
        const DWORD used = UnpackDatePayload(pBytes, nBytesLeft, date);
        if (used != 0) static_cast<CDateFieldType&>(value).SetTriple(date);
        return used;
    }
    case PayloadKind::kTime: {
        int minutes = NO_TIME;
        const DWORD used = UnpackTimePayload(pBytes, nBytesLeft, minutes);
        if (used != 0) static_cast<CTimeFieldType&>(value).SetMinutes(minutes);
        return used;
    }
    case PayloadKind::kCurrency: {
        CCurrencyAmount amount;
        const DWORD used = UnpackCurrencyPayload(pBytes, nBytesLeft, amount);
        if (used != 0) static_cast<CCurrencyFieldType&>(value).SetPair(amount);
        return used;
    }
    case PayloadKind::kNumber: {
        int number = kNoWholeNumber;
        const DWORD used = UnpackNumberPayload(pBytes, nBytesLeft, number);
        if (used != 0) static_cast<CIntFieldType&>(value).SetNumber(number);
        return used;
    }
    }
    return 0;
}

// Finds the length from the first bytes alone and then checks that it fits. Contents are not
// judged: the word of a time, for instance, is not looked at.
DWORD SkipPayload(const BYTE* pBytes, DWORD nBytesLeft, PayloadKind kind)
{
    if (kind == PayloadKind::kText) return SkipTextValue(pBytes, nBytesLeft);
    DWORD length = 0;
    switch (kind) {
    case PayloadKind::kDate:
        if (nBytesLeft < 2) return 0;
        // A zero year word stands alone, without the month and day word.
        length = pBytes[0] == 0 && pBytes[1] == 0 ? 2 : 4;
        break;
    case PayloadKind::kTime:
        length = 2;
        break;
    case PayloadKind::kCurrency:
        if (nBytesLeft < 1) return 0;
        length = pBytes[0] == 0 ? 1 : 5;
        break;
    default:
        if (nBytesLeft < 1) return 0;
        // The two form bits decide: 0x40 is the two-byte form, 0x60 the five-byte one, and the
        // short and empty forms are one byte. The sign bit is outside the mask, so 0xC4 also gives
        // 2.
        length = (pBytes[0] & 0x60) == 0x40 ? 2 : (pBytes[0] & 0x60) == 0x60 ? 5 : 1;
        break;
    }
    return length <= nBytesLeft ? length : 0;
}

std::unique_ptr<CFieldType> MakeValue(PayloadKind kind, int fieldId)
{
    std::unique_ptr<CFieldType> value;
    switch (kind) {
    case PayloadKind::kText:
        value = std::make_unique<CTextFieldType>();
        break;
    case PayloadKind::kDate:
        value = std::make_unique<CDateFieldType>();
        break;
    case PayloadKind::kTime:
        value = std::make_unique<CTimeFieldType>();
        break;
    case PayloadKind::kCurrency:
        value = std::make_unique<CCurrencyFieldType>();
        break;
    case PayloadKind::kNumber:
        value = std::make_unique<CIntFieldType>();
        break;
    }
    value->m_nFieldId = fieldId;
    return value;
}

// Gives the fields of the schema's current version; a block of an older version may have been
// written with other lists.
const CIdArray& CurrentList(const CRecordSchema& schema, PayloadKind kind)
{
    switch (kind) {
    case PayloadKind::kText:
        return schema.m_textFields;
    case PayloadKind::kDate:
        return schema.m_dateFields;
    case PayloadKind::kTime:
        return schema.m_timeFields;
    case PayloadKind::kCurrency:
        return schema.m_currencyFields;
    default:
        return schema.m_wholeNumberFields;
    }
}

// Passes a whole section of `count` fields, keeping two places at once: the bit reader moves
// through the bitmap while `used` moves through the payloads behind it.
DWORD SkipBitmapSection(const BYTE* pBytes, DWORD nBytesLeft, PayloadKind kind, INT_PTR count)
{
    DWORD used = BitmapBytes(count);
    if (used > nBytesLeft) return 0;
    // The reader is limited to the bitmap's own bytes, already known to fit, so the result of
    // ReadBits in the loop is not tested.
    CBitReader bitmap(pBytes, used);
    for (INT_PTR i = 0; i < count; ++i) {
        DWORD present = 0;
        bitmap.ReadBits(1, present);
        if (!present) continue;
        const DWORD payload = SkipPayload(pBytes + used, nBytesLeft - used, kind);
        if (payload == 0) return 0;
        used += payload;
    }
    return used;
}

// Joins 20 bits, highest first: 0x12, 0x34 and 0x5 give 0x12345, or 74565, and the largest number
// is 1048575. `record` is set only once all three parts have been read.
BOOL ReadLinkNumber(CBitReader& reader, DWORD& record)
{
    DWORD high = 0, middle = 0, low = 0;
    if (!reader.ReadBits(8, high) || !reader.ReadBits(8, middle) || !reader.ReadBits(4, low)) return FALSE;
    record = high << 12 | middle << 4 | low;
    return TRUE;
}

} // namespace packed_sections
