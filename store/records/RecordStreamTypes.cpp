#include "store/records/RecordStream.h"

#include "persist/FileFormatException.h"
#include "platform/base/Archive.h"
#include "resources/resource.h"

#include <algorithm>

namespace {

// Loads the vector, then refuses items of another size than the class's own with its own message:
// emptied again, the vector keeps the class's item size.
void SerializeTypedStream(CRecordStream2& stream, CArchive& ar, UINT itemSize, int messageId)
{
    stream.CRecordStream::Serialize(ar);
    if (!ar.IsLoading() || stream.GetItemSize() == itemSize) return;
    stream.SetGeometry(itemSize, 0, CRecordStream::kDefaultBlockSize, TRUE);
    ThrowFileFormatError(messageId, 1);
}

} // namespace

CRecordStream2::CRecordStream2(UINT itemSize)
{
    SetGeometry(itemSize, 0, kDefaultBlockSize, TRUE);
}

CByteRecordStream::CByteRecordStream() : CRecordStream2(1) {}

void CByteRecordStream::Serialize(CArchive& ar)
{
    SerializeTypedStream(*this, ar, 1, IDS_FILE_INVALID_SIGNED_BYTE_VECTOR);
}

CWordRecordStream::CWordRecordStream() : CRecordStream2(2) {}

void CWordRecordStream::Serialize(CArchive& ar)
{
    SerializeTypedStream(*this, ar, 2, IDS_FILE_INVALID_SIGNED_WORD_VECTOR);
}

CRecordStream3::CRecordStream3() : CRecordStream2(4) {}

void CRecordStream3::Serialize(CArchive& ar)
{
    SerializeTypedStream(*this, ar, 4, IDS_FILE_INVALID_SIGNED_DWORD_VECTOR);
}

DWORD CRecordStream3::GetAt(UINT i) const
{
    const BYTE* item = ItemAt(i);
    return DWORD(item[0]) | DWORD(item[1]) << 8 | DWORD(item[2]) << 16 | DWORD(item[3]) << 24;
}

void CRecordStream3::SetAt(UINT i, DWORD value)
{
    BYTE* item = ItemAt(i);
    for (int b = 0; b < 4; ++b)
        item[b] = BYTE(value >> (8 * b));
}

void CRecordStream3::Assign(const std::vector<int>& numbers)
{
    SetGeometry(4, UINT(numbers.size()), GetBlockSize(), FALSE);
    const UINT perBlock = GetItemsPerBlock();
    for (size_t first = 0; first < numbers.size(); first += perBlock) {
        BYTE* item = ItemAt(UINT(first));
        const size_t end = std::min(numbers.size(), first + perBlock);
        for (size_t i = first; i < end; ++i, item += 4) {
            const DWORD value = DWORD(numbers[i]);
            item[0] = BYTE(value);
            item[1] = BYTE(value >> 8);
            item[2] = BYTE(value >> 16);
            item[3] = BYTE(value >> 24);
        }
    }
}

BOOL CRecordStream3::InsertAt(UINT position, DWORD value)
{
    if (position > GetCount()) return FALSE;
    SetGeometry(GetItemSize(), GetCount() + 1, GetBlockSize(), TRUE);
    OpenGap(position);
    SetAt(position, value);
    return TRUE;
}

BOOL CRecordStream3::RemoveAt(UINT position)
{
    if (position >= GetCount()) return FALSE;
    CloseGap(position);
    SetGeometry(GetItemSize(), GetCount() - 1, GetBlockSize(), TRUE);
    return TRUE;
}

int CRecordStream3::Find(DWORD value) const
{
    for (UINT i = 0; i < GetCount(); ++i) {
        if (GetAt(i) == value) return int(i);
    }
    return -1;
}

void CRecordStream3::SerializeEntryNumbers(CArchive& ar, DWORD maxValue)
{
    constexpr WORD kEntryNumbersTag = 0xFD09;
    constexpr WORD kEntryNumbersFormat = 0;
    if (ar.IsStoring()) {
        ar << kEntryNumbersTag << kEntryNumbersFormat;
        Serialize(ar);
        return;
    }
    SetGeometry(4, 0, GetBlockSize(), TRUE);
    try {
        WORD tag, format;
        ar >> tag;
        if (tag != kEntryNumbersTag) ThrowFileFormatError(IDS_FILE_ENTRY_NO_ARRAY_EXPECTED, 1);
        ar >> format;
        if (format != kEntryNumbersFormat)
            ThrowFileFormatError(IDS_FILE_UNSUPPORTED_ENTRY_NO_ARRAY_FORMAT, 2);
        Serialize(ar);
        // Every index of an opened file passes here: the numbers are checked a block at a time, as a
        // look-up of the block for each number cost a sixth of the open.
        const UINT count = GetCount();
        const UINT perBlock = GetItemsPerBlock();
        for (UINT first = 0; first < count; first += perBlock) {
            const BYTE* item = ItemAt(first);
            DWORD highest = 0;
            for (UINT n = std::min(perBlock, count - first); n > 0; --n, item += 4)
                highest = std::max(highest, DWORD(item[0]) | DWORD(item[1]) << 8 | DWORD(item[2]) << 16 |
                                                DWORD(item[3]) << 24);
            if (highest > maxValue) ThrowFileFormatError(IDS_FILE_NEEDS_WIN32_ENTRY_NO_ARRAY, 3);
        }
    } catch (...) {
        SetGeometry(4, 0, GetBlockSize(), TRUE);
        throw;
    }
}

CDoubleRecordStream::CDoubleRecordStream() : CRecordStream2(8) {}

void CDoubleRecordStream::Serialize(CArchive& ar)
{
    SerializeTypedStream(*this, ar, 8, IDS_FILE_SIGNED_DOUBLE_VECTOR_EXPECTED);
}
