#pragma once
// Test helpers: stored forms of item vectors and word dictionaries built byte by byte, independently
// of the code under test, and loading a dictionary from such bytes.

#include "platform/base/Archive.h"
#include "platform/base/MemFile.h"
#include "tests/persist/ArchiveHex.h"
#include "ui/controls/WordDictionary.h"

#include <vector>

namespace word_tables {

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

// The geometry a store of `count` items of `itemSize` bytes has in 4096-byte blocks.
inline Geometry GeometryOf(DWORD itemSize, DWORD count)
{
    const DWORD perBlock = 4096 / itemSize;
    return {perBlock,
            itemSize,
            count,
            4096,
            count / perBlock,
            count % perBlock,
            count / perBlock + (count % perBlock ? 1 : 0)};
}

// Tag 0xFD01, format 0, then under a check region the reserved word, the geometry and the items,
// then the check value.
inline Bytes ItemVector(const Geometry& g, const Bytes& items, int checkDelta = 0)
{
    Bytes out;
    PutWord(out, 0xFD01);
    PutWord(out, 0);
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

inline Bytes WordItems(std::initializer_list<WORD> values)
{
    Bytes out;
    for (WORD value : values)
        PutWord(out, value);
    return out;
}

inline Bytes Dictionary(WORD version, WORD count, const Bytes& positions, const Bytes& sorted,
                        const Bytes& text)
{
    Bytes out;
    PutWord(out, 0xFD02);
    PutWord(out, version);
    PutWord(out, count);
    out.insert(out.end(), positions.begin(), positions.end());
    out.insert(out.end(), sorted.begin(), sorted.end());
    out.insert(out.end(), text.begin(), text.end());
    return out;
}

inline void Load(CWordDictionary& dictionary, Bytes bytes, BOOL scrambled = FALSE, DWORD key1 = 0,
                 DWORD key2 = 0)
{
    CMemFile file(bytes.data(), UINT(bytes.size()));
    CArchive ar(&file, CArchive::load | CArchive::bNoFlushOnDelete);
    dictionary.Serialize(ar, scrambled, key1, key2);
}

inline Bytes Store(CWordDictionary& dictionary, BOOL scrambled = FALSE, DWORD key1 = 0, DWORD key2 = 0)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        dictionary.Serialize(ar, scrambled, key1, key2);
        ar.Close();
    }
    return Bytes(file.GetData(), file.GetData() + file.GetLength());
}

} // namespace word_tables
