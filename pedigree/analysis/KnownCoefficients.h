#pragma once
// CKnownCoefficients: the inbreeding coefficients of limited pedigrees already computed, kept until the
// parent links change, so that a report or a list asking the coefficient of animal after animal traces
// each ancestor's pedigree once and not once for every row that reaches it.
//
// Within the generations asked, an ancestor's coefficient depends on the part of the subject's limited
// pedigree above it: which animals it holds and where the limit cut their parents off. That part is
// kept as a node: the animal and the nodes of its father and mother, one node for each distinct part,
// so that two nodes are one exactly when their pedigrees are the same animals linked the same way. The
// method of Meuwissen and Luo gives the coefficient of such a pedigree by one fixed sequence of
// additions, so a node's coefficient, computed in any subject's pedigree, is the one every other
// subject's computation would give it, bit for bit.
//
// The coefficient of an offspring is kept too, under its parents, the generations and whether the
// parents of the last generation stay linked: an animal's own walk and its litter's, or a litter's
// full sibs, then share one computation.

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
    // Past this many nodes everything kept is forgotten before the next computation: a list scrolled
    // through a large herd would otherwise keep a node for every ancestor at every generation limit.
    static constexpr size_t kMaxNodes = size_t(1) << 21;

    // A node of an animal without parents in the limited pedigree (a founder, or cut off by the limit):
    // no entry needed, its coefficient is 0.
    static int FounderNode(int animal) { return -2 - animal; }
    static BOOL IsFounderNode(int node) { return node <= -2; }

    // Whether what is kept belongs to the links at their present revision.
    BOOL IsCurrentFor(const CParentLinks& links) const;
    // Forgets everything and follows the links from now on.
    void Follow(const CParentLinks& links);
    // Before a computation: forgets every node when they have grown past kMaxNodes, so that the nodes
    // of one computation stay valid to its end.
    void Trim();

    // The node of `animal` with the parents' nodes (at least one of them a node), made when new.
    int Intern(int animal, int fatherNode, int motherNode);
    // The coefficient of the node, when computed.
    BOOL FindCoefficient(int node, double& coefficient) const;
    void KeepCoefficient(int node, double coefficient);

    struct COffspring
    {
        double m_dCoefficient = 0;
        // The ancestors of the offspring in the limited pedigree.
        int m_nAncestors = 0;
    };
    const COffspring* FindOffspring(int mother, int father, int generations, BOOL keepLastParents) const;
    void KeepOffspring(int mother, int father, int generations, BOOL keepLastParents,
                       const COffspring& offspring);

    size_t GetNodeCount() const { return m_nodes.size(); }

private:
    struct CNode
    {
        int m_nAnimal;
        int m_nFather;
        int m_nMother;
        BOOL m_bComputed;
        double m_dCoefficient;
    };

    size_t CellOf(int animal, int fatherNode, int motherNode) const;
    void GrowIndex();
    static std::uint64_t OffspringKey(int mother, int father, int generations, BOOL keepLastParents);

    const CParentLinks* m_pLinks = nullptr;
    std::uint64_t m_nRevision = 0;
    std::vector<CNode> m_nodes;
    // Open addressing over the nodes' numbers (kNoNode for an empty cell), kept at most half full.
    std::vector<int> m_index;
    std::unordered_map<std::uint64_t, COffspring> m_offspring;
};
