#pragma once
// CAncestorWalk: the walk over an animal's ancestors the program runs. It gives the counts of the
// path-by-path walk (PathWalk.h) without following every path: the ancestors are taken one generation
// at a time, each distinct ancestor of a generation once, with the number of paths that reach it
// (shared by every animal that leads to it) and the sides it was reached from. Its work grows with the
// distinct ancestors times the generations, so an inbred animal at sixty generations, whose paths
// number in the trillions, takes milliseconds. A pedigree whose found ancestors hold a loop is an input
// error; for it the path walk runs, under a bound on its steps, so the loop is reported as that walk
// meets it.

#include "pedigree/analysis/WalkRequest.h"

#include "platform/base/Types.h"

#include <vector>

class CParentLinks;

class CAncestorWalk
{
public:
    // The path walk's steps for a pedigree that holds a loop; past them the result has its error
    // flag and no loop.
    static constexpr ULONGLONG kMaxPathSteps = ULONGLONG(1) << 26;

    // The counts, the loop when one is met, and the members added to the request's set; not the time
    // and not the text.
    void Run(const CParentLinks& links, const CWalkRequest& request, CWalkOutcome& outcome);
    // For a collection of all ancestors (kWalkAllAncestors), which needs the members and not the paths:
    // each ancestor visited once, at its nearest generation, whose parents are then as near as any
    // path makes them, so the members are Run's. The loop, the error of too many ancestors and the
    // unique count are Run's too; the other counts are left out. `mayHoldLoop` FALSE skips the search
    // for a loop among the ancestors found, for a caller that knows the links hold none.
    void CollectNearest(const CParentLinks& links, const CWalkRequest& request, BOOL mayHoldLoop,
                        CWalkOutcome& outcome);

private:
    struct CLayerEntry
    {
        int m_nAnimal;
        ULONGLONG m_nPaths;
        BYTE m_nSides;
    };

    // Record number r's marks of this walk, made when first asked for.
    void Touch(int r);
    void AddToLayer(std::vector<CLayerEntry>& layer, int r, ULONGLONG paths, BYTE sides);
    BOOL FoundAncestorsHoldLoop(const CParentLinks& links, int subject);

    // Marks by record number. A mark is current when its stamp is this walk's (or this layer's), so
    // nothing is cleared between walks.
    std::vector<DWORD> m_foundStamp;
    std::vector<DWORD> m_layerStamp;
    std::vector<int> m_layerIndex;
    std::vector<BYTE> m_sides;
    std::vector<BYTE> m_colour;
    DWORD m_nWalk = 0;
    DWORD m_nLayer = 0;
    std::vector<int> m_found;
    std::vector<CLayerEntry> m_current;
    std::vector<CLayerEntry> m_next;
    std::vector<std::pair<int, int>> m_stack;
};
