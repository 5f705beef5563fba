#include "pedigree/analysis/InbreedingCoefficient.h"

#include "pedigree/analysis/KnownCoefficients.h"
#include "pedigree/analysis/ParentLinks.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <vector>

namespace {

constexpr int kUnknownEntry = -1;

// The slots of the ancestors collected, by record number, in marks stamped with the collection they
// belong to, so that nothing is cleared between collections; kept by the thread, since a report asks
// the coefficients of thousands of animals in a row.
class CAncestorSlots
{
public:
    void Start()
    {
        if (++m_nStamp != 0) return;
        std::fill(m_marks.begin(), m_marks.end(), CMark{});
        m_nStamp = 1;
    }
    int Find(int animal) const
    {
        if (size_t(animal) >= m_marks.size() || m_marks[size_t(animal)].m_nStamp != m_nStamp)
            return kUnknownEntry;
        return m_marks[size_t(animal)].m_nSlot;
    }
    void Add(int animal, int slot)
    {
        // Room for the register's growth without a resize at every new number.
        if (size_t(animal) >= m_marks.size()) m_marks.resize(size_t(animal) + 1 + size_t(animal) / 4);
        m_marks[size_t(animal)] = {m_nStamp, slot};
    }

private:
    struct CMark
    {
        std::uint32_t m_nStamp = 0;
        int m_nSlot = kUnknownEntry;
    };
    std::vector<CMark> m_marks;
    std::uint32_t m_nStamp = 0;
};

// The subject and its ancestors, the subject first and every parent after all of its children, so
// that the relationship of an entry with an older one expands the younger. The subject's animal is
// "none": its coefficient is the same whichever animal (or prospective offspring) has its parents.
// An entry's budget is the generations the limit leaves above it along its shortest path.
struct CCoefficientPedigree
{
    std::vector<int> animal;
    std::vector<int> father;
    std::vector<int> mother;
    std::vector<int> budget;
};

// The ancestors within g generations, found breadth first so that each has its smallest generation;
// locked ancestors are left out, as the walk leaves them. An ancestor at the last generation keeps
// the parents found through shorter paths only when `keepLastParents`. The pedigree is the thread's,
// valid until its next collection.
const CCoefficientPedigree& CollectCoefficientPedigree(const CParentLinks& links, const CWalkRequest& request,
                                                       BOOL keepLastParents)
{
    // The collection's lists, kept by the thread from one coefficient to the next as Meuwissen and
    // Luo's arrays are.
    static thread_local struct
    {
        std::vector<int> animals, generation, fatherSlot, motherSlot, children, order, rank;
        CAncestorSlots slotOf;
        CCoefficientPedigree pedigree;
    } work;
    const int g = request.m_nGenerations;
    std::vector<int>& animals = work.animals;
    std::vector<int>& generation = work.generation;
    animals.assign(1, request.m_nSubject);
    generation.assign(1, 0);
    CAncestorSlots& slotOf = work.slotOf;
    slotOf.Start();
    const auto fatherOf = [&](size_t s) { return s == 0 ? request.m_nFather : links.GetFather(animals[s]); };
    const auto motherOf = [&](size_t s) { return s == 0 ? request.m_nMother : links.GetMother(animals[s]); };
    const auto slotOfParent = [&](int parent, BOOL add, int parentGeneration) {
        if (parent == CParentLinks::kNone || links.IsLocked(parent)) return kUnknownEntry;
        const int found = slotOf.Find(parent);
        if (found != kUnknownEntry || !add) return found;
        const int slot = int(animals.size());
        slotOf.Add(parent, slot);
        animals.push_back(parent);
        generation.push_back(parentGeneration);
        return slot;
    };

    std::vector<int>& fatherSlot = work.fatherSlot;
    std::vector<int>& motherSlot = work.motherSlot;
    fatherSlot.clear();
    motherSlot.clear();
    for (size_t s = 0; s < animals.size(); ++s) {
        const BOOL last = generation[s] == g;
        if (last && !keepLastParents) {
            fatherSlot.push_back(kUnknownEntry);
            motherSlot.push_back(kUnknownEntry);
            continue;
        }
        // Slots of the last generation only look parents up: every ancestor is in the set by now.
        fatherSlot.push_back(slotOfParent(fatherOf(s), !last, generation[s] + 1));
        motherSlot.push_back(slotOfParent(motherOf(s), !last, generation[s] + 1));
    }

    // Children before parents (Kahn's order from the subject, which is no one's parent).
    const size_t n = animals.size();
    std::vector<int>& children = work.children;
    children.assign(n, 0);
    for (size_t s = 0; s < n; ++s)
        for (const int p : {fatherSlot[s], motherSlot[s]})
            if (p != kUnknownEntry) ++children[size_t(p)];
    std::vector<int>& order = work.order;
    std::vector<int>& rank = work.rank;
    order.assign(1, 0);
    rank.assign(n, kUnknownEntry);
    for (size_t k = 0; k < order.size(); ++k) {
        const size_t s = size_t(order[k]);
        rank[s] = int(k);
        for (const int p : {fatherSlot[s], motherSlot[s]})
            if (p != kUnknownEntry && --children[size_t(p)] == 0) order.push_back(p);
    }
    CCoefficientPedigree& pedigree = work.pedigree;
    pedigree.animal.resize(order.size());
    pedigree.father.resize(order.size());
    pedigree.mother.resize(order.size());
    pedigree.budget.resize(order.size());
    for (size_t k = 0; k < order.size(); ++k) {
        const size_t s = size_t(order[k]);
        pedigree.animal[k] = s == 0 ? CParentLinks::kNone : animals[s];
        pedigree.father[k] = fatherSlot[s] == kUnknownEntry ? kUnknownEntry : rank[size_t(fatherSlot[s])];
        pedigree.mother[k] = motherSlot[s] == kUnknownEntry ? kUnknownEntry : rank[size_t(motherSlot[s])];
        pedigree.budget[k] = g - generation[s];
    }
    return pedigree;
}

// The strict recursion R(x, bx, y, by) over remaining generation budgets. Its values never change
// within one computation, so each (x, bx, y, by) is computed once; it is symmetric, so the key puts
// the smaller (entry, budget) first.
class CStrictRelationship
{
public:
    CStrictRelationship(const CCoefficientPedigree& pedigree, BOOL smallerSelfBudget)
        : m_pedigree(pedigree), m_bSmallerSelfBudget(smallerSelfBudget)
    {
    }

    double Get(int x, int bx, int y, int by)
    {
        if (bx < 0 || by < 0) return 0;
        if (std::make_pair(x, bx) > std::make_pair(y, by)) {
            std::swap(x, y);
            std::swap(bx, by);
        }
        const uint64_t key = uint64_t(x) << 32 | uint64_t(bx) << 27 | uint64_t(y) << 5 | uint64_t(by);
        const auto found = m_memo.find(key);
        if (found != m_memo.end()) return found->second;
        const double value = Compute(x, bx, y, by);
        m_memo.emplace(key, value);
        return value;
    }

private:
    double Compute(int x, int bx, int y, int by)
    {
        if (x == y) {
            const int f = m_pedigree.father[size_t(x)], m = m_pedigree.mother[size_t(x)];
            if (f == kUnknownEntry || m == kUnknownEntry) return 1;
            const int b = (m_bSmallerSelfBudget ? std::min(bx, by) : std::max(bx, by)) - 1;
            return 1 + Get(f, b, m, b) / 2;
        }
        // Expand the younger, whose entry is the lower.
        if (x > y) {
            std::swap(x, y);
            std::swap(bx, by);
        }
        double sum = 0;
        for (const int p : {m_pedigree.father[size_t(x)], m_pedigree.mother[size_t(x)]})
            if (p != kUnknownEntry) sum += Get(p, bx - 1, y, by);
        return sum / 2;
    }

    const CCoefficientPedigree& m_pedigree;
    const BOOL m_bSmallerSelfBudget;
    std::unordered_map<uint64_t, double> m_memo;
};

// Meuwissen and Luo's working arrays, kept by the thread from one coefficient to the next: an export or a
// report asks thousands of coefficients in a row, and allocating them anew took a good part of each.
struct CMeuwissenLuoWork
{
    std::vector<int> father, mother, longestPath, node;
    std::vector<CKnownCoefficients::CPlace> place;
    // Of each entry whose part of the pedigree is the animal's own up to R generations, the range of R.
    std::vector<int> fewestGenerations, mostGenerations;
    std::vector<std::vector<int>> buckets;
    std::vector<double> f, d, l;
};

// The nodes of the entries (parents before children) as `known` keeps them; the subject, the last
// entry, gets none, its coefficient being the caller's to keep. Most entries' parts of the pedigree are
// the animal's own pedigree up to some generations R: its ancestors within R, those at R without
// parents. An entry's part is that for every R of a range: for an entry without parents in the limited
// pedigree, from 0 to 0 (cut off at the limit) or to no end (no known parents, so every R gives its
// pedigree whole); for one below the limit, the R one more than its parents' ranges allow together,
// its part being itself and its parents' parts (an animal reached through both has one place in the
// limited pedigree, so the parts agree on it). Such a part is named by the animal and the least R
// without a search; any other (its parents' ranges apart, or a parent linked past the limit) is looked
// up whole.
void InternEntries(const CCoefficientPedigree& pedigree, CMeuwissenLuoWork& work, CKnownCoefficients& known)
{
    constexpr int kNoEnd = std::numeric_limits<int>::max();
    constexpr int kNotCut = -1;
    const size_t n = pedigree.father.size();
    known.Reserve(n);
    work.node.resize(n);
    work.place.resize(n);
    work.fewestGenerations.resize(n);
    work.mostGenerations.resize(n);
    const auto parentNode = [&](int p) {
        return p == kUnknownEntry ? CKnownCoefficients::kNoNode : work.node[size_t(p)];
    };
    for (size_t i = 0; i + 1 < n; ++i) {
        const size_t entry = n - 1 - i;
        const int father = work.father[i], mother = work.mother[i];
        int fewest = 0, most = kNoEnd;
        if (father == kUnknownEntry && mother == kUnknownEntry) {
            if (pedigree.budget[entry] == 0) most = 0;
        } else if (pedigree.budget[entry] == 0) {
            fewest = kNotCut;
        } else {
            for (const int p : {father, mother}) {
                if (p == kUnknownEntry) continue;
                if (work.fewestGenerations[size_t(p)] == kNotCut) {
                    fewest = kNotCut;
                    break;
                }
                fewest = std::max(fewest, work.fewestGenerations[size_t(p)] + 1);
                const int parentMost = work.mostGenerations[size_t(p)];
                most = std::min(most, parentMost == kNoEnd ? kNoEnd : parentMost + 1);
            }
            if (fewest > most || fewest >= CKnownCoefficients::kCutPedigreeLimit) fewest = kNotCut;
        }
        work.fewestGenerations[i] = fewest;
        work.mostGenerations[i] = most;
        const int animal = pedigree.animal[entry];
        if (fewest == kNotCut) {
            work.node[i] = known.Intern(animal, parentNode(father), parentNode(mother), work.place[i]);
        } else {
            work.node[i] = CKnownCoefficients::CutPedigreeNode(animal, fewest);
            // A part without parents has F = 0 and needs no place.
            if (fewest > 0) work.place[i] = known.PlaceCutPedigree(animal, fewest);
        }
    }
}

// Meuwissen and Luo: the F of every entry, oldest first, each from the contributions of its ancestors
// reached from it (L) and their Mendelian sampling variances (D). Linear in memory. The ancestors are
// visited in buckets by their longest path to a founder (Sargolzaei and Iwaisaki) rather than through a
// sorted list: every parent's path is shorter than its child's, so a bucket is complete when its turn
// comes. An entry whose two parents are distinct and have no parents of their own, as at the last
// generation but one of a limited pedigree, has F = 0 without the visit, which would sum to exactly 0.
// The order of the visits, and so every addition, follows from the entry's own part of the pedigree
// alone: an entry whose part `known` holds takes its F from there, and the F computed are kept there.
double MeuwissenLuoCoefficient(const CCoefficientPedigree& pedigree, CKnownCoefficients* known)
{
    static thread_local CMeuwissenLuoWork work;
    const size_t n = pedigree.father.size();
    // Entry k of the pedigree is index n - 1 - k here: parents before children.
    const auto older = [n](int entry) { return entry == kUnknownEntry ? kUnknownEntry : int(n) - 1 - entry; };
    std::vector<int>& father = work.father;
    std::vector<int>& mother = work.mother;
    std::vector<int>& longestPath = work.longestPath;
    father.resize(n);
    mother.resize(n);
    longestPath.assign(n, 0);
    for (size_t i = 0; i < n; ++i) {
        father[i] = older(pedigree.father[n - 1 - i]);
        mother[i] = older(pedigree.mother[n - 1 - i]);
        for (const int p : {father[i], mother[i]})
            if (p != kUnknownEntry) longestPath[i] = std::max(longestPath[i], longestPath[size_t(p)] + 1);
    }
    if (known) InternEntries(pedigree, work, *known);
    std::vector<std::vector<int>>& buckets = work.buckets;
    const size_t levels = size_t(*std::max_element(longestPath.begin(), longestPath.end())) + 1;
    if (buckets.size() < levels) buckets.resize(levels);
    std::vector<double>& f = work.f;
    std::vector<double>& d = work.d;
    std::vector<double>& l = work.l;
    f.assign(n, 0);
    d.assign(n, 0);
    l.assign(n, 0);
    const auto parentF = [&](int p) { return p == kUnknownEntry ? -1.0 : f[size_t(p)]; };
    for (size_t i = 0; i < n; ++i) {
        d[i] = 0.5 - 0.25 * (parentF(father[i]) + parentF(mother[i]));
        if (father[i] == kUnknownEntry || mother[i] == kUnknownEntry) continue;
        if (longestPath[i] == 1 && father[i] != mother[i]) continue;
        const BOOL kept = known && i + 1 < n;
        if (kept) {
            const double coefficient = known->GetCoefficient(work.place[i]);
            if (!std::isnan(coefficient)) {
                f[i] = coefficient;
                continue;
            }
        }
        double sum = -1;
        l[i] = 1;
        buckets[size_t(longestPath[i])].push_back(int(i));
        for (int level = longestPath[i]; level >= 0; --level) {
            std::vector<int>& bucket = buckets[size_t(level)];
            for (const int j : bucket) {
                sum += l[size_t(j)] * l[size_t(j)] * d[size_t(j)];
                for (const int p : {father[size_t(j)], mother[size_t(j)]}) {
                    if (p == kUnknownEntry) continue;
                    if (l[size_t(p)] == 0) buckets[size_t(longestPath[size_t(p)])].push_back(p);
                    l[size_t(p)] += l[size_t(j)] / 2;
                }
                l[size_t(j)] = 0;
            }
            bucket.clear();
        }
        f[i] = sum;
        if (kept) known->KeepCoefficient(work.place[i], sum);
    }
    return f[n - 1];
}

} // namespace

BOOL ComputeInbreedingCoefficient(const CParentLinks& links, const CWalkRequest& request, int optimisation,
                                  size_t workMemoryBytes, double& coefficient, CKnownCoefficients* known)
{
    coefficient = 0;
    const BOOL strict = IsStrictOptimisation(optimisation);
    const BOOL keepLastParents = optimisation == 3;
    const auto withinLimits = [&](size_t ancestors) {
        return ancestors < size_t(kMaxWalkAncestors) &&
               (strict || RelaxedEntriesFit(ancestors, workMemoryBytes));
    };
    if (known && !strict) {
        known->Trim();
        const CKnownCoefficients::COffspring* offspring = known->FindOffspring(
            request.m_nMother, request.m_nFather, request.m_nGenerations, keepLastParents);
        if (offspring) {
            if (!withinLimits(size_t(offspring->m_nAncestors))) return FALSE;
            coefficient = offspring->m_dCoefficient;
            return TRUE;
        }
    }
    const CCoefficientPedigree& pedigree = CollectCoefficientPedigree(links, request, keepLastParents);
    const size_t ancestors = pedigree.father.size() - 1;
    if (!withinLimits(ancestors)) return FALSE;
    if (strict) {
        CStrictRelationship relationship(pedigree, optimisation == 1);
        const int g = request.m_nGenerations;
        coefficient = relationship.Get(0, g, 0, g) - 1;
        return TRUE;
    }
    coefficient = MeuwissenLuoCoefficient(pedigree, known);
    if (known)
        known->KeepOffspring(request.m_nMother, request.m_nFather, request.m_nGenerations, keepLastParents,
                             {coefficient, int(ancestors)});
    return TRUE;
}
