#include "pedigree/analysis/PopulationInbreeding.h"

#include "pedigree/analysis/ParentLinks.h"

#include <algorithm>

namespace {

constexpr int kNoKnownParent = -1;
constexpr int kNoSlot = -1;
constexpr int kLeftOut = -1;

// How far ahead in a bucket the tracing asks for a slot's entry, and for its parents' L.
constexpr size_t kEntriesAhead = 16;
constexpr size_t kParentsAhead = 8;

// The F an unknown parent counts with in D.
constexpr double kUnknownParentF = -1;

// Full sibs share their pair's value; a reciprocal cross is traced on its own, since the order in which
// the parents are first reached sets the order of the additions, and so the last bits of a deep
// pedigree's value, which must not depend on which of the two crosses is asked for first.
std::uint64_t ParentPairKey(int mother, int father)
{
    return std::uint64_t(std::uint32_t(mother)) << 32 | std::uint32_t(father);
}

} // namespace

BOOL CPopulationInbreeding::IsCurrentFor(const CParentLinks& links) const
{
    return m_pLinks == &links && m_nRevision == links.GetRevision();
}

void CPopulationInbreeding::Forget()
{
    m_pLinks = nullptr;
    m_slots.clear();
    m_coefficients.clear();
    m_computed.clear();
    m_slotOf.clear();
    m_depths.clear();
    m_leftOut.clear();
    m_pairCoefficients.clear();
    m_shares.clear();
    m_bucketStarts.clear();
    m_bucketLengths.clear();
    m_bucketSlots.clear();
    m_depthFirstSlots.clear();
    m_stack.clear();
}

BOOL CPopulationInbreeding::Has(int r) const
{
    return r >= 0 && size_t(r) < m_depths.size() && m_depths[size_t(r)] != kLeftOut;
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
    std::vector<int> mothers(size_t(n), kNoKnownParent), fathers(size_t(n), kNoKnownParent);
    for (int r = 0; r < count; ++r) {
        mothers[size_t(r)] = KnownParent(links.GetMother(r));
        fathers[size_t(r)] = KnownParent(links.GetFather(r));
    }

    // Parents before children (Kahn's order); animals never freed lie on a loop or below one. Each
    // animal's children are listed once per parent link, so a parent entered twice frees it twice.
    std::vector<int> unplaced(size_t(n), 0);
    std::vector<int> childStart(size_t(n) + 1, 0);
    for (size_t r = 0; r < size_t(n); ++r)
        for (const int p : {mothers[r], fathers[r]})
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
            for (const int p : {mothers[r], fathers[r]})
                if (p != kNoKnownParent) children[size_t(next[size_t(p)]++)] = int(r);
    }
    m_depths.assign(size_t(n), 0);
    std::vector<int> order;
    order.reserve(size_t(n));
    for (int r = 0; r < n; ++r)
        if (unplaced[size_t(r)] == 0) order.push_back(r);
    for (size_t k = 0; k < order.size(); ++k) {
        const int x = order[k];
        for (int c = childStart[size_t(x)]; c < childStart[size_t(x) + 1]; ++c) {
            const size_t child = size_t(children[size_t(c)]);
            m_depths[child] = std::max(m_depths[child], m_depths[size_t(x)] + 1);
            if (--unplaced[child] == 0) order.push_back(int(child));
        }
    }
    for (int r = 0; r < n; ++r)
        if (unplaced[size_t(r)] != 0) {
            m_depths[size_t(r)] = kLeftOut;
            m_leftOut.push_back(r);
        }

    std::vector<BOOL> hasChildren(size_t(n), FALSE);
    for (size_t r = 0; r < size_t(n); ++r)
        hasChildren[r] = childStart[r + 1] > childStart[r];
    NumberSlots(mothers, fathers, hasChildren);
}

void CPopulationInbreeding::NumberSlots(const std::vector<int>& mothers, const std::vector<int>& fathers,
                                        const std::vector<BOOL>& hasChildren)
{
    // A counting sort on depth and then parents first, stable in record order.
    const size_t n = m_depths.size();
    const int deepest = n == 0 ? 0 : *std::max_element(m_depths.begin(), m_depths.end());
    const auto group = [&](size_t r) { return size_t(m_depths[r]) * 2 + (hasChildren[r] ? 0 : 1); };
    std::vector<size_t> groupStarts(size_t(deepest + 1) * 2 + 1, 0);
    for (size_t r = 0; r < n; ++r)
        if (m_depths[r] != kLeftOut) ++groupStarts[group(r) + 1];
    for (size_t g = 1; g < groupStarts.size(); ++g)
        groupStarts[g] += groupStarts[g - 1];
    m_slotOf.assign(n, kNoSlot);
    for (size_t r = 0; r < n; ++r)
        if (m_depths[r] != kLeftOut) m_slotOf[r] = int(groupStarts[group(r)]++);

    const size_t slots = n - m_leftOut.size();
    m_slots.assign(slots, CSlotEntry());
    for (size_t r = 0; r < n; ++r) {
        if (m_slotOf[r] == kNoSlot) continue;
        CSlotEntry& entry = m_slots[size_t(m_slotOf[r])];
        if (mothers[r] != kNoKnownParent) {
            entry.m_nMother = m_slotOf[size_t(mothers[r])];
            entry.m_nMotherDepth = m_depths[size_t(mothers[r])];
        }
        if (fathers[r] != kNoKnownParent) {
            entry.m_nFather = m_slotOf[size_t(fathers[r])];
            entry.m_nFatherDepth = m_depths[size_t(fathers[r])];
        }
    }
    m_coefficients.assign(slots, 0);
    m_computed.assign(slots, FALSE);

    m_shares.assign(slots, 0);
    m_bucketStarts.assign(size_t(deepest) + 1, 0);
    m_bucketLengths.assign(size_t(deepest) + 1, 0);
    std::vector<size_t> atDepth(size_t(deepest) + 1, 0);
    for (size_t r = 0; r < n; ++r)
        if (m_depths[r] != kLeftOut) ++atDepth[size_t(m_depths[r])];
    m_depthFirstSlots.assign(atDepth.size(), 0);
    size_t places = 0, first = 0;
    for (size_t depth = 0; depth < atDepth.size(); ++depth) {
        m_depthFirstSlots[depth] = int(first);
        first += atDepth[depth];
        m_bucketStarts[depth] = places;
        places += atDepth[depth] + 1;
    }
    m_bucketSlots.assign(places, kNoSlot);
}

void CPopulationInbreeding::ComputeAll()
{
    // Slots run parents first.
    for (size_t slot = 0; slot < m_slots.size(); ++slot)
        if (!m_computed[slot]) ComputeOne(int(slot));
}

double CPopulationInbreeding::GetCoefficient(int r)
{
    if (!Has(r)) return 0;
    const int slot = m_slotOf[size_t(r)];
    ComputeWithAncestors(slot);
    return m_coefficients[size_t(slot)];
}

double CPopulationInbreeding::GetSamplingVariance(int r)
{
    if (!Has(r)) return 0;
    const int slot = m_slotOf[size_t(r)];
    ComputeWithAncestors(slot);
    return m_slots[size_t(slot)].m_dSamplingVariance;
}

void CPopulationInbreeding::ComputeWithAncestors(int slot)
{
    if (m_computed[size_t(slot)]) return;
    // Depth first up the lines not yet computed, with an explicit stack: a slot is computed once both
    // its parents are.
    m_stack.assign(1, slot);
    while (!m_stack.empty()) {
        const int x = m_stack.back();
        BOOL waiting = FALSE;
        for (const int p : {m_slots[size_t(x)].m_nMother, m_slots[size_t(x)].m_nFather})
            if (p != kNoSlot && !m_computed[size_t(p)]) {
                m_stack.push_back(p);
                waiting = TRUE;
            }
        if (waiting) continue;
        m_stack.pop_back();
        if (!m_computed[size_t(x)]) ComputeOne(x);
    }
}

void CPopulationInbreeding::ComputeOne(int slot)
{
    CSlotEntry& entry = m_slots[size_t(slot)];
    const int mother = entry.m_nMother, father = entry.m_nFather;
    const auto parentF = [&](int p) { return p == kNoSlot ? kUnknownParentF : m_coefficients[size_t(p)]; };
    entry.m_dSamplingVariance = 0.5 - 0.25 * (parentF(mother) + parentF(father));
    if (mother != kNoSlot && father != kNoSlot) {
        const auto [pair, added] = m_pairCoefficients.try_emplace(ParentPairKey(mother, father), 0.0);
        if (added) pair->second = TraceOffspring(mother, father);
        m_coefficients[size_t(slot)] = pair->second;
    }
    m_computed[size_t(slot)] = TRUE;
}

double CPopulationInbreeding::TraceOffspring(int mother, int father)
{
    const int motherDepth = SlotDepth(mother), fatherDepth = SlotDepth(father);
    const int top = std::max(motherDepth, fatherDepth);
    const CSlotEntry* const entries = m_slots.data();
    const double* const shares = m_shares.data();
    // The offspring's own term, then its ancestors' from the deepest lines down.
    double sum = 0.5 - 0.25 * (m_coefficients[size_t(mother)] + m_coefficients[size_t(father)]) - 1;
    Reach(mother, motherDepth, 0.5);
    Reach(father, fatherDepth, 0.5);
    for (int depth = top; depth >= 0; --depth) {
        // A slot's parents lie at smaller depths, so the bucket grows no more while it is visited.
        const int* const bucket = m_bucketSlots.data() + m_bucketStarts[size_t(depth)];
        const size_t length = m_bucketLengths[size_t(depth)];
        for (size_t k = 0; k < length; ++k) {
            // The entries of a large herd's ancestors lie far apart: ask for those of the slots a few
            // visits on, and for their parents' L a few visits later, while this one is summed.
            if (k + kEntriesAhead < length) __builtin_prefetch(&entries[bucket[k + kEntriesAhead]]);
            if (k + kParentsAhead < length) {
                const CSlotEntry& next = entries[bucket[k + kParentsAhead]];
                for (const int p : {next.m_nMother, next.m_nFather})
                    if (p != kNoSlot) __builtin_prefetch(&shares[p], 1);
            }
            const int j = bucket[k];
            const CSlotEntry& entry = entries[j];
            const double share = m_shares[size_t(j)];
            sum += share * share * entry.m_dSamplingVariance;
            if (entry.m_nMother != kNoSlot) Reach(entry.m_nMother, entry.m_nMotherDepth, share / 2);
            if (entry.m_nFather != kNoSlot) Reach(entry.m_nFather, entry.m_nFatherDepth, share / 2);
            m_shares[size_t(j)] = 0;
        }
        m_bucketLengths[size_t(depth)] = 0;
    }
    return sum;
}

int CPopulationInbreeding::SlotDepth(int slot) const
{
    const auto after = std::upper_bound(m_depthFirstSlots.begin(), m_depthFirstSlots.end(), slot);
    return int(after - m_depthFirstSlots.begin()) - 1;
}

int CPopulationInbreeding::GetOffspringDepth(int mother, int father) const
{
    int depth = 0;
    for (const int p : {mother, father}) {
        if (KnownParent(p) == kNoKnownParent) continue;
        if (!Has(p)) return kLeftOut;
        depth = std::max(depth, m_depths[size_t(p)] + 1);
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
    const int motherSlot = m_slotOf[size_t(mother)], fatherSlot = m_slotOf[size_t(father)];
    ComputeWithAncestors(motherSlot);
    ComputeWithAncestors(fatherSlot);
    return TraceOffspring(motherSlot, fatherSlot);
}
