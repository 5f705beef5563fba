#pragma once
// CKnownCoefficients: the inbreeding coefficients of limited pedigrees already computed, kept until the
// parent links change, so that a report or a list asking the coefficient of animal after animal traces
// each ancestor's pedigree once and not once for every row that reaches it.
//
// Within the generations asked, an ancestor's coefficient depends on the part of the subject's limited
// pedigree above it: which animals it holds and where the limit cut their parents off. The method of
// Meuwissen and Luo gives the coefficient of such a pedigree by one fixed sequence of additions, so a
// part's coefficient, computed in any subject's pedigree, is the one every other subject's computation
// would give it, bit for bit. A part is named by a node, two nodes being one exactly when their
// pedigrees are the same animals linked the same way:
// - a part that is the animal's own pedigree up to a number of generations (its ancestors within them,
//   those at the last one without parents) is the animal and that number, kept in a small block of the
//   animal's;
// - any other part (in an inbred herd, most: an ancestor met again by a shorter path keeps its parents)
//   is a node made for it: the animal and the nodes of its father and mother, found in an index.
//
// The coefficient of an offspring is kept too, under its parents, the generations and whether the
// parents of the last generation stay linked: an animal's own walk and its litter's, or a litter's
// full sibs, then share one computation.

#include "pedigree/analysis/WalkRequest.h"
#include "platform/base/Types.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

class CParentLinks;

class CKnownCoefficients
{
public:
    // The parent of a node that has none in the limited pedigree.
    static constexpr int kNoNode = -1;
    // Past this many nodes, or blocks of cut pedigrees, everything kept is forgotten before the next
    // computation: a list scrolled through a very large herd would otherwise keep them for every animal.
    // The index of the nodes then stays within 24 MB, however many one computation adds.
    static constexpr size_t kMaxIndexCells = size_t(1) << 20;
    static constexpr size_t kMaxNodes = kMaxIndexCells / 4 * 3 - kMaxWalkAncestors;
    static constexpr size_t kMaxCutBlocks = size_t(1) << 18;

    // The animal's own pedigree up to `generations` (below kCutPedigreeLimit) generations; with 0, an
    // animal without parents in the limited pedigree (a founder, or cut off by the limit), whose
    // coefficient is 0.
    static constexpr int kCutPedigreeLimit = 16;
    static int CutPedigreeNode(int animal, int generations)
    {
        return -2 - (animal * kCutPedigreeLimit + generations);
    }

    // Whether what is kept belongs to the links at their present revision.
    BOOL IsCurrentFor(const CParentLinks& links) const;
    // Forgets everything and follows the links from now on.
    void Follow(const CParentLinks& links);
    // Before a computation: forgets every node when they have grown past kMaxNodes, so that the nodes
    // of one computation stay valid to its end.
    void Trim();

    // Where a node's coefficient is kept (NaN until computed): valid while the nodes made stay within
    // what was reserved.
    using CPlace = size_t;
    // Room for `nodes` more nodes without moving the places of those made.
    void Reserve(size_t nodes);
    // The node of `animal` with the parents' nodes (at least one of them a node), made when new, and
    // the place of its coefficient.
    int Intern(int animal, int fatherNode, int motherNode, CPlace& place);
    // The place of a cut pedigree's coefficient (a node of CutPedigreeNode, `generations` above 0).
    CPlace PlaceCutPedigree(int animal, int generations);
    double GetCoefficient(CPlace place) const
    {
        return place & kCutPlace ? m_cutCoefficients[place & ~kCutPlace] : m_index[place].m_dCoefficient;
    }
    void KeepCoefficient(CPlace place, double coefficient)
    {
        (place & kCutPlace ? m_cutCoefficients[place & ~kCutPlace] : m_index[place].m_dCoefficient) =
            coefficient;
    }

    struct COffspring
    {
        double m_dCoefficient = 0;
        // The ancestors of the offspring in the limited pedigree.
        int m_nAncestors = 0;
    };
    // The key of an offspring's coefficient: its parents, the generations and whether the parents of the
    // last generation stay linked.
    static std::uint64_t OffspringKey(int mother, int father, int generations, BOOL keepLastParents);
    const COffspring* FindOffspring(int mother, int father, int generations, BOOL keepLastParents) const;
    void KeepOffspring(int mother, int father, int generations, BOOL keepLastParents,
                       const COffspring& offspring);

    // The nodes made for parts of other shapes, and the animals with a block of cut pedigrees.
    size_t GetNodeCount() const { return m_nNodes; }
    size_t GetCutPedigreeAnimals() const { return m_cutBlockCount; }

private:
    static constexpr CPlace kCutPlace = CPlace(1) << (sizeof(CPlace) * 8 - 1);
    // A cell of the index: a node's animal and parents' nodes, its number (kNoNode for an empty cell)
    // and its coefficient, so that finding both reads one cell.
    struct CCell
    {
        int m_nAnimal;
        int m_nFather;
        int m_nMother;
        int m_nNode;
        double m_dCoefficient;
    };
    static const CCell kEmptyCell;

    size_t CellOf(int animal, int fatherNode, int motherNode) const;
    void GrowIndex();

    const CParentLinks* m_pLinks = nullptr;
    std::uint64_t m_nRevision = 0;
    // Open addressing, kept at most three quarters full.
    std::vector<CCell> m_index;
    size_t m_nNodes = 0;
    std::unordered_map<std::uint64_t, COffspring> m_offspring;
    // By record number, the first of the animal's kCutPedigreeLimit places in the coefficients of cut
    // pedigrees (NaN until computed), or kNoNode.
    std::vector<int> m_cutBlocks;
    std::vector<double> m_cutCoefficients;
    size_t m_cutBlockCount = 0;
};
