#pragma once
// CRecordSet: a set of record numbers of one register as a growable bit array. Registers keep their
// allocation map, tags and pending changes in it and allocate new record numbers from it; rebuilds,
// searches and record lists collect their records in it.

#include "platform/base/Object.h"
#include "platform/base/Types.h"

#include <memory>

class CArchive;

class CRecordSet : public CObject
{
    DECLARE_SERIAL(CRecordSet)
public:
    // Record numbers run from 0 to kMaxRecordNumber; kNoRecord stands for none.
    static constexpr int kMaxRecordNumber = 0xFFFFF;
    static constexpr int kNoRecord = 0x100000;
    // Words enough for every record number; the capacity never passes kMaxWords - 1.
    static constexpr int kMaxWords = kNoRecord / 32;
    // Growth by at least this many words keeps reallocations rare.
    static constexpr int kGrowthWords = 2048;

    CRecordSet();
    CRecordSet(const CRecordSet& other);
    CRecordSet& operator=(const CRecordSet& other);
    ~CRecordSet() override;

    // With freeWords the words are released; without, the words in use are zeroed. Either way the set
    // is empty with the hint at 0.
    void Clear(BOOL freeWords);
    void CopyFrom(const CRecordSet& other);

    BOOL Contains(int n) const
    {
        // A stored highest member is only checked against the record numbers, not the words, so the
        // word is checked too.
        return n >= 0 && n <= m_nHighestMember && n / 32 <= m_nHighestWord && IsBitSet(n);
    }
    // TRUE when n was added. A member is left as it is and a number outside 0 to kMaxRecordNumber is
    // refused (FALSE), so that no bit is ever written past the last word.
    BOOL Add(int n);
    // TRUE when the member n was removed; it becomes the hint, so it is allocated next. A number that
    // is no member changes nothing (FALSE).
    BOOL Remove(int n);
    // A new member, counted upwards from the hint and wrapping after kMaxRecordNumber; -1 when every
    // number is in use.
    int AllocateNumber();
    // The smallest member not below n; kNoRecord when there is none.
    int NextMember(int n) const;
    // Makes word w exist. Nothing for a word outside 0 to kMaxWords - 1, which no number reaches.
    void Reserve(int w);
    void Recount();
    // The number of members, recounted first when not known.
    int GetCount() const;
    // Both leave the count unknown and the hint at 0. The highest member stays an upper bound: after
    // an intersection it may lie above the largest member.
    void IntersectWith(const CRecordSet& other);
    void UnionWith(const CRecordSet& other);
    // The bounds are in range and agree with each other and with the bits (no member above the highest
    // member), and a known count agrees with the bits.
    BOOL IsConsistent() const;

    // Word w of the bits (record numbers 32w to 32w + 31); 0 beyond the highest word.
    DWORD GetWord(int w) const { return w >= 0 && w <= m_nHighestWord ? m_pWords[w] : 0; }
    int GetHint() const { return m_nHint; }
    int GetHighestWord() const { return m_nHighestWord; }
    int GetHighestMember() const { return m_nHighestMember; }
    int GetCapacity() const { return m_nCapacity; }

    // Stored form ("register allocation map"): marker 0x8E, format 0, then in a check region the count,
    // hint, highest word and highest member and the words up to the highest word, then the check
    // value. Reading empties the set first, allocates only the words the checked header names, and on
    // any failure leaves the set empty.
    void Serialize(CArchive& ar) override;

private:
    BOOL IsBitSet(int n) const { return (m_pWords[n / 32] >> (n % 32)) & 1; }
    void NoteMember(int n)
    {
        m_pWords[n / 32] |= DWORD(1) << (n % 32);
        if (n > m_nHighestMember) m_nHighestMember = n;
        if (n / 32 > m_nHighestWord) m_nHighestWord = n / 32;
    }
    int CountBits() const;
    // -1 when no bit is set.
    int LargestSetBit() const;
    void Combine(const CRecordSet& other, bool intersect);
    void Load(CArchive& ar);

    std::unique_ptr<DWORD[]> m_pWords;
    int m_nHint = 0;
    // Known unless a union or intersection left it to be recounted; recounting changes no member.
    mutable int m_nCount = 0;
    int m_nHighestWord = -1;
    int m_nHighestMember = -1;
    int m_nCapacity = -1;
};
