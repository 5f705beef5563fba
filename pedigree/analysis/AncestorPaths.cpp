#include "pedigree/analysis/AncestorPaths.h"

#include "pedigree/analysis/AncestorCollector.h"

#include <algorithm>
#include <vector>

namespace {

struct CPendingMother
{
    int depth;
    int child;
    int mother;
    DWORD pathBits;
    int sexLinked;
    int childSex;
};

} // namespace

BOOL WalkAncestorPaths(const CAncestorCollector& collector, int start, int father, int mother,
                       int generations, int subjectSex, int sexSystem,
                       const std::function<void(const CAncestorPath&)>& onPath, ULONGLONG maxPaths)
{
    constexpr int kNone = CAncestorCollector::kNone;
    if (generations < 1) return TRUE;
    std::vector<int> path(size_t(generations), kNone);
    std::vector<CPendingMother> stack;
    int current = start;
    int depth = 0;
    DWORD pathBits = 0;
    int side = 1;
    int childSex = subjectSex;
    int sexLinked =
        subjectSex == CAncestorCollector::kUnknownSex || sexSystem == CAncestorCollector::kNoSexSystem ? 0
                                                                                                       : 1;
    ULONGLONG reported = 0;
    const auto onLine = [&](int animal) {
        return animal == current ||
               std::find(path.begin(), path.begin() + depth, animal) != path.begin() + depth;
    };
    const auto report = [&](int parentKind, int ancestor) {
        if (reported == maxPaths) return FALSE;
        ++reported;
        onPath({current, pathBits, parentKind, ancestor, depth, side, sexLinked});
        return TRUE;
    };

    const int firstMother = start == kNone ? mother : collector.GetMother(start);
    if (firstMother != kNone) stack.push_back({0, start, firstMother, 0, sexLinked, subjectSex});
    int pendingFather = start == kNone ? father : collector.GetFather(start);
    while (pendingFather != kNone || !stack.empty()) {
        if (pendingFather != kNone) {
            const int ancestor = pendingFather;
            pendingFather = kNone;
            if (onLine(ancestor)) continue;
            sexLinked = sexLinked && SexLinkPasses(sexSystem, childSex, TRUE);
            if (!report(1, ancestor)) return FALSE;
            if (depth < generations - 1) {
                path[size_t(depth)] = current;
                pathBits |= DWORD(1) << depth;
                ++depth;
                const int itsMother = collector.GetMother(ancestor);
                if (itsMother != kNone) stack.push_back({depth, ancestor, itsMother, pathBits, sexLinked, 1});
                current = ancestor;
                childSex = 1;
                pendingFather = collector.GetFather(ancestor);
            }
            continue;
        }
        const CPendingMother entry = stack.back();
        stack.pop_back();
        depth = entry.depth;
        current = entry.child;
        pathBits = entry.pathBits;
        sexLinked = entry.sexLinked;
        childSex = entry.childSex;
        if (depth == 0) side = 0;
        if (onLine(entry.mother)) continue;
        sexLinked = sexLinked && SexLinkPasses(sexSystem, childSex, FALSE);
        if (!report(0, entry.mother)) return FALSE;
        if (depth < generations - 1) {
            path[size_t(depth)] = current;
            pathBits &= ~(DWORD(1) << depth);
            ++depth;
            const int itsMother = collector.GetMother(entry.mother);
            if (itsMother != kNone) stack.push_back({depth, entry.mother, itsMother, pathBits, sexLinked, 0});
            current = entry.mother;
            childSex = 0;
            pendingFather = collector.GetFather(entry.mother);
        }
    }
    return TRUE;
}
