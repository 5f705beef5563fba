#include "pedigree/analysis/PopulationInbreeding.h"

#include "pedigree/analysis/ParentLinks.h"

#include <algorithm>

namespace {

constexpr int kNoKnownParent = -1;
constexpr int kLeftOut = -1;

// How far ahead in a bucket the tracing asks for an animal's entry, and for its parents' entries.
constexpr size_t kEntriesAhead = 16;
constexpr size_t kParentsAhead = 8;

// The F an unknown parent counts with in D.
constexpr double kUnknownParentF = -1;

std::uint64_t ParentPairKey(int mother, int father)
{
    const auto [low, high] = std::minmax(mother, father);
    return std::uint64_t(std::uint32_t(low)) << 32 | std::uint32_t(high);
}

} // namespace

BOOL CPopulationInbreeding::IsCurrentFor(const CParentLinks& links) const
{
    return m_pLinks == &links && m_nRevision == links.GetRevision();
}

void CPopulationInbreeding::Forget()
{
    m_pLinks = nullptr;
    m_animals.clear();
    m_order.clear();
    m_pairCoefficients.clear();
    m_coefficients.clear();
    m_leftOut.clear();
    m_buckets.clear();
    m_stack.clear();
}

BOOL CPopulationInbreeding::Has(int r) const
{
    return r >= 0 && size_t(r) < m_animals.size() && m_animals[size_t(r)].m_nDepth != kLeftOut;
}

int CPopulationInbreeding::KnownParent(int parent) const
{
    if (parent == CParentLinks::kNone || m_pLinks->IsLocked(parent)) return kNoKnownParent;
    return parent;
}

void CPopulationInbreeding::Prepare(const CParentLinks& links)
{
    Forget();
    m_pLinks = &links;
    m_nRevision = links.GetRevision();

    // Parents beyond the links are animals without parents of their own, as the walk finds them.
    const int count = int(links.GetCount());
    int n = count;
    for (int r = 0; r < count; ++r)
        for (const int p : {links.GetMother(r), links.GetFather(r)})
            if (p != CParentLinks::kNone) n = std::max(n, p + 1);
    m_animals.assign(size_t(n), CAnimalEntry());
    for (int r = 0; r < count; ++r) {
        m_animals[size_t(r)].m_nMother = KnownParent(links.GetMother(r));
        m_animals[size_t(r)].m_nFather = KnownParent(links.GetFather(r));
    }

    // Parents before children (Kahn's order); animals never freed lie on a loop or below one. Each
    // animal's children are listed once per parent link, so a parent entered twice frees it twice.
    std::vector<int> unplaced(size_t(n), 0);
    std::vector<int> childStart(size_t(n) + 1, 0);
    for (size_t r = 0; r < size_t(n); ++r)
        for (const int p : {m_animals[r].m_nMother, m_animals[r].m_nFather})
            if (p != kNoKnownParent) {
                ++unplaced[r];
                ++childStart[size_t(p) + 1];
            }
    for (size_t r = 0; r < size_t(n); ++r)
        childStart[r + 1] += childStart[r];
    std::vector<int> children(size_t(childStart.back()));
    {
        std::vector<int> next(childStart.begin(), childStart.end() - 1);
        for (size_t r = 0; r < size_t(n); ++r)
            for (const int p : {m_animals[r].m_nMother, m_animals[r].m_nFather})
                if (p != kNoKnownParent) children[size_t(next[size_t(p)]++)] = int(r);
    }
    std::vector<int>& order = m_order;
    order.reserve(size_t(n));
    for (int r = 0; r < n; ++r)
        if (unplaced[size_t(r)] == 0) order.push_back(r);
    for (size_t k = 0; k < order.size(); ++k) {
        const int x = order[k];
        for (int c = childStart[size_t(x)]; c < childStart[size_t(x) + 1]; ++c) {
            const size_t child = size_t(children[size_t(c)]);
            m_animals[child].m_nDepth =
                std::max(m_animals[child].m_nDepth, m_animals[size_t(x)].m_nDepth + 1);
            if (--unplaced[child] == 0) order.push_back(int(child));
        }
    }
    for (int r = 0; r < n; ++r)
        if (unplaced[size_t(r)] != 0) {
            m_animals[size_t(r)].m_nDepth = kLeftOut;
            m_leftOut.push_back(r);
        }

    m_coefficients.assign(size_t(n), 0);
}

void CPopulationInbreeding::ComputeAll()
{
    for (const int r : m_order)
        if (!m_animals[size_t(r)].m_bComputed) ComputeOne(r);
}

double CPopulationInbreeding::GetCoefficient(int r)
{
    if (!Has(r)) return 0;
    ComputeWithAncestors(r);
    return m_coefficients[size_t(r)];
}

double CPopulationInbreeding::GetSamplingVariance(int r)
{
    if (!Has(r)) return 0;
    ComputeWithAncestors(r);
    return m_animals[size_t(r)].m_dSamplingVariance;
}

void CPopulationInbreeding::ComputeWithAncestors(int r)
{
    if (m_animals[size_t(r)].m_bComputed) return;
    // Depth first up the lines not yet computed, with an explicit stack: an animal is computed once
    // both its parents are.
    m_stack.assign(1, r);
    while (!m_stack.empty()) {
        const int x = m_stack.back();
        BOOL waiting = FALSE;
        for (const int p : {m_animals[size_t(x)].m_nMother, m_animals[size_t(x)].m_nFather})
            if (p != kNoKnownParent && !m_animals[size_t(p)].m_bComputed) {
                m_stack.push_back(p);
                waiting = TRUE;
            }
        if (waiting) continue;
        m_stack.pop_back();
        if (!m_animals[size_t(x)].m_bComputed) ComputeOne(x);
    }
}

void CPopulationInbreeding::ComputeOne(int r)
{
    const int mother = m_animals[size_t(r)].m_nMother, father = m_animals[size_t(r)].m_nFather;
    const auto parentF = [&](int p) {
        return p == kNoKnownParent ? kUnknownParentF : m_coefficients[size_t(p)];
    };
    m_animals[size_t(r)].m_dSamplingVariance = 0.5 - 0.25 * (parentF(mother) + parentF(father));
    if (mother != kNoKnownParent && father != kNoKnownParent) {
        const auto [pair, added] = m_pairCoefficients.try_emplace(ParentPairKey(mother, father), 0.0);
        if (added) pair->second = TraceOffspring(mother, father);
        m_coefficients[size_t(r)] = pair->second;
    }
    m_animals[size_t(r)].m_bComputed = TRUE;
}

double CPopulationInbreeding::TraceOffspring(int mother, int father)
{
    const int top = std::max(m_animals[size_t(mother)].m_nDepth, m_animals[size_t(father)].m_nDepth);
    if (m_buckets.size() <= size_t(top)) m_buckets.resize(size_t(top) + 1);
    // The offspring's own term, then its ancestors' from the youngest lines down.
    double sum = 0.5 - 0.25 * (m_coefficients[size_t(mother)] + m_coefficients[size_t(father)]) - 1;
    for (const int p : {mother, father}) {
        if (m_animals[size_t(p)].m_dShare == 0) m_buckets[size_t(m_animals[size_t(p)].m_nDepth)].push_back(p);
        m_animals[size_t(p)].m_dShare += 0.5;
    }
    for (int level = top; level >= 0; --level) {
        std::vector<int>& bucket = m_buckets[size_t(level)];
        for (size_t k = 0; k < bucket.size(); ++k) {
            // The entries of a large herd's ancestors lie far apart: ask for those of the animals a
            // few visits on, and for their parents' a few visits later, while this one is summed.
            if (k + kEntriesAhead < bucket.size())
                __builtin_prefetch(&m_animals[size_t(bucket[k + kEntriesAhead])]);
            if (k + kParentsAhead < bucket.size()) {
                const CAnimalEntry& next = m_animals[size_t(bucket[k + kParentsAhead])];
                for (const int p : {next.m_nMother, next.m_nFather})
                    if (p != kNoKnownParent) __builtin_prefetch(&m_animals[size_t(p)]);
            }
            const int j = bucket[k];
            const double share = m_animals[size_t(j)].m_dShare;
            sum += share * share * m_animals[size_t(j)].m_dSamplingVariance;
            for (const int p : {m_animals[size_t(j)].m_nMother, m_animals[size_t(j)].m_nFather}) {
                if (p == kNoKnownParent) continue;
                if (m_animals[size_t(p)].m_dShare == 0)
                    m_buckets[size_t(m_animals[size_t(p)].m_nDepth)].push_back(p);
                m_animals[size_t(p)].m_dShare += share / 2;
            }
            m_animals[size_t(j)].m_dShare = 0;
        }
        bucket.clear();
    }
    return sum;
}

int CPopulationInbreeding::GetOffspringDepth(int mother, int father) const
{
    int depth = 0;
    for (const int p : {mother, father}) {
        if (KnownParent(p) == kNoKnownParent) continue;
        if (!Has(p)) return kLeftOut;
        depth = std::max(depth, m_animals[size_t(p)].m_nDepth + 1);
    }
    return depth;
}

double CPopulationInbreeding::ComputeOffspringCoefficient(int mother, int father)
{
    mother = KnownParent(mother);
    father = KnownParent(father);
    if (mother == kNoKnownParent || father == kNoKnownParent) return 0;
    // A parent with no values is the walk's to answer; never climbed here.
    if (!Has(mother) || !Has(father)) return 0;
    ComputeWithAncestors(mother);
    ComputeWithAncestors(father);
    return TraceOffspring(mother, father);
}
