#include "pedigree/analysis/AncestorHomozygosity.h"

#include "pedigree/analysis/AncestorCollector.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace {

constexpr int kNoAnimal = CAncestorCollector::kNone;
using CPairCount = unsigned __int128;

struct CCommonState
{
    CAncestorEntry* pEntry;
    // Pairs by (mother-side depth, father-side depth) that meet first here; g * g, exact.
    std::vector<CPairCount> firstMeetings;
};

// The paths of each length 1 .. maxLength from `from` up to every common ancestor, into `up` (a row of
// maxLength + 1 counts per common ancestor, all 0 on entry); the rows written are listed in `touched`.
class CPathsUp
{
public:
    CPathsUp(size_t commonCount, int maxLength) : m_nRow(size_t(maxLength) + 1), m_up(commonCount * m_nRow, 0)
    {
    }

    void Count(const CAncestorCollector& collector, int from, const std::unordered_map<int, size_t>& indexOf)
    {
        for (const size_t row : m_touched)
            std::fill_n(m_up.begin() + ptrdiff_t(row * m_nRow), m_nRow, 0);
        m_touched.clear();
        m_layer.clear();
        m_layer[from] = 1;
        for (size_t length = 1; length < m_nRow && !m_layer.empty(); ++length) {
            m_next.clear();
            for (const auto& [animal, count] : m_layer)
                for (const int parent : {collector.GetFather(animal), collector.GetMother(animal)})
                    if (parent != kNoAnimal) m_next[parent] += count;
            for (const auto& [animal, count] : m_next)
                if (const auto it = indexOf.find(animal); it != indexOf.end()) {
                    ULONGLONG* row = Row(it->second);
                    if (std::all_of(row, row + m_nRow, [](ULONGLONG c) { return c == 0; }))
                        m_touched.push_back(it->second);
                    row[length] += count;
                }
            m_layer.swap(m_next);
        }
    }
    const std::vector<size_t>& Touched() const { return m_touched; }
    ULONGLONG* Row(size_t index) { return m_up.data() + index * m_nRow; }

private:
    size_t m_nRow;
    std::vector<ULONGLONG> m_up;
    std::vector<size_t> m_touched;
    std::unordered_map<int, ULONGLONG> m_layer;
    std::unordered_map<int, ULONGLONG> m_next;
};

// The common ancestors, every descendant before its ancestors (a depth-first post-order from the top
// reversed), so an ancestor's first meetings are known for all those below it.
std::vector<size_t> DescendantsFirst(const CAncestorCollector& collector,
                                     const std::vector<CCommonState>& states,
                                     const std::unordered_map<int, size_t>& indexOf)
{
    std::vector<size_t> order;
    std::unordered_map<int, BYTE> done;
    std::vector<std::pair<int, int>> stack;
    for (const auto& state : states) {
        if (done.contains(state.pEntry->GetRecord())) continue;
        stack.emplace_back(state.pEntry->GetRecord(), 0);
        done[state.pEntry->GetRecord()] = 1;
        while (!stack.empty()) {
            auto& [animal, tried] = stack.back();
            if (tried == 2) {
                if (const auto it = indexOf.find(animal); it != indexOf.end()) order.push_back(it->second);
                stack.pop_back();
                continue;
            }
            const int parent = tried++ == 0 ? collector.GetFather(animal) : collector.GetMother(animal);
            if (parent == kNoAnimal || done.contains(parent)) continue;
            done[parent] = 1;
            stack.emplace_back(parent, 0);
        }
    }
    // The post-order puts ancestors first.
    return {order.rbegin(), order.rend()};
}

} // namespace

BOOL ComputeAncestorHomozygosity(const CAncestorCollector& collector, int generations,
                                 std::vector<CAncestorEntry>& entries)
{
    if (generations < 2) return TRUE;
    const size_t g = size_t(generations);
    std::vector<CCommonState> states;
    std::unordered_map<int, size_t> indexOf;
    for (auto& entry : entries) {
        entry.SetHomozygosity(0.0);
        if (entry.GetFarthest(0) < 0 || entry.GetFarthest(1) < 0) continue;
        indexOf[entry.GetRecord()] = states.size();
        states.push_back({&entry, {}});
    }
    if (collector.AncestryHoldsLoop()) return FALSE;
    CPathsUp pathsUp(states.size(), generations - 1);

    for (auto& state : states) {
        state.firstMeetings.assign(g * g, 0);
        for (size_t dx = 0; dx < g; ++dx)
            for (size_t dy = 0; dy < g; ++dy)
                state.firstMeetings[dx * g + dy] =
                    CPairCount(state.pEntry->GetCount(0, int(dx))) * state.pEntry->GetCount(1, int(dy));
    }
    // Descendants first: when an ancestor is reached, every pair that met first below it has been
    // taken off its counts. The counts are exact modulo 2^128, and every result is below that.
    std::vector<CPairCount> half(g * g);
    for (const size_t index : DescendantsFirst(collector, states, indexOf)) {
        CCommonState& state = states[index];
        if (state.pEntry->IsInbreedingLocked()) continue;
        double homozygosity = 0.0;
        for (size_t dx = 0; dx < g; ++dx)
            for (size_t dy = 0; dy < g; ++dy)
                if (const CPairCount pairs = state.firstMeetings[dx * g + dy])
                    homozygosity += std::ldexp(double(pairs), -int(dx + dy + 1));
        state.pEntry->SetHomozygosity(homozygosity);
        // The pairs met first here, gone on to each common ancestor above: taken off its counts, one
        // side's steps at a time.
        pathsUp.Count(collector, state.pEntry->GetRecord(), indexOf);
        for (const size_t above : pathsUp.Touched()) {
            const ULONGLONG* paths = pathsUp.Row(above);
            std::fill(half.begin(), half.end(), 0);
            for (size_t x1 = 0; x1 < g; ++x1)
                for (size_t y1 = 0; y1 < g; ++y1)
                    if (const CPairCount met = state.firstMeetings[x1 * g + y1])
                        for (size_t ky = 1; y1 + ky < g; ++ky)
                            half[x1 * g + y1 + ky] += met * paths[ky];
            std::vector<CPairCount>& target = states[above].firstMeetings;
            for (size_t x1 = 0; x1 < g; ++x1)
                for (size_t dy = 0; dy < g; ++dy)
                    if (const CPairCount met = half[x1 * g + dy])
                        for (size_t kx = 1; x1 + kx < g; ++kx)
                            target[(x1 + kx) * g + dy] -= met * paths[kx];
        }
    }
    return TRUE;
}
