#include "pedigree/analysis/KnownCoefficients.h"

#include "pedigree/analysis/ParentLinks.h"

#include <cmath>
#include <limits>

namespace {

constexpr size_t kFirstIndexCells = 1024;

} // namespace

BOOL CKnownCoefficients::IsCurrentFor(const CParentLinks& links) const
{
    return m_pLinks == &links && m_nRevision == links.GetRevision();
}

void CKnownCoefficients::Follow(const CParentLinks& links)
{
    m_pLinks = &links;
    m_nRevision = links.GetRevision();
    m_nodes.clear();
    m_nodes.shrink_to_fit();
    m_index.clear();
    m_index.shrink_to_fit();
    m_offspring.clear();
    m_cutBlocks.assign(links.GetCount(), kNoNode);
    m_cutBlocks.shrink_to_fit();
    m_cutCoefficients.clear();
    m_cutCoefficients.shrink_to_fit();
    m_cutBlockCount = 0;
}

void CKnownCoefficients::Trim()
{
    if (m_nodes.size() < kMaxNodes && m_cutBlockCount < kMaxCutBlocks) return;
    m_nodes.clear();
    m_index.assign(m_index.size(), kNoNode);
    m_offspring.clear();
    std::fill(m_cutBlocks.begin(), m_cutBlocks.end(), kNoNode);
    m_cutCoefficients.clear();
    m_cutBlockCount = 0;
}

size_t CKnownCoefficients::CellOf(int animal, int fatherNode, int motherNode) const
{
    std::uint64_t h = std::uint64_t(std::uint32_t(animal)) * 0x9E3779B97F4A7C15ull;
    h ^= std::uint64_t(std::uint32_t(fatherNode)) * 0xC2B2AE3D27D4EB4Full;
    h ^= std::uint64_t(std::uint32_t(motherNode)) * 0x165667B19E3779F9ull;
    h ^= h >> 29;
    const size_t mask = m_index.size() - 1;
    for (size_t cell = size_t(h) & mask;; cell = (cell + 1) & mask) {
        const int node = m_index[cell];
        if (node == kNoNode) return cell;
        const CNode& entry = m_nodes[size_t(node)];
        if (entry.m_nAnimal == animal && entry.m_nFather == fatherNode && entry.m_nMother == motherNode)
            return cell;
    }
}

void CKnownCoefficients::GrowIndex()
{
    std::vector<int> cells(m_index.empty() ? kFirstIndexCells : m_index.size() * 2, kNoNode);
    m_index.swap(cells);
    for (size_t node = 0; node < m_nodes.size(); ++node) {
        const CNode& entry = m_nodes[node];
        m_index[CellOf(entry.m_nAnimal, entry.m_nFather, entry.m_nMother)] = int(node);
    }
}

int CKnownCoefficients::Intern(int animal, int fatherNode, int motherNode)
{
    if (2 * (m_nodes.size() + 1) > m_index.size()) GrowIndex();
    const size_t cell = CellOf(animal, fatherNode, motherNode);
    if (m_index[cell] != kNoNode) return m_index[cell];
    m_index[cell] = int(m_nodes.size());
    m_nodes.push_back({animal, fatherNode, motherNode, FALSE, 0});
    return m_index[cell];
}

BOOL CKnownCoefficients::FindCoefficient(int node, double& coefficient) const
{
    if (node < 0) {
        const int code = -2 - node;
        const int animal = code / kCutPedigreeLimit;
        if (size_t(animal) >= m_cutBlocks.size() || m_cutBlocks[size_t(animal)] == kNoNode) return FALSE;
        const double kept = m_cutCoefficients[size_t(m_cutBlocks[size_t(animal)] + code % kCutPedigreeLimit)];
        if (std::isnan(kept)) return FALSE;
        coefficient = kept;
        return TRUE;
    }
    const CNode& entry = m_nodes[size_t(node)];
    if (!entry.m_bComputed) return FALSE;
    coefficient = entry.m_dCoefficient;
    return TRUE;
}

void CKnownCoefficients::KeepCoefficient(int node, double coefficient)
{
    if (node < 0) {
        const int code = -2 - node;
        const size_t animal = size_t(code / kCutPedigreeLimit);
        if (animal >= m_cutBlocks.size()) m_cutBlocks.resize(animal + 1, kNoNode);
        if (m_cutBlocks[animal] == kNoNode) {
            m_cutBlocks[animal] = int(m_cutCoefficients.size());
            m_cutCoefficients.resize(m_cutCoefficients.size() + kCutPedigreeLimit,
                                     std::numeric_limits<double>::quiet_NaN());
            ++m_cutBlockCount;
        }
        m_cutCoefficients[size_t(m_cutBlocks[animal] + code % kCutPedigreeLimit)] = coefficient;
        return;
    }
    CNode& entry = m_nodes[size_t(node)];
    entry.m_bComputed = TRUE;
    entry.m_dCoefficient = coefficient;
}

std::uint64_t CKnownCoefficients::OffspringKey(int mother, int father, int generations, BOOL keepLastParents)
{
    // Record numbers and "none" fit in 21 bits, the generations in 7.
    return std::uint64_t(std::uint32_t(mother)) << 29 | std::uint64_t(std::uint32_t(father)) << 8 |
           std::uint64_t(generations) << 1 | (keepLastParents ? 1u : 0u);
}

const CKnownCoefficients::COffspring*
CKnownCoefficients::FindOffspring(int mother, int father, int generations, BOOL keepLastParents) const
{
    const auto found = m_offspring.find(OffspringKey(mother, father, generations, keepLastParents));
    return found == m_offspring.end() ? nullptr : &found->second;
}

void CKnownCoefficients::KeepOffspring(int mother, int father, int generations, BOOL keepLastParents,
                                       const COffspring& offspring)
{
    m_offspring[OffspringKey(mother, father, generations, keepLastParents)] = offspring;
}
