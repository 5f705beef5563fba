#pragma once
// CPopulationInbreeding: the inbreeding coefficient F of every animal of the parent links in one pass,
// kept until the links change, so that a coefficient whose whole pedigree lies within the generations
// asked needs no pass over the subject's ancestors of its own. Locked animals count as unknown parents,
// as the ancestor walk leaves them out. Animals on a loop of parent links, or descended from one, are
// reported and left to the walk, which names the loop.
//
// The method is Meuwissen and Luo's: F(i) = sum over i and its ancestors j of L(i, j)^2 D(j), less 1,
// where L(i, j) is the share of j's genes in i and D(j) = 1/2 - (F(father) + F(mother)) / 4 (an unknown
// parent counting F = -1) the variance of j's Mendelian sampling. The ancestors of each parent pair
// are visited once, in buckets by their longest line of ancestors (Sargolzaei and Iwaisaki) instead
// of a sorted list: a parent's line is shorter than its child's, so a bucket is complete when its turn
// comes. Full sibs share the pair's value.

#include "platform/base/Types.h"

#include <cstdint>
#include <vector>

class CParentLinks;

class CPopulationInbreeding
{
public:
    // Every animal's F, the D and longest line of ancestors of each, and the animals left out, from
    // the links as they are now.
    void Compute(const CParentLinks& links);
    // Whether the values are those of the links at their present revision.
    BOOL IsCurrentFor(const CParentLinks& links) const;
    void Forget();

    // Whether r's values are known: within the links and on no loop nor below one.
    BOOL Has(int r) const;
    double GetCoefficient(int r) const { return m_coefficients[size_t(r)]; }
    double GetSamplingVariance(int r) const { return m_samplingVariances[size_t(r)]; }
    // The generations above r: 0 without known parents, else one more than its parents' deeper.
    int GetDepth(int r) const { return m_depths[size_t(r)]; }
    // The animals on a loop of parent links or below one, by record number.
    const std::vector<int>& GetAnimalsLeftOut() const { return m_leftOut; }

    // The generations the ancestors of an offspring of mother and father span (0 when neither is a
    // known parent), or -1 when either is known but not Has.
    int GetOffspringDepth(int mother, int father) const;
    // F of an offspring of mother and father, both unknown or Has.
    double ComputeOffspringCoefficient(int mother, int father);

private:
    // The parent as the pass reads it: -1 for none, for a locked animal and for one beyond the links.
    int KnownParent(int parent) const;
    // F of an offspring of two known parents (they may be one animal): one visit of their ancestors.
    double TraceOffspring(int mother, int father);

    const CParentLinks* m_pLinks = nullptr;
    std::uint64_t m_nRevision = 0;
    std::vector<int> m_mothers;
    std::vector<int> m_fathers;
    std::vector<int> m_depths;
    std::vector<double> m_coefficients;
    std::vector<double> m_samplingVariances;
    std::vector<int> m_leftOut;
    // The tracing's scratch: L of every animal (0 when not reached) and the buckets by depth.
    std::vector<double> m_shares;
    std::vector<std::vector<int>> m_buckets;
};
