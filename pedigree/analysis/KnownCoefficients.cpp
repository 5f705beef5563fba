#include "pedigree/analysis/KnownCoefficients.h"

#include "pedigree/analysis/ParentLinks.h"

#include <limits>

namespace {

constexpr size_t kFirstIndexCells = 1024;

} // namespace

const CKnownCoefficients::CCell CKnownCoefficients::kEmptyCell{0, 0, 0, kNoNode, 0};

BOOL CKnownCoefficients::IsCurrentFor(const CParentLinks& links) const
{
    return m_pLinks == &links && m_nRevision == links.GetRevision();
}

void CKnownCoefficients::Follow(const CParentLinks& links)
{
    m_pLinks = &links;
    m_nRevision = links.GetRevision();
    m_index.clear();
    m_index.shrink_to_fit();
    m_nNodes = 0;
    m_offspring.clear();
    m_cutBlocks.assign(links.GetCount(), kNoNode);
    m_cutBlocks.shrink_to_fit();
    m_cutCoefficients.clear();
    m_cutCoefficients.shrink_to_fit();
    m_cutBlockCount = 0;
}

void CKnownCoefficients::Trim()
{
    if (m_nNodes < kMaxNodes && m_cutBlockCount < kMaxCutBlocks) return;
    std::fill(m_index.begin(), m_index.end(), kEmptyCell);
    m_nNodes = 0;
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
        const CCell& entry = m_index[cell];
        if (entry.m_nNode == kNoNode ||
            (entry.m_nAnimal == animal && entry.m_nFather == fatherNode && entry.m_nMother == motherNode))
            return cell;
    }
}

void CKnownCoefficients::GrowIndex()
{
    std::vector<CCell> cells(m_index.empty() ? kFirstIndexCells : m_index.size() * 2, kEmptyCell);
    m_index.swap(cells);
    for (const CCell& entry : cells)
        if (entry.m_nNode != kNoNode)
            m_index[CellOf(entry.m_nAnimal, entry.m_nFather, entry.m_nMother)] = entry;
}

void CKnownCoefficients::Reserve(size_t nodes)
{
    while (4 * (m_nNodes + nodes) > 3 * m_index.size())
        GrowIndex();
}

int CKnownCoefficients::Intern(int animal, int fatherNode, int motherNode, CPlace& place)
{
    Reserve(1);
    place = CellOf(animal, fatherNode, motherNode);
    CCell& entry = m_index[place];
    if (entry.m_nNode == kNoNode)
        entry = {animal, fatherNode, motherNode, int(m_nNodes++), std::numeric_limits<double>::quiet_NaN()};
    return entry.m_nNode;
}

CKnownCoefficients::CPlace CKnownCoefficients::PlaceCutPedigree(int animal, int generations)
{
    if (size_t(animal) >= m_cutBlocks.size()) m_cutBlocks.resize(size_t(animal) + 1, kNoNode);
    if (m_cutBlocks[size_t(animal)] == kNoNode) {
        m_cutBlocks[size_t(animal)] = int(m_cutCoefficients.size());
        m_cutCoefficients.resize(m_cutCoefficients.size() + kCutPedigreeLimit,
                                 std::numeric_limits<double>::quiet_NaN());
        ++m_cutBlockCount;
    }
    return (size_t(m_cutBlocks[size_t(animal)]) + size_t(generations)) | kCutPlace;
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
