#include "pedigree/analysis/AncestorWalk.h"

#include "pedigree/analysis/ParentLinks.h"
#include "pedigree/analysis/PathWalk.h"
#include "store/records/RecordSet.h"

#include <algorithm>

namespace {

constexpr int kLayerNone = CParentLinks::kNone;
// The sides an ancestor is reached from: the father's, walked first, and the mother's.
constexpr BYTE kFirstSide = 1;
constexpr BYTE kSecondSide = 2;

enum ELoopColour : BYTE
{
    kUnseen = 0,
    kOnChain = 1,
    kDone = 2,
};

} // namespace

void CAncestorWalk::Touch(int r)
{
    if (size_t(r) < m_foundStamp.size()) return;
    // Room for the register's growth without a resize at every new number.
    const size_t size = std::min(size_t(kLayerNone), size_t(r) + 1 + size_t(r) / 4);
    m_foundStamp.resize(size, 0);
    m_layerStamp.resize(size, 0);
    m_layerIndex.resize(size, 0);
    m_sides.resize(size, 0);
    m_colour.resize(size, 0);
}

void CAncestorWalk::AddToLayer(std::vector<CLayerEntry>& layer, int r, ULONGLONG paths, BYTE sides)
{
    Touch(r);
    if (m_layerStamp[size_t(r)] == m_nLayer) {
        CLayerEntry& entry = layer[size_t(m_layerIndex[size_t(r)])];
        entry.m_nPaths += paths;
        entry.m_nSides |= sides;
        return;
    }
    m_layerStamp[size_t(r)] = m_nLayer;
    m_layerIndex[size_t(r)] = int(layer.size());
    layer.push_back({r, paths, sides});
}

void CAncestorWalk::Run(const CParentLinks& links, const CWalkRequest& request, CWalkOutcome& outcome)
{
    outcome.m_loop.clear();
    CInbreedingResult& counts = outcome.m_counts;
    counts = CInbreedingResult();
    const int g = request.m_nGenerations;
    counts.m_nGenerations = g;
    counts.m_nFullGenerations = g;
    ++m_nWalk;
    m_found.clear();

    // The first generation. Without a father the mother's side is the only one, and nothing is common.
    ++m_nLayer;
    m_current.clear();
    if (request.m_nFather != kLayerNone) AddToLayer(m_current, request.m_nFather, 1, kFirstSide);
    if (request.m_nMother != kLayerNone)
        AddToLayer(m_current, request.m_nMother, 1,
                   request.m_nFather != kLayerNone ? kSecondSide : kFirstSide);

    // The subject met again as its own ancestor closes a loop, even when it is locked.
    BOOL reachesSubject = FALSE;
    for (int depth = 1; depth <= g && !m_current.empty(); ++depth) {
        ++m_nLayer;
        m_next.clear();
        for (const CLayerEntry& entry : m_current) {
            const int r = entry.m_nAnimal;
            if (r == request.m_nSubject) reachesSubject = TRUE;
            // A locked ancestor is neither counted nor walked through; its generation is not full.
            if (links.IsLocked(r)) {
                counts.m_nFullGenerations = std::min(counts.m_nFullGenerations, depth - 1);
                continue;
            }
            if (m_foundStamp[size_t(r)] != m_nWalk) {
                m_foundStamp[size_t(r)] = m_nWalk;
                m_sides[size_t(r)] = 0;
                m_found.push_back(r);
            }
            m_sides[size_t(r)] |= entry.m_nSides;
            counts.m_nTotal += entry.m_nPaths;
            counts.m_nGenerationsFound = depth;
            if (depth == g) continue;
            const int mother = links.GetMother(r);
            const int father = links.GetFather(r);
            if (mother == kLayerNone || father == kLayerNone)
                counts.m_nFullGenerations = std::min(counts.m_nFullGenerations, depth);
            if (father != kLayerNone) AddToLayer(m_next, father, entry.m_nPaths, entry.m_nSides);
            if (mother != kLayerNone) AddToLayer(m_next, mother, entry.m_nPaths, entry.m_nSides);
        }
        m_current.swap(m_next);
    }

    if (reachesSubject || FoundAncestorsHoldLoop(links, request.m_nSubject)) {
        RunPathWalk(links, request, outcome, kMaxPathSteps);
        return;
    }

    counts.m_nUnique = int(m_found.size());
    counts.m_nDuplicates = counts.m_nTotal - ULONGLONG(counts.m_nUnique);
    if (request.m_nMother == kLayerNone || request.m_nFather == kLayerNone) counts.m_nFullGenerations = 0;
    if (counts.m_nUnique >= kMaxWalkAncestors) counts.m_bError = TRUE;
    for (const int r : m_found) {
        const BOOL common = m_sides[size_t(r)] == (kFirstSide | kSecondSide);
        if (common && request.CountsCommon()) ++counts.m_nCommon;
        if (request.m_nKind == kWalkAllAncestors || (request.m_nKind == kWalkCommonAncestors && common))
            request.m_pSet->Add(r);
    }
}

void CAncestorWalk::CollectNearest(const CParentLinks& links, const CWalkRequest& request, BOOL mayHoldLoop,
                                   CWalkOutcome& outcome)
{
    outcome.m_loop.clear();
    CInbreedingResult& counts = outcome.m_counts;
    counts = CInbreedingResult();
    const int g = request.m_nGenerations;
    counts.m_nGenerations = g;
    ++m_nWalk;
    m_found.clear();
    // One stamp marks every animal visited by this walk, locked ones included.
    const DWORD visited = ++m_nLayer;
    const auto visit = [&](std::vector<CLayerEntry>& layer, int r) {
        if (r == kLayerNone) return;
        Touch(r);
        if (m_layerStamp[size_t(r)] == visited) return;
        m_layerStamp[size_t(r)] = visited;
        layer.push_back({r, 1, 0});
    };
    m_current.clear();
    visit(m_current, request.m_nFather);
    visit(m_current, request.m_nMother);
    BOOL reachesSubject = FALSE;
    for (int depth = 1; depth <= g && !m_current.empty(); ++depth) {
        m_next.clear();
        for (const CLayerEntry& entry : m_current) {
            const int r = entry.m_nAnimal;
            if (r == request.m_nSubject) reachesSubject = TRUE;
            if (links.IsLocked(r)) continue;
            m_foundStamp[size_t(r)] = m_nWalk;
            m_found.push_back(r);
            if (depth == g) continue;
            visit(m_next, links.GetFather(r));
            visit(m_next, links.GetMother(r));
        }
        m_current.swap(m_next);
    }
    if (reachesSubject || (mayHoldLoop && FoundAncestorsHoldLoop(links, request.m_nSubject))) {
        RunPathWalk(links, request, outcome, kMaxPathSteps);
        return;
    }
    counts.m_nUnique = int(m_found.size());
    if (counts.m_nUnique >= kMaxWalkAncestors) counts.m_bError = TRUE;
    for (const int r : m_found)
        request.m_pSet->Add(r);
}

// Whether a found ancestor has the subject as a parent, or the found ancestors hold a cycle through
// their parent links: a depth-first search with an explicit stack, so a chain as long as the register
// cannot overflow it.
BOOL CAncestorWalk::FoundAncestorsHoldLoop(const CParentLinks& links, int subject)
{
    const auto isFound = [&](int r) {
        return r != kLayerNone && r >= 0 && size_t(r) < m_foundStamp.size() &&
               m_foundStamp[size_t(r)] == m_nWalk;
    };
    for (const int r : m_found) {
        if (subject != kLayerNone && (links.GetMother(r) == subject || links.GetFather(r) == subject))
            return TRUE;
        m_colour[size_t(r)] = kUnseen;
    }
    for (const int start : m_found) {
        if (m_colour[size_t(start)] != kUnseen) continue;
        m_stack.clear();
        m_stack.emplace_back(start, 0);
        m_colour[size_t(start)] = kOnChain;
        while (!m_stack.empty()) {
            auto& [r, next] = m_stack.back();
            if (next == 2) {
                m_colour[size_t(r)] = kDone;
                m_stack.pop_back();
                continue;
            }
            const int parent = next++ == 0 ? links.GetFather(r) : links.GetMother(r);
            if (!isFound(parent)) continue;
            if (m_colour[size_t(parent)] == kOnChain) return TRUE;
            if (m_colour[size_t(parent)] == kUnseen) {
                m_colour[size_t(parent)] = kOnChain;
                m_stack.emplace_back(parent, 0);
            }
        }
    }
    return FALSE;
}
