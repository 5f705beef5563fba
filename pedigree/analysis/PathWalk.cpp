/*
 * Walks a subject's ancestors depth first, father before mother, counting every occurrence, and
 * then searches the distinct ancestors found for a loop. WalkPaths keeps the current line in one
 * array and the mothers still to visit in another, so it needs no recursion. The visited marks it
 * leaves tell CheckFoundGraph which animals to search, while the other two sets of marks are
 * cleared between the phases and take on new meanings. A loop found in the first phase ends the
 * run before the second.
 */
#include "pedigree/analysis/PathWalk.h"

#include "pedigree/analysis/ParentLinks.h"
#include "store/records/RecordSet.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

constexpr int kPathNone = CParentLinks::kNone;
// 61 levels hold sixty generations above the subject.
constexpr int kPathEntries = 122;

// Flags by record number, grown as numbers come.
class CPathMarks
{
public:
    BOOL Get(int r) const { return r >= 0 && size_t(r) < m_flags.size() && m_flags[size_t(r)]; }
    void Set(int r, BOOL on)
    {
        if (r < 0 || r >= kPathNone) return;
        if (size_t(r) >= m_flags.size()) {
            // Clearing a number never reached needs no room, as Get already answers FALSE for it.
            if (!on) return;
            m_flags.resize(size_t(r) + 1);
        }
        m_flags[size_t(r)] = on ? 1 : 0;
    }
    void Clear() { std::fill(m_flags.begin(), m_flags.end(), 0); }

private:
    std::vector<BYTE> m_flags;
};

class CPathWalk
{
public:
    CPathWalk(const CParentLinks& links, const CWalkRequest& request, CWalkOutcome& outcome)
        : m_links(links), m_request(request), m_outcome(outcome), m_counts(outcome.m_counts)
    {
    }

    BOOL Run(ULONGLONG maxSteps);

private:
    enum EState
    {
        kEnter,
        kCheck,
        kLeave,
    };

    // The first phase; FALSE when a loop ended it or the steps ran out.
    BOOL WalkPaths(ULONGLONG maxSteps, BOOL& outOfSteps);
    void CheckFoundGraph();
    // The loop is the half-open range from k to end. With a path of 5, 8, 9 and 9's father being
    // 5, k is 0 and end is 3, so the loop is 5, 8, 9.
    void NoteLoop(const std::vector<int>& path, int k, int end)
    {
        m_counts.m_nCircularityFrom = k;
        m_counts.m_nCircularityTo = end;
        m_outcome.m_loop.assign(path.begin() + k, path.begin() + end);
    }
    static int FirstIndexOf(const std::vector<int>& path, int animal, int end)
    {
        for (int k = 0; k < end; ++k)
            if (path[size_t(k)] == animal) return k;
        return 0;
    }

    const CParentLinks& m_links;
    const CWalkRequest& m_request;
    CWalkOutcome& m_outcome;
    CInbreedingResult& m_counts;
    CPathMarks m_visited;
    CPathMarks m_firstSide;
    CPathMarks m_onPath;
    // The parents of each visited ancestor, as the walk read them when it first met it.
    std::vector<std::pair<int, int>> m_slotParents;
    // Meaningful only for animals marked in m_visited; slot 0 belongs to the subject.
    std::vector<int> m_slotOf;
};

BOOL CPathWalk::Run(ULONGLONG maxSteps)
{
    m_counts = CInbreedingResult();
    m_counts.m_nGenerations = m_request.m_nGenerations;
    m_counts.m_nFullGenerations = m_request.m_nGenerations;
    BOOL outOfSteps = FALSE;
    // A loop is a finished answer and returns TRUE with the counts so far; only running out of
    // steps returns FALSE.
    if (!WalkPaths(maxSteps, outOfSteps)) {
        if (outOfSteps) m_counts.m_bError = TRUE;
        m_counts.m_nDuplicates = m_counts.m_nTotal - ULONGLONG(m_counts.m_nUnique);
        return !outOfSteps;
    }
    // Once the limit is reached, further ancestors may have been left out, so the counts are
    // flagged.
    if (m_counts.m_nUnique == kMaxWalkAncestors) m_counts.m_bError = TRUE;
    if (m_request.m_nMother == kPathNone || m_request.m_nFather == kPathNone) m_counts.m_nFullGenerations = 0;
    m_firstSide.Clear();
    m_onPath.Clear();
    // Finds loops that the generation limit cut apart. Take two generations, father A and mother
    // C, where A's parent is B, B's is C and C's is A: no single path of the first phase closes
    // the loop, but this search follows A, B, C and meets A again.
    CheckFoundGraph();
    return TRUE;
}

BOOL CPathWalk::WalkPaths(ULONGLONG maxSteps, BOOL& outOfSteps)
{
    // Depth climbs as far as g and indexes both path and pending, so g must stay below
    // kPathEntries.
    const int g = m_request.m_nGenerations;
    const BOOL countCommon = m_request.CountsCommon();
    int side = 0;
    std::vector<int> path(kPathEntries, kPathNone);
    std::array<int, kPathEntries> pending;
    pending.fill(kPathNone);
    m_slotParents.assign(1, {m_request.m_nMother, m_request.m_nFather});

    int current = m_request.m_nMother;
    if (m_request.m_nFather != kPathNone) {
        current = m_request.m_nFather;
        pending[1] = m_request.m_nMother;
    }
    path[0] = m_request.m_nSubject;
    int depth = 1;
    m_onPath.Set(m_request.m_nSubject, TRUE);

    ULONGLONG steps = 0;
    while (current != kPathNone) {
        if (++steps > maxSteps) {
            outOfSteps = TRUE;
            return FALSE;
        }
        // A mother takes over the place of the father visited before her. His mark must go before
        // she is tested, or an animal entered as both parents would look like a loop.
        if (path[size_t(depth)] != kPathNone) m_onPath.Set(path[size_t(depth)], FALSE);
        if (m_onPath.Get(current)) {
            NoteLoop(path, FirstIndexOf(path, current, depth), depth);
            return FALSE;
        }
        path[size_t(depth)] = current;
        m_onPath.Set(current, TRUE);

        int mother = kPathNone, father = kPathNone;
        BOOL counted = TRUE;
        if (m_visited.Get(current)) {
            if (countCommon && side > 0 && m_firstSide.Get(current)) {
                ++m_counts.m_nCommon;
                // Unmarked once counted, so meeting the animal again on the mother's side does not
                // count it twice.
                m_firstSide.Set(current, FALSE);
                if (m_request.m_nKind == kWalkCommonAncestors) m_request.m_pSet->Add(current);
            }
            std::tie(mother, father) = m_slotParents[size_t(m_slotOf[size_t(current)])];
        } else if (m_counts.m_nUnique == kMaxWalkAncestors) {
            // Neither counted nor climbed; ancestors already visited still add to the total.
            counted = FALSE;
        } else {
            mother = m_links.GetMother(current);
            father = m_links.GetFather(current);
            if (m_links.IsLocked(current)) {
                // A locked ancestor ends its line uncounted, so the last generation that can be
                // full is the one below it: a locked grandparent at depth 2 leaves 1.
                m_counts.m_nFullGenerations = std::min(m_counts.m_nFullGenerations, depth - 1);
                counted = FALSE;
            } else if (father != kPathNone && m_onPath.Get(father)) {
                // Looking one step ahead catches a loop even when the generation limit would stop
                // the walk from stepping onto the parent. The search takes in the current animal
                // itself, for one entered as its own parent.
                NoteLoop(path, FirstIndexOf(path, father, depth + 1), depth + 1);
                return FALSE;
            } else if (mother != kPathNone && m_onPath.Get(mother)) {
                NoteLoop(path, FirstIndexOf(path, mother, depth + 1), depth + 1);
                return FALSE;
            }
            if (counted) {
                if (side == 0) m_firstSide.Set(current, TRUE);
                ++m_counts.m_nUnique;
                if (m_request.m_nKind == kWalkAllAncestors) m_request.m_pSet->Add(current);
                m_visited.Set(current, TRUE);
                if (size_t(current) >= m_slotOf.size()) m_slotOf.resize(size_t(current) + 1);
                m_slotOf[size_t(current)] = int(m_slotParents.size());
                m_slotParents.emplace_back(mother, father);
            }
        }
        if (counted) {
            // Counts occurrences, where m_nUnique counts animals. If the parents are full sibs
            // whose own parents are unknown, a walk of two generations gives a total of 6, 4
            // unique, 2 duplicates and, where common ancestors are counted, 2 of those.
            ++m_counts.m_nTotal;
            m_counts.m_nGenerationsFound = std::max(m_counts.m_nGenerationsFound, depth);
            if (depth < g) {
                if (m_counts.m_nFullGenerations > depth && (mother == kPathNone || father == kPathNone))
                    m_counts.m_nFullGenerations = depth;
                ++depth;
                pending[size_t(depth)] = mother;
                path[size_t(depth)] = kPathNone;
                if (father != kPathNone) {
                    current = father;
                    continue;
                }
            }
        }
        // Back down to the deepest mother still to visit.
        current = pending[size_t(depth)];
        // Unmarks each animal as its line is left. It ends at depth 0 when nothing is pending,
        // which also ends the walk.
        while (current == kPathNone && depth > 0) {
            m_onPath.Set(path[size_t(depth)], FALSE);
            path[size_t(depth)] = kPathNone;
            --depth;
            current = pending[size_t(depth)];
        }
        if (current != kPathNone) {
            pending[size_t(depth)] = kPathNone;
            if (depth == 1 && countCommon) ++side;
        }
    }
    m_counts.m_nDuplicates = m_counts.m_nTotal - ULONGLONG(m_counts.m_nUnique);
    return TRUE;
}

// A depth-first search over the ancestors found: the on-path marks now say "entered", the first-side
// marks "finished". The stack grows with the longest chain of parents among them.
void CPathWalk::CheckFoundGraph()
{
    CPathMarks& entered = m_onPath;
    CPathMarks& finished = m_firstSide;
    std::vector<std::pair<int, EState>> stack;
    std::vector<int> path(1, m_request.m_nSubject);
    entered.Set(m_request.m_nSubject, TRUE);
    stack.emplace_back(m_request.m_nSubject, kLeave);
    if (m_request.m_nMother != kPathNone) stack.emplace_back(m_request.m_nMother, kCheck);
    if (m_request.m_nFather != kPathNone) stack.emplace_back(m_request.m_nFather, kCheck);
    int depth = 1;
    while (!stack.empty()) {
        const auto [x, state] = stack.back();
        stack.pop_back();
        switch (state) {
        case kEnter:
            entered.Set(x, TRUE);
            if (size_t(depth) >= path.size()) path.resize(size_t(depth) + 1, kPathNone);
            path[size_t(depth)] = x;
            ++depth;
            // Pushed beneath the parents, so x counts as finished only after everything above it
            // has been searched.
            stack.emplace_back(x, kLeave);
            for (const int parent : {m_links.GetMother(x), m_links.GetFather(x)})
                if (parent != kPathNone && m_visited.Get(parent)) stack.emplace_back(parent, kCheck);
            break;
        case kCheck:
            if (!entered.Get(x)) {
                stack.emplace_back(x, kEnter);
            } else if (!finished.Get(x)) {
                int k = std::min(depth, int(path.size()) - 1);
                while (k > 0 && path[size_t(k)] != x)
                    --k;
                NoteLoop(path, k, depth);
                return;
            }
            break;
        case kLeave:
            finished.Set(x, TRUE);
            --depth;
            break;
        }
    }
}

} // namespace

BOOL RunPathWalk(const CParentLinks& links, const CWalkRequest& request, CWalkOutcome& outcome,
                 ULONGLONG maxSteps)
{
    // NoteLoop fills this only when a loop is found, so an earlier run's loop must not remain.
    outcome.m_loop.clear();
    return CPathWalk(links, request, outcome).Run(maxSteps);
}
