#pragma once
// One gamete pattern of a linkage group: which homologue of the parent each gene of the group comes
// from, and how often a gamete carries that combination.

#include <vector>

struct CLinkagePattern
{
    // The group's gene numbers in group order: positive when the allele comes from the same homologue
    // as the group's first gene, negative when from the other one.
    std::vector<int> m_genes;
    double m_dProbability = 1.0;

    void Assign(const CLinkagePattern& other) { *this = other; }
};
