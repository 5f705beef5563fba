#pragma once
// CPopulationInbreeding: the inbreeding coefficient F of every animal of the parent links, kept until
// the links change, so that a coefficient whose whole pedigree lies within the generations asked needs
// no pass over the subject's ancestors of its own. Locked animals count as unknown parents, as the
// ancestor walk leaves them out. Animals on a loop of parent links, or descended from one, are reported
// and left to the walk, which names the loop.
//
// Preparing orders the animals parents first and finds each one's longest line of ancestors, one pass
// over the links. The coefficients follow when asked for: an animal's own with those of its ancestors,
// or every animal's in one pass, each computed once. The method is Meuwissen and Luo's: F(i) = sum over
// i and its ancestors j of L(i, j)^2 D(j), less 1, where L(i, j) is the share of j's genes in i and
// D(j) = 1/2 - (F(father) + F(mother)) / 4 (an unknown parent counting F = -1) the variance of j's
// Mendelian sampling. The ancestors of each parent pair are visited once, in buckets by their longest
// line of ancestors (Sargolzaei and Iwaisaki) instead of a sorted list: a parent's line is shorter than
// its child's, so a bucket is complete when its turn comes. Full sibs share the pair's value.

#include "platform/base/Types.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

class CParentLinks;

class CPopulationInbreeding
{
public:
    // Orders the animals of the links as they are now and forgets every coefficient.
    void Prepare(const CParentLinks& links);
    // Whether the order and the coefficients are those of the links at their present revision.
    BOOL IsCurrentFor(const CParentLinks& links) const;
    void Forget();
    // Every animal's coefficient not yet computed, in one pass.
    void ComputeAll();

    // Whether r's values are known: within the links and on no loop nor below one.
    BOOL Has(int r) const;
    // F and D of r, computed with its ancestors' when first asked for; 0 for an animal not Has.
    double GetCoefficient(int r);
    double GetSamplingVariance(int r);
    // The generations above r: 0 without known parents, else one more than its parents' deeper.
    int GetDepth(int r) const { return m_depths[size_t(r)]; }
    // The animals on a loop of parent links or below one, by record number.
    const std::vector<int>& GetAnimalsLeftOut() const { return m_leftOut; }

    // The generations the ancestors of an offspring of mother and father span (0 when neither is a
    // known parent), or -1 when either is known but not Has.
    int GetOffspringDepth(int mother, int father) const;
    // F of an offspring of mother and father, both unknown or Has (0 when a known one is not).
    double ComputeOffspringCoefficient(int mother, int father);

private:
    // The parent as the pass reads it: -1 for none and for a locked animal.
    int KnownParent(int parent) const;
    // Numbers the animals that Has in slots, by depth and, within a depth, parents before the
    // animals without children, so that the visits of a tracing, which climb from depth to depth,
    // stay within a small stretch of the entries at each depth.
    void NumberSlots(const std::vector<int>& mothers, const std::vector<int>& fathers,
                     const std::vector<BOOL>& hasChildren);
    // Computes the slot's F and D after its ancestors'.
    void ComputeWithAncestors(int slot);
    void ComputeOne(int slot);
    // F of an offspring of two known parents' slots (they may be one animal) whose F and D are
    // computed: one visit of their ancestors.
    double TraceOffspring(int mother, int father);
    int SlotDepth(int slot) const;
    // Enters the slot at `depth` in its bucket when the tracing first reaches it, and adds `share` to
    // its L. The slot is written past the bucket's end whether or not it is new, so that which way
    // the test goes costs no mispredicted branch; each bucket holds one spare place for that write.
    void Reach(int slot, int depth, double share)
    {
        const size_t depthIndex = size_t(depth);
        m_bucketSlots[m_bucketStarts[depthIndex] + m_bucketLengths[depthIndex]] = slot;
        m_bucketLengths[depthIndex] += m_shares[size_t(slot)] == 0;
        m_shares[size_t(slot)] += share;
    }

    const CParentLinks* m_pLinks = nullptr;
    std::uint64_t m_nRevision = 0;
    // What a visit of the tracing reads of one slot, in one small entry: its known parents' slots
    // (-1 none) and their depths, and D.
    struct CSlotEntry
    {
        int m_nMother = -1;
        int m_nFather = -1;
        int m_nMotherDepth = 0;
        int m_nFatherDepth = 0;
        double m_dSamplingVariance = 0;
    };
    std::vector<CSlotEntry> m_slots;
    std::vector<double> m_coefficients;
    std::vector<BOOL> m_computed;
    // By record number: its slot (-1 for the animals left out) and its depth (-1 for them).
    std::vector<int> m_slotOf;
    std::vector<int> m_depths;
    std::vector<int> m_leftOut;
    std::unordered_map<std::uint64_t, double> m_pairCoefficients;
    // The tracing: L of each slot (0 when not reached), and its buckets by depth, each a stretch of
    // one array of the depth's slot count and one place more.
    std::vector<double> m_shares;
    std::vector<size_t> m_bucketStarts;
    std::vector<size_t> m_bucketLengths;
    std::vector<int> m_bucketSlots;
    // The first slot of each depth.
    std::vector<int> m_depthFirstSlots;
    // The slots waiting for their ancestors' values.
    std::vector<int> m_stack;
};
