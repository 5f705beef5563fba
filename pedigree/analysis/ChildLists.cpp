#include "pedigree/analysis/ChildLists.h"

#include "pedigree/analysis/ParentLinks.h"

void CChildLists::Prepare(const CParentLinks& links)
{
    const int count = int(links.GetCount());
    const size_t slots = size_t(count);
    std::vector<int> fathers(slots), mothers(slots);
    for (int r = 0; r < count; ++r) {
        fathers[size_t(r)] = links.GetFather(r);
        mothers[size_t(r)] = links.GetMother(r);
    }
    Fill(m_fathers, count, fathers);
    Fill(m_mothers, count, mothers);
    m_pLinks = &links;
    m_nRevision = links.GetRevision();
}

BOOL CChildLists::IsCurrentFor(const CParentLinks& links) const
{
    return m_pLinks == &links && m_nRevision == links.GetRevision();
}

std::span<const int> CChildLists::Children(const CLists& lists, int r)
{
    if (r < 0 || size_t(r) + 1 >= lists.first.size()) return {};
    const size_t begin = size_t(lists.first[size_t(r)]), end = size_t(lists.first[size_t(r) + 1]);
    return std::span<const int>(lists.children.data() + begin, end - begin);
}

void CChildLists::Fill(CLists& lists, int count, const std::vector<int>& parents)
{
    // Counted, then placed: children in record-number order within each parent's run.
    lists.first.assign(size_t(count) + 1, 0);
    for (const int parent : parents)
        if (parent >= 0 && parent < count) ++lists.first[size_t(parent) + 1];
    for (size_t r = 1; r < lists.first.size(); ++r)
        lists.first[r] += lists.first[r - 1];
    lists.children.resize(size_t(lists.first.back()));
    std::vector<int> next(lists.first.begin(), lists.first.end() - 1);
    for (int r = 0; r < count; ++r) {
        const int parent = parents[size_t(r)];
        if (parent >= 0 && parent < count) lists.children[size_t(next[size_t(parent)]++)] = r;
    }
}
