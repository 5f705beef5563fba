#pragma once
// Test helpers: stored item vectors built byte by byte from their fields, independently of the code
// under test, and the fault a load raises.

#include "persist/FileFormatException.h"
#include "platform/base/Archive.h"
#include "platform/base/MemFile.h"
#include "store/records/RecordStream.h"
#include "tests/persist/ArchiveHex.h"

#include <string>
#include <vector>

namespace stored_item_vector {

using Bytes = std::vector<BYTE>;

inline void PutWord(Bytes& out, WORD value)
{
    out.push_back(BYTE(value));
    out.push_back(BYTE(value >> 8));
}

inline void PutDword(Bytes& out, DWORD value)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(BYTE(value >> (8 * i)));
}

struct Geometry
{
    DWORD perBlock, itemSize, count, blockSize, lastBlock, inLastBlock, blockCount;
};

// The geometry of `count` items of `itemSize` bytes in blocks of `blockSize` bytes.
inline Geometry GeometryOf(DWORD itemSize, DWORD count, DWORD blockSize = 4096)
{
    const DWORD perBlock = blockSize / itemSize;
    return {perBlock,
            itemSize,
            count,
            blockSize,
            count / perBlock,
            count % perBlock,
            count / perBlock + (count % perBlock ? 1 : 0)};
}

// Tag, format, then under a check region the reserved word, the geometry and the items, then the
// check value (changed by checkDelta to damage it).
inline Bytes ItemVector(const Geometry& g, const Bytes& items, int checkDelta = 0, WORD tag = 0xFD01,
                        WORD format = 0)
{
    Bytes out;
    PutWord(out, tag);
    PutWord(out, format);
    archive_hex::CCheckFold fold;
    fold.Byte(0).Byte(0);
    PutWord(out, 0);
    for (DWORD value :
         {g.perBlock, g.itemSize, g.count, g.blockSize, g.lastBlock, g.inLastBlock, g.blockCount}) {
        PutDword(out, value);
        fold.Dword(value);
    }
    out.insert(out.end(), items.begin(), items.end());
    fold.Bytes(items);
    PutWord(out, WORD(fold.Value() + checkDelta));
    return out;
}

inline Bytes DwordItems(std::initializer_list<DWORD> values)
{
    Bytes out;
    for (DWORD value : values)
        PutDword(out, value);
    return out;
}

inline Bytes Store(CObject& stream)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        stream.Serialize(ar);
        ar.Close();
    }
    return Bytes(file.GetData(), file.GetData() + file.GetLength());
}

inline void Load(CObject& stream, Bytes bytes)
{
    CMemFile file(bytes.data(), UINT(bytes.size()));
    CArchive ar(&file, CArchive::load | CArchive::bNoFlushOnDelete);
    stream.Serialize(ar);
}

// The fault as "id/sub-code", or "none".
inline std::string LoadFault(CObject& stream, const Bytes& bytes)
{
    try {
        Load(stream, bytes);
    } catch (CFileFormatException& e) {
        return std::to_string(e.m_nMessageId) + "/" + std::to_string(e.m_nSubCode);
    }
    return "none";
}

} // namespace stored_item_vector
