#pragma once
// The genetic make-up of one animal, predicted offspring or rule pattern under one section: an ordered
// list of gene entries. The first 16 entries live inside the object, so the genotypes that mating
// prediction builds by the thousand need no heap block.

#include "records/genetics/engine/GeneEntry.h"
#include "platform/base/Object.h"

// Flags of CGenotype::Matches.
enum
{
    MatchUnknownInPattern = 1,    // a "?" in the pattern matches any real allele
    MatchUnknownInGenotype = 2,   // a "?" in the genotype matches any real allele of the pattern
    MatchAny = 4,                 // "-" on either side matches anything
    MatchMidpoints = 8,           // polygenes compare the midpoints of their values and ranges
    MatchIgnoreMissing = 0x10000, // pattern genes missing from the genotype are ignored
    MatchSkipPolygenes = 0x20000, // polygene entries of the pattern are not compared
};

class CGenotype : public CObject
{
public:
    static constexpr int kInlineCount = 16;

    // The inline entries are left unset: only the first GetCount() of them are ever read.
    CGenotype() {}
    CGenotype(const CGenotype& other) : CObject() { CopyFrom(other); }
    CGenotype& operator=(const CGenotype& other)
    {
        Assign(other);
        return *this;
    }
    ~CGenotype() override;

    void Clear();
    void CopyFrom(const CGenotype& other);
    void Assign(const CGenotype& other);

    int GetCount() const { return m_nCount; }
    const CGeneEntry& operator[](int index) const { return Entries()[index]; }
    CGeneEntry& operator[](int index) { return Entries()[index]; }
    bool IsUnsorted() const { return m_bUnsorted; }
    // Whether the entries are held in a heap block rather than inline.
    bool IsOnHeap() const { return m_pHeap != nullptr; }
    int GetCapacity() const { return m_pHeap ? m_nCapacity : kInlineCount; }

    // Adds the entry at the end without checking for another entry of its gene. Inline, as mating
    // prediction appends in its innermost loop.
    void Append(const CGeneEntry& entry)
    {
        if (m_nCount == (m_pHeap ? m_nCapacity : kInlineCount)) Grow();
        Entries()[m_nCount++] = entry;
        m_bUnsorted = m_nCount > 1;
    }
    void RemoveAt(int index);
    // Removes the first entry of the gene; false when there is none.
    bool RemoveGene(UINT gene);
    // The other genotype's entries replace this one's of the same genes and are appended in their order.
    void Merge(const CGenotype& other);
    // Orders the entries by gene; entries of one gene keep their order.
    void Sort();
    const CGeneEntry* Find(UINT gene) const;

    // Whether this genotype, taken as a pattern, matches the genotype (Match flags).
    BOOL Matches(const CGenotype& genotype, int flags) const;
    // The same entries, compared in gene order.
    BOOL IsEqual(const CGenotype& other) const;

    // The entries' texts in gene order joined by single spaces (GeneText flags).
    CString ToText(const CGeneticsConfigParser& section, int flags = 0) const;

private:
    // Makes room for one more entry: a heap block beyond the inline entries, or a larger one.
    void Grow();
    CGeneEntry* Entries() { return m_pHeap ? m_pHeap : m_inline; }
    const CGeneEntry* Entries() const { return m_pHeap ? m_pHeap : m_inline; }

    bool m_bUnsorted = false;
    int m_nCount = 0;
    union {
        CGeneEntry m_inline[kInlineCount];
    };
    CGeneEntry* m_pHeap = nullptr; // owned; allocated only beyond kInlineCount entries
    int m_nCapacity = 0;           // entries of the heap block, 0 while inline
};
