/*
 * Keeps gene entries in an array that starts inside the object and moves to a heap block when a
 * 17th entry arrives, and compares such lists gene by gene. Entries() picks the live storage, so
 * the methods work the same on either. Append raises the unsorted flag and Sort lowers it; IsEqual
 * sorts copies when the flag is up, while Find and Matches search linearly and accept any order.
 * Adding or removing an entry can move the array, so a pointer from Find must not be kept across a
 * change.
 */
#include "records/genetics/engine/Genotype.h"

#include <algorithm>
#include <cstring>

namespace {

// The first heap block holds a few entries beyond the inline ones; later growth adds as many again.
constexpr int kFirstHeapCapacity = 20;
// The 17th entry moves the list to a block of 20, the 21st to one of 24, the 25th to one of 28.
constexpr int kHeapGrowth = 4;

// Equal codes match under any flags, so "?" against "?" needs none. The two unknown flags accept a
// "?" only opposite a real allele; "?" opposite "-" needs MatchAny.
bool AllelesMatch(UINT pattern, UINT allele, int flags)
{
    if (pattern == allele) return true;
    if ((flags & MatchUnknownInPattern) && pattern == kUnknownAllele && IsRealAllele(allele)) return true;
    if ((flags & MatchUnknownInGenotype) && allele == kUnknownAllele && IsRealAllele(pattern)) return true;
    return (flags & MatchAny) && (pattern == kAnyAllele || allele == kAnyAllele);
}

// A value lies in a range unless definitely outside it.
bool ValueInRange(double value, double low, double high, int places)
{
    return !IsDefinitelyBelow(value, low, places) && !IsDefinitelyAbove(value, high, places);
}

// A single value must lie in the other side's range, and two ranges must overlap. The pattern's
// number of places sets the tolerance throughout.
bool PolygenesMatch(const CGeneEntry& pattern, const CGeneEntry& entry, int flags)
{
    if (!entry.IsPolygene()) return false;
    const int places = pattern.GetPlaces();
    if (flags & MatchMidpoints) return IsWithinTolerance(pattern.GetMidpoint(), entry.GetMidpoint(), places);
    if (!pattern.IsRange() && !entry.IsRange())
        return IsWithinTolerance(pattern.m_dValue, entry.m_dValue, places);
    if (!pattern.IsRange()) return ValueInRange(pattern.m_dValue, entry.m_dValue, entry.m_dHigh, places);
    if (!entry.IsRange()) return ValueInRange(entry.m_dValue, pattern.m_dValue, pattern.m_dHigh, places);
    // The range that starts lower must reach the start of the other. Pattern 2 to 5 against entry
    // 4 to 8: 2 is not above 4, so 5 is tested against 4 and they overlap. Pattern 20 to 30
    // against 4 to 8: 8 does not reach 20, so they do not.
    if (IsDefinitelyAbove(pattern.m_dValue, entry.m_dValue, places))
        return !IsDefinitelyBelow(entry.m_dHigh, pattern.m_dValue, places);
    return !IsDefinitelyBelow(pattern.m_dHigh, entry.m_dValue, places);
}

} // namespace

CGenotype::~CGenotype()
{
    delete[] m_pHeap;
}

void CGenotype::Clear()
{
    delete[] m_pHeap;
    m_pHeap = nullptr;
    m_nCapacity = 0;
    m_nCount = 0;
    m_bUnsorted = false;
}

// Overwrites m_pHeap without freeing it, so the target must own no block: it is either under
// construction or cleared first, as in Assign.
void CGenotype::CopyFrom(const CGenotype& other)
{
    m_nCount = other.m_nCount;
    m_bUnsorted = other.m_bUnsorted;
    if (other.m_pHeap) {
        m_nCapacity = other.m_nCapacity;
        m_pHeap = new CGeneEntry[size_t(m_nCapacity)];
    } else {
        m_nCapacity = 0;
        m_pHeap = nullptr;
    }
    // Entries() chooses the target by m_pHeap, which must therefore be set before this copy.
    // Entries are moved as raw bytes here and in the methods below, so CGeneEntry has to stay
    // trivially copyable.
    std::memcpy(Entries(), other.Entries(), sizeof(CGeneEntry) * size_t(m_nCount));
}

void CGenotype::Assign(const CGenotype& other)
{
    // Clear would destroy the source if both were the same object.
    if (&other == this) return;
    Clear();
    CopyFrom(other);
}

void CGenotype::Grow()
{
    if (!m_pHeap) {
        m_pHeap = new CGeneEntry[kFirstHeapCapacity];
        m_nCapacity = kFirstHeapCapacity;
        std::memcpy(m_pHeap, m_inline, sizeof(CGeneEntry) * size_t(m_nCount));
        return;
    }
    const int capacity = m_nCapacity + kHeapGrowth;
    CGeneEntry* heap = new CGeneEntry[size_t(capacity)];
    std::memcpy(heap, m_pHeap, sizeof(CGeneEntry) * size_t(m_nCount));
    delete[] m_pHeap;
    m_pHeap = heap;
    m_nCapacity = capacity;
}

// The index must lie between 0 and GetCount() - 1; it is not checked.
void CGenotype::RemoveAt(int index)
{
    CGeneEntry* entries = Entries();
    std::memmove(entries + index, entries + index + 1, sizeof(CGeneEntry) * size_t(m_nCount - index - 1));
    --m_nCount;
    // Dropping from 17 entries to 16 returns the list to the inline array, which keeps the rule
    // that a heap block exists only beyond 16 entries.
    if (m_pHeap && m_nCount == kInlineCount) {
        std::memcpy(m_inline, m_pHeap, sizeof(m_inline));
        delete[] m_pHeap;
        m_pHeap = nullptr;
        m_nCapacity = 0;
    }
}

bool CGenotype::RemoveGene(UINT gene)
{
    const CGeneEntry* entries = Entries();
    for (int i = 0; i < m_nCount; ++i) {
        if (entries[i].m_nGene == gene) {
            // The loop must end here, as RemoveAt may have freed the block that entries points to.
            RemoveAt(i);
            return true;
        }
    }
    return false;
}

// Each entry removes at most one of its gene before it is appended. If the other genotype lists a
// gene twice and this one holds it at most once, the later entry remains.
void CGenotype::Merge(const CGenotype& other)
{
    if (&other == this) return;
    for (int i = 0; i < other.m_nCount; ++i) {
        RemoveGene(other[i].m_nGene);
        Append(other[i]);
    }
}

// Append raises the flag even when the new gene is in order. Changing a gene through the writable
// operator[] does not raise it, and Sort then returns at once.
void CGenotype::Sort()
{
    if (!m_bUnsorted) return;
    // Insertion sort: genotypes are short, mostly sorted already, and it keeps equal genes in order.
    CGeneEntry* entries = Entries();
    for (int i = 1; i < m_nCount; ++i) {
        const UINT gene = entries[i].m_nGene;
        if (entries[i - 1].m_nGene <= gene) continue;
        int j = i - 1;
        // For genes 2, 5, 7, 3 the last entry starts at j = 2, passes 5 and stops at j = 1; 5 and
        // 7 move up one place and 3 goes between 2 and 5.
        while (j > 0 && entries[j - 1].m_nGene > gene)
            --j;
        const CGeneEntry entry = entries[i];
        std::memmove(entries + j + 1, entries + j, sizeof(CGeneEntry) * size_t(i - j));
        entries[j] = entry;
    }
    m_bUnsorted = false;
}

const CGeneEntry* CGenotype::Find(UINT gene) const
{
    const CGeneEntry* entries = Entries();
    for (int i = 0; i < m_nCount; ++i)
        if (entries[i].m_nGene == gene) return entries + i;
    return nullptr;
}

// Genes found only in the genotype are ignored, so an empty pattern matches everything. The
// missing-gene test comes before the polygene one, so MatchSkipPolygenes alone does not excuse an
// absent polygene.
BOOL CGenotype::Matches(const CGenotype& genotype, int flags) const
{
    for (int i = 0; i < m_nCount; ++i) {
        const CGeneEntry& pattern = (*this)[i];
        const CGeneEntry* entry = genotype.Find(pattern.m_nGene);
        if (!entry) {
            if (flags & MatchIgnoreMissing) continue;
            return FALSE;
        }
        if (pattern.IsPolygene()) {
            if (!(flags & MatchSkipPolygenes) && !PolygenesMatch(pattern, *entry, flags)) return FALSE;
            continue;
        }
        const bool inOrder = AllelesMatch(pattern.m_nMaternal, entry->m_nMaternal, flags) &&
                             AllelesMatch(pattern.m_nPaternal, entry->m_nPaternal, flags);
        // Which parent gave which allele does not matter: pattern a, b also matches an entry
        // holding b, a. Both alleles must match within the same arrangement.
        if (!inOrder && !(AllelesMatch(pattern.m_nMaternal, entry->m_nPaternal, flags) &&
                          AllelesMatch(pattern.m_nPaternal, entry->m_nMaternal, flags)))
            return FALSE;
    }
    return TRUE;
}

BOOL CGenotype::IsEqual(const CGenotype& other) const
{
    if (m_nCount != other.m_nCount) return FALSE;
    // Sort lowers the flag on both copies, so the nested call goes straight to the comparison.
    // Entries of one gene keep their order and are compared in that order.
    if (m_bUnsorted || other.m_bUnsorted) {
        CGenotype mine(*this), theirs(other);
        mine.Sort();
        theirs.Sort();
        return mine.IsEqual(theirs);
    }
    for (int i = 0; i < m_nCount; ++i)
        if (!(*this)[i].IsEqual(other[i])) return FALSE;
    return TRUE;
}
