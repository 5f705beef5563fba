#pragma once
// The pieces a record's packed value block is made of, shared by the record object's packer and
// unpacker and by the readers that take single fields straight from stored blocks. A block is the
// type's tag byte, the format version, the number-section flag when the version has one, then a
// section for each kind of field the version has, in this order: flags (two bits a field), texts,
// dates, times and amounts (each a bitmap of the present fields, then their payloads), links (a
// presence bit and a 20-bit record number a field) and whole numbers (as the bitmap kinds). Every
// reader takes bytes from a file: it checks the bytes left before it reads and answers 0 (bytes used)
// for what does not fit.

#include "platform/base/Types.h"

#include <memory>

class CBitReader;
class CFieldType;
class CIdArray;
class CRecordSchema;

namespace packed_sections {

// Flag section: two bits per field.
constexpr DWORD kFlagAbsent = 0;
constexpr DWORD kFlagNo = 1;
constexpr DWORD kFlagYes = 2;

// The kinds of the bitmap sections.
enum class PayloadKind
{
    kText,
    kDate,
    kTime,
    kCurrency,
    kNumber,
};

// The bitmap sections in block order before the link section; the number section comes after it.
constexpr PayloadKind kBitmapKindsBeforeLinks[] = {PayloadKind::kText, PayloadKind::kDate, PayloadKind::kTime,
                                                   PayloadKind::kCurrency};

// A link's record number: 20 bits, most significant first, after its presence bit.
constexpr int kLinkHighBits = 4;
constexpr int kLinkLowBits = 16;

inline DWORD BitmapBytes(INT_PTR count)
{
    return DWORD((count + 7) / 8);
}
// The bytes of a flag section of `count` fields.
inline DWORD FlagSectionBytes(INT_PTR count)
{
    return DWORD((count * 2 + 7) / 8);
}

// The block's header: its format version and number-section flag, and where the sections begin. FALSE
// for a block of another type, a version newer than the schema's, a bad flag or too few bytes.
struct CBlockHeader
{
    int version = 0;
    DWORD numberFlag = 0;
    DWORD sectionsStart = 0;
};
BOOL ReadBlockHeader(const CRecordSchema& schema, const BYTE* pBlock, DWORD length, CBlockHeader& header);

// The schema's current list of the kind's fields.
const CIdArray& CurrentList(const CRecordSchema& schema, PayloadKind kind);
// A new empty value of the kind's value class for the field.
std::unique_ptr<CFieldType> MakeValue(PayloadKind kind, int fieldId);
// Reads one payload into the value (of the kind's value class); the bytes used, 0 when it does not fit
// or is no value.
DWORD UnpackPayload(const BYTE* pBytes, DWORD nBytesLeft, PayloadKind kind, CFieldType& value);
// The length of one payload without making a value; 0 when it does not fit.
DWORD SkipPayload(const BYTE* pBytes, DWORD nBytesLeft, PayloadKind kind);
// The length of a bitmap section of `count` fields: bitmap and payloads of the present fields; 0 when it
// does not fit.
DWORD SkipBitmapSection(const BYTE* pBytes, DWORD nBytesLeft, PayloadKind kind, INT_PTR count);
// The 20-bit record number of a present link; FALSE when the section runs out.
BOOL ReadLinkNumber(CBitReader& reader, DWORD& record);

} // namespace packed_sections
