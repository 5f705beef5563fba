// The linkage groups of a section and the gamete patterns each parent passes on with their
// probabilities, built from the genes' links and sex linkage.

#include "records/genetics/engine/GeneticsConfigParser.h"
#include "records/genetics/engine/GeneticsMessages.h"

#include <algorithm>

namespace {

// A group of m genes has 2^(m-1) gamete patterns per parent, which mating prediction enumerates: a
// longer chain from a configuration would take memory and time without bound.
constexpr size_t kMaxLinkageGroupGenes = 16;

} // namespace

UINT CGeneticsConfigParser::FindChainStart(const std::vector<bool>& marks, int sexLinkage) const
{
    const UINT count = UINT(m_genes.size());
    for (UINT gene = 1; gene < count; ++gene) {
        const CGeneDefinition& definition = *m_genes[gene];
        if (marks[gene] || definition.IsPolygene() || definition.GetSexLinkage() != sexLinkage) continue;
        bool isTarget = false;
        for (UINT other = 1; other < count && !isTarget; ++other)
            isTarget = other != gene && !marks[other] && !m_genes[other]->IsPolygene() &&
                       m_genes[other]->GetLinkedGene() == gene;
        if (!isTarget) return gene;
    }
    return 0;
}

bool CGeneticsConfigParser::AppendChain(UINT start, std::vector<int>& genes, std::vector<double>& mother,
                                        std::vector<double>& father, std::vector<bool>& marks) const
{
    // Chains of one sex chromosome are joined without crossover between them.
    if (!genes.empty()) {
        mother.push_back(0.0);
        father.push_back(0.0);
    }
    const int sexLinkage = m_genes[start]->GetSexLinkage();
    for (UINT gene = start;;) {
        // A link read from the configuration may name any gene: one beyond the table, a polygene or a
        // gene of another chromosome fails the chain as a gene already placed does.
        if (gene >= m_genes.size() || marks[gene] || m_genes[gene]->IsPolygene() ||
            m_genes[gene]->GetSexLinkage() != sexLinkage)
            return false;
        genes.push_back(int(gene));
        marks[gene] = true;
        const CGeneDefinition& definition = *m_genes[gene];
        if (definition.GetLinkedGene() == 0) return true;
        mother.push_back(definition.GetCrossover(CGeneDefinition::kMother));
        father.push_back(definition.GetCrossover(CGeneDefinition::kFather));
        gene = definition.GetLinkedGene();
    }
}

bool CGeneticsConfigParser::CollectSexLinkedChains(int sexLinkage, std::vector<int>& genes,
                                                   std::vector<double>& mother,
                                                   std::vector<double>& father) const
{
    std::vector<bool> marks(m_genes.size(), false);
    while (UINT start = FindChainStart(marks, sexLinkage))
        if (!AppendChain(start, genes, mother, father, marks)) return false;
    // Genes whose links form a cycle are found by no chain start, yet every discrete gene must be in a
    // group for the prediction.
    for (size_t gene = 1; gene < m_genes.size(); ++gene)
        if (!marks[gene] && !m_genes[gene]->IsPolygene() && m_genes[gene]->GetSexLinkage() == sexLinkage)
            return false;
    return true;
}

void CGeneticsConfigParser::AddLinkageGroup(const std::vector<int>& genes, const std::vector<double>& mother,
                                            const std::vector<double>& father)
{
    const std::vector<double>* probabilities[2] = {&mother, &father};
    for (int parent = 0; parent < 2; ++parent) {
        std::vector<CLinkagePattern>& patterns = m_linkagePatterns[parent].emplace_back();
        patterns.push_back(CLinkagePattern{genes, 1.0});
        // Each position doubles the patterns: without and with a crossover there.
        for (size_t position = 0; position + 1 < genes.size(); ++position) {
            const double crossover = std::clamp((*probabilities[parent])[position], 0.0, 1.0);
            const size_t present = patterns.size();
            for (size_t i = 0; i < present; ++i) {
                CLinkagePattern copy = patterns[i];
                patterns[i].m_dProbability *= 1.0 - crossover;
                copy.m_dProbability *= crossover;
                for (size_t k = position + 1; k < copy.m_genes.size(); ++k)
                    copy.m_genes[k] = -copy.m_genes[k];
                patterns.push_back(std::move(copy));
            }
        }
    }
}

CString CGeneticsConfigParser::BuildLinkageGroups()
{
    CString message = CollectLinkageGroups();
    if (!message.IsEmpty()) {
        for (auto& table : m_linkagePatterns)
            table.clear();
    }
    m_nLinkageGroupCount = int(m_linkagePatterns[0].size());
    return message;
}

CString CGeneticsConfigParser::CollectLinkageGroups()
{
    for (auto& table : m_linkagePatterns)
        table.clear();

    const int sexLinkages[2] = {kSharedSexLinked, kUnsharedSexLinked};
    const char* failures[2] = {kMsgSharedLinkage, kMsgUnsharedLinkage};
    for (int i = 0; i < 2; ++i) {
        std::vector<int> genes;
        std::vector<double> mother, father;
        if (!CollectSexLinkedChains(sexLinkages[i], genes, mother, father)) return failures[i];
        if (genes.size() > kMaxLinkageGroupGenes)
            return FormatGeneticsMessage(kMsgLinkageGroupTooLarge, int(kMaxLinkageGroupGenes));
        AddLinkageGroup(genes, mother, father);
    }

    std::vector<bool> marks(m_genes.size(), false);
    size_t marked = 0;
    for (size_t gene = 1; gene < m_genes.size(); ++gene) {
        if (m_genes[gene]->IsPolygene() || m_genes[gene]->GetSexLinkage() != kAutosomal) {
            marks[gene] = true;
            ++marked;
        }
    }
    while (marked < m_genes.size() - 1) {
        const UINT start = FindChainStart(marks, kAutosomal);
        std::vector<int> genes;
        std::vector<double> mother, father;
        if (start == 0 || !AppendChain(start, genes, mother, father, marks)) return kMsgGeneLinkage;
        marked += genes.size();
        if (genes.size() > kMaxLinkageGroupGenes)
            return FormatGeneticsMessage(kMsgLinkageGroupTooLarge, int(kMaxLinkageGroupGenes));
        AddLinkageGroup(genes, mother, father);
    }
    return CString();
}

const std::vector<CLinkagePattern>& CGeneticsConfigParser::GetLinkagePatterns(int parent, int group) const
{
    return m_linkagePatterns[parent][size_t(group)];
}

const std::vector<int>& CGeneticsConfigParser::GetLinkageGroupGenes(int group) const
{
    return m_linkagePatterns[0][size_t(group)].front().m_genes;
}
