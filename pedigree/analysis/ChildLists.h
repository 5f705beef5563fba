#pragma once
// CChildLists: the children of every animal of the parent links, those that name it as father and those
// that name it as mother, listed once from the two parent arrays and kept until the links change, so
// that a walk down the generations reads no record to find who descends from whom. Each list is in
// record-number order.

#include "platform/base/Types.h"

#include <cstdint>
#include <span>
#include <vector>

class CParentLinks;

class CChildLists
{
public:
    // Lists the children of the links as they are now.
    void Prepare(const CParentLinks& links);
    // Whether the lists are those of the links at their present revision.
    BOOL IsCurrentFor(const CParentLinks& links) const;

    // The animals the lists cover (every child is below it).
    int GetAnimalCount() const { return m_fathers.first.empty() ? 0 : int(m_fathers.first.size()) - 1; }
    // The animals whose father (mother) link names r; none for r beyond the links.
    std::span<const int> FathersChildren(int r) const { return Children(m_fathers, r); }
    std::span<const int> MothersChildren(int r) const { return Children(m_mothers, r); }

private:
    // Every animal's children as one run of `children`, from first[r] to first[r + 1].
    struct CLists
    {
        std::vector<int> first;
        std::vector<int> children;
    };
    static std::span<const int> Children(const CLists& lists, int r);
    static void Fill(CLists& lists, int count, const std::vector<int>& parents);

    CLists m_fathers;
    CLists m_mothers;
    const CParentLinks* m_pLinks = nullptr;
    std::uint64_t m_nRevision = 0;
};
