#pragma once
// Test helpers: stored word dictionaries built byte by byte, independently of the code under test,
// and loading a dictionary from such bytes.

#include "platform/base/Archive.h"
#include "platform/base/MemFile.h"
#include "tests/store/records/StoredItemVector.h"
#include "store/words/WordDictionary.h"

#include <vector>

namespace word_tables {

// The item vectors the dictionary's tables are stored as.
using stored_item_vector::Bytes;
using stored_item_vector::GeometryOf;
using stored_item_vector::ItemVector;
using stored_item_vector::PutDword;
using stored_item_vector::PutWord;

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
