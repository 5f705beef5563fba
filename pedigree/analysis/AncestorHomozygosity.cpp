#include "pedigree/analysis/AncestorHomozygosity.h"

#include "pedigree/analysis/AncestorCollector.h"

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
    // Paths of each length from this ancestor up to the other common ancestors.
    std::unordered_map<int, std::vector<ULONGLONG>> pathsUp;
};

// The paths of each length 1 .. maxLength from `from` up to every animal of `targets`.
void CountPathsUp(const CAncestorCollector& collector, int from, int maxLength,
                  const std::unordered_map<int, size_t>& targets,
                  std::unordered_map<int, std::vector<ULONGLONG>>& out)
{
    std::unordered_map<int, ULONGLONG> layer{{from, 1}};
    std::unordered_map<int, ULONGLONG> next;
    for (int length = 1; length <= maxLength && !layer.empty(); ++length) {
        next.clear();
        for (const auto& [animal, count] : layer)
            for (const int parent : {collector.GetFather(animal), collector.GetMother(animal)})
                if (parent != kNoAnimal) next[parent] += count;
        for (const auto& [animal, count] : next)
            if (targets.contains(animal)) {
                auto& counts = out[animal];
                counts.resize(size_t(maxLength) + 1, 0);
                counts[size_t(length)] += count;
            }
        layer.swap(next);
    }
}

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
        states.push_back({&entry, {}, {}});
    }
    if (collector.AncestryHoldsLoop()) return FALSE;
    for (auto& state : states)
        CountPathsUp(collector, state.pEntry->GetRecord(), generations - 1, indexOf, state.pathsUp);

    for (const size_t index : DescendantsFirst(collector, states, indexOf)) {
        CCommonState& state = states[index];
        const CAncestorEntry& entry = *state.pEntry;
        state.firstMeetings.assign(g * g, 0);
        for (size_t dx = 0; dx < g; ++dx)
            for (size_t dy = 0; dy < g; ++dy)
                state.firstMeetings[dx * g + dy] =
                    CPairCount(entry.GetCount(0, int(dx))) * entry.GetCount(1, int(dy));
        // Less the pairs that met first at an unlocked common ancestor below and came on from there.
        for (const auto& below : states) {
            if (&below == &state || below.pEntry->IsInbreedingLocked() || below.firstMeetings.empty())
                continue;
            const auto up = below.pathsUp.find(entry.GetRecord());
            if (up == below.pathsUp.end()) continue;
            const std::vector<ULONGLONG>& paths = up->second;
            for (size_t x1 = 0; x1 < g; ++x1)
                for (size_t y1 = 0; y1 < g; ++y1) {
                    const CPairCount met = below.firstMeetings[x1 * g + y1];
                    if (met == 0) continue;
                    for (size_t kx = 1; x1 + kx < g; ++kx)
                        for (size_t ky = 1; y1 + ky < g; ++ky)
                            state.firstMeetings[(x1 + kx) * g + y1 + ky] -= met * paths[kx] * paths[ky];
                }
        }
        if (entry.IsInbreedingLocked()) continue;
        double homozygosity = 0.0;
        for (size_t dx = 0; dx < g; ++dx)
            for (size_t dy = 0; dy < g; ++dy)
                if (const CPairCount pairs = state.firstMeetings[dx * g + dy])
                    homozygosity += std::ldexp(double(pairs), -int(dx + dy + 1));
        state.pEntry->SetHomozygosity(homozygosity);
    }
    return TRUE;
}
