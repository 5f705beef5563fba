#pragma once
// CAncestorOrder: whether an animal is another's ancestor, answered for link after link without walking
// every ancestor each time (an import or a bulk change sets thousands of parent links, and a walk per
// link grows with the square of the pedigree's depth). Every animal has a level, no parent's level
// above its child's, and the children of every animal are threaded through arrays. A parent below the
// child's level cannot descend from it, and an animal without children has no descendants, so most
// links are answered at once. Otherwise a search up through the parent's ancestors of the same level,
// stopped after a bounded number of steps, and a search down from the child that raises levels where
// the link needs them, answer it and keep the order for the next link (the two-way search of
// incremental cycle detection): at worst about m^1.5 steps for m links, about one step a link where
// parents come before their children or after them. A pedigree that is already circular keeps equal
// levels around its loop, and the answers stay exact.

#include "platform/base/Types.h"

#include <cstdint>
#include <vector>

class CParentLinks;

class CAncestorOrder
{
public:
    // The levels and child lists of the links as they are now: one pass over them.
    void Prepare(const CParentLinks& links);
    // Whether the order is that of the links at their present revision.
    BOOL IsCurrentFor(const CParentLinks& links) const;
    // The links now hold what those the order is current for held (a whole copy): it is theirs now.
    void Follow(const CParentLinks& links);

    // Whether `ancestor` is `animal` itself or one of its ancestors in the links. Levels may rise on
    // the way, as making `animal` a parent of `ancestor` would need them to.
    BOOL IsSelfOrAncestor(const CParentLinks& links, int ancestor, int animal);
    // Animal r's mother and father were `oldMother` and `oldFather`; its entry in the links holds its
    // parents now.
    void ParentsChanged(const CParentLinks& links, int r, int oldMother, int oldFather);

private:
    static constexpr int kNoAnimal = -1;
    // The two kinds of parent link, each with its own child lists.
    static constexpr int kRoles = 2;

    void Reset();
    static int ParentOf(const CParentLinks& links, int r, int role);
    static BOOL IsAnimal(int r);
    void Grow(int count);
    void Thread(int role, int parent, int child);
    void Unthread(int role, int parent, int child);
    BOOL HasChildren(int r) const;
    // The search up from `animal` through parents of its level: TRUE when it meets `ancestor`. It
    // marks what it visits; `complete` tells whether it ended before its bound.
    BOOL SearchUp(const CParentLinks& links, int animal, int ancestor, BOOL& complete);
    // Raises `from` to `level` and every descendant below it to at least that; TRUE when a marked
    // animal was among those reached.
    BOOL RaiseFrom(int from, int level);
    void NewMarks();

    std::vector<int> m_level;
    // The first child of each animal by role, and each child's neighbours in its parent's list.
    std::vector<int> m_firstChild[kRoles];
    std::vector<int> m_nextChild[kRoles];
    std::vector<int> m_previousChild[kRoles];
    size_t m_nLinks = 0;
    // The searches' marks: an animal is marked when its entry holds the current stamp.
    std::vector<std::uint32_t> m_marks;
    std::uint32_t m_nStamp = 0;
    std::vector<int> m_pending;
    const CParentLinks* m_pLinks = nullptr;
    std::uint64_t m_nRevision = 0;
};
