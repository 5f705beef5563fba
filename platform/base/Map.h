/*
 * Finds values by key through a table of buckets, each a singly linked chain of entries. The table
 * is made at the first insertion and does not grow with the entries, so a large map needs a
 * fitting InitHashTable call beforehand to keep its chains short. Entries come from blocks through
 * a free list and do not move while they are in the map. Lookup, PLookup and operator[] share
 * Find, while storing, copying and comparing walk the buckets with GetStartPosition and
 * GetNextAssoc.
 */
#pragma once
// The framework's hash map family and CMapEx, the map with copying. The bucket count, the hash
// and the order of iteration (buckets in order, each from its newest entry) show in stored files.

#include "platform/base/Archive.h"
#include "platform/base/Object.h"
#include "platform/base/String.h"

#include <memory>
#include <vector>

// Multiplies by 33 and adds the next character, wrapping on overflow. "AB" gives 65, then 65 * 33
// + 66 = 2211, which falls into bucket 1 of the default 17.
inline UINT HashKey(LPCTSTR key)
{
    UINT hash = 0;
    // Each byte is added as the signed char it is in the code page.
    for (; *key; ++key)
        hash = (hash << 5) + hash + UINT(int(static_cast<signed char>(*key)));
    return hash;
}
inline UINT HashKey(const CString& key)
{
    return HashKey(key.GetString());
}
inline UINT HashKey(const void* key)
{
    return UINT(reinterpret_cast<UINT_PTR>(key) >> 4);
}
// Sixteen neighbouring keys share one hash: 0 to 15 give 0 and 16 to 31 give 1, so small numbers
// crowd into few buckets.
inline UINT HashKey(UINT key)
{
    return key >> 4;
}
inline UINT HashKey(WORD key)
{
    return UINT(key) >> 4;
}

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE> class CMap : public CObject
{
protected:
    struct CAssoc
    {
        CAssoc* pNext;
        // The whole hash, before the division by the bucket count. It spares Find most comparisons
        // of unequal keys, and tells GetNextAssoc the entry's bucket without hashing the key
        // again.
        UINT nHashValue;
        KEY key;
        VALUE value;
    };

public:
    static constexpr UINT kDefaultHashSize = 17;
    static constexpr int kBlockSize = 10;

    CMap() = default;
    CMap(const CMap&) = delete;
    CMap& operator=(const CMap&) = delete;
    ~CMap() override { RemoveAll(); }

    INT_PTR GetCount() const { return m_nCount; }
    INT_PTR GetSize() const { return m_nCount; }
    BOOL IsEmpty() const { return m_nCount == 0; }
    UINT GetHashTableSize() const { return m_nHashTableSize; }
    // Takes effect only while the map is empty.
    void InitHashTable(UINT size)
    {
        if (m_nCount == 0 && size > 0) {
            // Removing entries one by one leaves a table of the old size behind. Once it is
            // cleared, the next insertion makes one of the new size.
            m_table.clear();
            m_nHashTableSize = size;
        }
    }

    // Leaves value as it was when the key is absent.
    BOOL Lookup(ARG_KEY key, VALUE& value) const
    {
        const CAssoc* assoc = Find(key, HashKey(key));
        if (!assoc) return FALSE;
        value = assoc->value;
        return TRUE;
    }
    // The pointer stays good while other keys come and go, until this key is removed or the map is
    // emptied. Null when the key is absent.
    const VALUE* PLookup(ARG_KEY key) const
    {
        const CAssoc* assoc = Find(key, HashKey(key));
        return assoc ? &assoc->value : nullptr;
    }
    // The entry of `key`, inserted with a value-initialised value when absent.
    VALUE& operator[](ARG_KEY key)
    {
        const UINT hash = HashKey(key);
        if (CAssoc* assoc = Find(key, hash)) return assoc->value;
        if (m_table.empty()) m_table.assign(m_nHashTableSize, nullptr);
        CAssoc* assoc = NewAssoc();
        assoc->nHashValue = hash;
        assoc->key = key;
        CAssoc*& head = m_table[hash % m_nHashTableSize];
        assoc->pNext = head;
        head = assoc;
        return assoc->value;
    }
    void SetAt(ARG_KEY key, ARG_VALUE value) { (*this)[key] = value; }
    BOOL RemoveKey(ARG_KEY key)
    {
        if (m_table.empty()) return FALSE;
        const UINT hash = HashKey(key);
        // Walks the links rather than the entries, so that the first entry of a bucket is unhooked
        // in the same way as a later one.
        for (CAssoc** link = &m_table[hash % m_nHashTableSize]; *link; link = &(*link)->pNext) {
            if ((*link)->nHashValue == hash && (*link)->key == key) {
                CAssoc* assoc = *link;
                *link = assoc->pNext;
                FreeAssoc(assoc);
                return TRUE;
            }
        }
        return FALSE;
    }
    void RemoveAll()
    {
        // The table holds only pointers into the blocks; the entries are destroyed with the
        // blocks. The bucket count set by InitHashTable remains for the next insertion.
        m_table.clear();
        m_blocks.clear();
        m_pFreeList = nullptr;
        m_nCount = 0;
    }

    POSITION GetStartPosition() const { return m_nCount == 0 ? nullptr : POSITION(FirstFrom(0)); }
    // pos must not be null. It moves on before the caller gets the pair, so the entry just
    // returned may be removed during a walk. After the last entry of a chain the search goes on
    // from the next bucket, and pos becomes null when none is left.
    void GetNextAssoc(POSITION& pos, KEY& key, VALUE& value) const
    {
        const CAssoc* assoc = static_cast<const CAssoc*>(pos);
        key = assoc->key;
        value = assoc->value;
        pos = POSITION(assoc->pNext ? assoc->pNext : FirstFrom(assoc->nHashValue % m_nHashTableSize + 1));
    }

    void Serialize(CArchive& ar) override
    {
        // For types that the archive's operators do not take, this does nothing: neither a count
        // nor a pair is written or read.
        if constexpr (kSerialisable) {
            if (ar.IsStoring()) {
                ar.WriteCount(DWORD_PTR(m_nCount));
                for (POSITION pos = GetStartPosition(); pos;) {
                    KEY key;
                    VALUE value;
                    GetNextAssoc(pos, key, value);
                    ar << key;
                    ar << value;
                }
            } else {
                // The map is not emptied first: the pairs read join those it holds, and a key
                // already there takes the value read.
                for (DWORD_PTR n = ar.ReadCount(); n > 0; --n) {
                    KEY key;
                    VALUE value;
                    ar >> key;
                    ar >> value;
                    SetAt(key, value);
                }
            }
        }
    }

protected:
    // Copies every pair of `other` in its order of iteration; the bucket count stays this map's.
    void CopyPairsFrom(const CMap& other)
    {
        // Without this check, RemoveAll would empty the source as well.
        if (this == &other) return;
        RemoveAll();
        // Each insertion goes to the front of its bucket, so with equal bucket counts the entries
        // of one bucket stand in reverse order in the copy.
        for (POSITION pos = other.GetStartPosition(); pos;) {
            KEY key;
            VALUE value;
            other.GetNextAssoc(pos, key, value);
            SetAt(key, value);
        }
    }

private:
    static constexpr bool kSerialisable = requires(CArchive & ar, KEY& k, VALUE& v)
    {
        ar << k;
        ar << v;
        ar >> k;
        ar >> v;
    };

    CAssoc* Find(ARG_KEY key, UINT hash) const
    {
        if (m_table.empty()) return nullptr;
        for (CAssoc* assoc = m_table[hash % m_nHashTableSize]; assoc; assoc = assoc->pNext) {
            if (assoc->nHashValue == hash && assoc->key == key) return assoc;
        }
        return nullptr;
    }
    const CAssoc* FirstFrom(UINT bucket) const
    {
        for (; bucket < m_table.size(); ++bucket) {
            if (m_table[bucket]) return m_table[bucket];
        }
        return nullptr;
    }
    CAssoc* NewAssoc()
    {
        if (!m_pFreeList) {
            m_blocks.push_back(std::make_unique<CAssoc[]>(kBlockSize));
            CAssoc* block = m_blocks.back().get();
            // Threaded from the last to the first, so that a new block hands out its entries in
            // array order.
            for (int i = kBlockSize - 1; i >= 0; --i) {
                block[i].pNext = m_pFreeList;
                m_pFreeList = &block[i];
            }
        }
        CAssoc* assoc = m_pFreeList;
        m_pFreeList = assoc->pNext;
        ++m_nCount;
        return assoc;
    }
    void FreeAssoc(CAssoc* assoc)
    {
        // Lets go of what the entry held, and gives operator[] a value-initialised value when the
        // entry is used again, as a new block does.
        assoc->key = KEY();
        assoc->value = VALUE();
        assoc->pNext = m_pFreeList;
        m_pFreeList = assoc;
        --m_nCount;
    }

    std::vector<CAssoc*> m_table;
    std::vector<std::unique_ptr<CAssoc[]>> m_blocks;
    CAssoc* m_pFreeList = nullptr;
    UINT m_nHashTableSize = kDefaultHashSize;
    INT_PTR m_nCount = 0;
};

// The framework map with copy construction and assignment.
template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
class CMapEx : public CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>
{
public:
    CMapEx() = default;
    // The base has no copy constructor, so it starts empty with the default 17 buckets, whatever
    // the count in other.
    CMapEx(const CMapEx& other) : CMap<KEY, ARG_KEY, VALUE, ARG_VALUE>() { this->CopyPairsFrom(other); }
    CMapEx& operator=(const CMapEx& other)
    {
        this->CopyPairsFrom(other);
        return *this;
    }
    // Both hold the same keys, each with an equal value (the same pointer for maps of objects).
    BOOL IsEqual(const CMapEx& other) const
    {
        // With equal counts and no key twice in a map, finding each key of other here is enough;
        // bucket counts and order play no part.
        if (this->GetCount() != other.GetCount()) return FALSE;
        for (POSITION pos = other.GetStartPosition(); pos;) {
            KEY key;
            VALUE value;
            other.GetNextAssoc(pos, key, value);
            const VALUE* mine = this->PLookup(key);
            if (!mine || !(*mine == value)) return FALSE;
        }
        return TRUE;
    }
};

class CMapStringToString : public CMap<CString, LPCTSTR, CString, LPCTSTR>
{
};
class CMapStringToPtr : public CMap<CString, LPCTSTR, void*, void*>
{
};
// Only the pointers belong to the map: RemoveKey and RemoveAll leave the objects alive.
class CMapStringToOb : public CMap<CString, LPCTSTR, CObject*, CObject*>
{
};
class CMapPtrToPtr : public CMap<void*, void*, void*, void*>
{
};
class CMapPtrToWord : public CMap<void*, void*, WORD, WORD>
{
};
class CMapWordToPtr : public CMap<WORD, WORD, void*, void*>
{
};
class CMapWordToOb : public CMap<WORD, WORD, CObject*, CObject*>
{
};
