#pragma once
// The walk over an ancestry path by path: every path from the subject to each ancestor within the
// generations is reported, in pre-order, father before mother at every animal, so the whole ancestry
// of the father comes before the mother. Its work grows with the paths (up to 2^(g + 1) - 2), so the
// reports run it only for an ancestry that holds a loop, under a bound; it is also the reference the
// counting walk is tested against. An ancestor that already stands on the path below it (an animal
// recorded as its own ancestor) is skipped on that path with everything above it.

#include "platform/base/Types.h"

#include <functional>

class CAncestorCollector;

struct CAncestorPath
{
    // The animal whose parent the ancestor is on this path (the start, or kNone for a pair, at depth 0).
    int m_nChild;
    // Bit k is set when the step to depth k went to a father; the bits of the steps below the
    // ancestor only.
    DWORD m_nPathBits;
    // 1 when the ancestor is the child's father, 0 when its mother.
    int m_nParentKind;
    int m_nAncestor;
    // 0 for a parent of the subject.
    int m_nDepth;
    // 1 inside the father's ancestry, 0 inside the mother's.
    int m_nSubjectSide;
    // 1 when sex-linked material can pass from the ancestor to the subject along the path.
    int m_nSexLinked;
};

// Reports every path to `onPath`. Start kNone walks the pair `father` and `mother`; otherwise the
// parents come from the collector's maps. FALSE when `maxPaths` paths were reported and more remained.
BOOL WalkAncestorPaths(const CAncestorCollector& collector, int start, int father, int mother,
                       int generations, int subjectSex, int sexSystem,
                       const std::function<void(const CAncestorPath&)>& onPath,
                       ULONGLONG maxPaths = ~ULONGLONG(0));

// Whether sex-linked material passes the step from a child of `childSex` to its father (`toFather`)
// or its mother, under the sex system.
inline BOOL SexLinkPasses(int sexSystem, int childSex, BOOL toFather)
{
    return toFather ? (sexSystem == 1 || childSex == sexSystem) : (sexSystem == 0 || childSex == sexSystem);
}
