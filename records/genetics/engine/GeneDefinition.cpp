/*
 * Holds the settings of one gene or polygene and works out the value ranges of a polygene's
 * symbols. The range methods rest on one pairing: symbol i of m_alleles runs from m_bounds[i] to
 * m_bounds[i + 1]. A position from FindRangeSymbol can be passed on to GetRangeMidpoint or
 * GetRangeBounds, which index the bounds without a check of their own.
 */
#include "records/genetics/engine/GeneDefinition.h"

#include "records/genetics/engine/GeneticsConfigParser.h"
#include "text/NumberText.h"

#include <algorithm>

void CGeneDefinition::Reset()
{
    m_nGenotypeField = kGenotypeField;
    m_nIndex = 0;
    m_alleles.clear();
    m_nLinkedGene = 0;
    m_dCrossover[kMother] = m_dCrossover[kFather] = 0.0;
    m_nSexLinkage = kAutosomal;
    m_bLinkedTo = false;
    m_bPolygene = false;
    m_nPlaces = 0;
    m_dStep = 1.0;
    m_dDefault = 0.0;
    m_bDefaultOverridden = false;
    m_dOverridingDefault = 0.0;
    m_bounds.clear();
}

// The copy constructor and the assignment both rely on this member-by-member copy, so a member
// added to the class must be added here and in Reset.
void CGeneDefinition::CopyFrom(const CGeneDefinition& other)
{
    if (&other == this) return;
    m_nGenotypeField = other.m_nGenotypeField;
    m_nIndex = other.m_nIndex;
    m_alleles = other.m_alleles;
    m_nLinkedGene = other.m_nLinkedGene;
    m_dCrossover[kMother] = other.m_dCrossover[kMother];
    m_dCrossover[kFather] = other.m_dCrossover[kFather];
    m_nSexLinkage = other.m_nSexLinkage;
    m_bLinkedTo = other.m_bLinkedTo;
    m_bPolygene = other.m_bPolygene;
    m_nPlaces = other.m_nPlaces;
    m_dStep = other.m_dStep;
    m_dDefault = other.m_dDefault;
    m_bDefaultOverridden = other.m_bDefaultOverridden;
    m_dOverridingDefault = other.m_dOverridingDefault;
    m_bounds = other.m_bounds;
}

void CGeneDefinition::SetLinkage(UINT gene, double mother, double father)
{
    m_nLinkedGene = gene;
    m_dCrossover[kMother] = mother;
    m_dCrossover[kFather] = father;
}

void CGeneDefinition::OverrideDefault(double value)
{
    m_bDefaultOverridden = true;
    m_dOverridingDefault = value;
}

void CGeneDefinition::ClearDefaultOverride()
{
    m_bDefaultOverridden = false;
    m_dOverridingDefault = 0.0;
}

int CGeneDefinition::GetRangeSymbolCount() const
{
    // The empty test comes first because size() - 1 is unsigned and would wrap round to a huge
    // number. Three symbols with three bounds give min(3, 2) = 2.
    return m_bounds.empty() ? 0 : int(std::min(m_alleles.size(), m_bounds.size() - 1));
}

int CGeneDefinition::FindRangeSymbol(UINT symbol) const
{
    const int count = GetRangeSymbolCount();
    for (int i = 0; i < count; ++i)
        if (m_alleles[size_t(i)] == symbol) return i;
    return -1;
}

double CGeneDefinition::GetRangeMidpoint(int position) const
{
    return (m_bounds[size_t(position)] + m_bounds[size_t(position) + 1]) / 2;
}

void CGeneDefinition::GetRangeBounds(int position, double& low, double& high) const
{
    low = m_bounds[size_t(position)];
    high = m_bounds[size_t(position) + 1];
    // With bounds 0, 10, 20 and a step of 1, position 0 gives 0 to 9 and position 1 keeps its full
    // 10 to 20.
    if (size_t(position) + 2 < m_bounds.size()) high -= m_dStep;
}

CString CGeneDefinition::Describe(const CGeneticsConfigParser& section) const
{
    if (m_bPolygene) return FormatFixedPoint(GetEffectiveDefault(), 0);
    CString text;
    for (size_t i = 0; i < m_alleles.size(); ++i) {
        if (i > 0) text += ' ';
        CString percent = FormatFixedPoint(section.GetAlleleShare(m_alleles[i]) * 100, -2) + "%";
        // Padding to seven characters, percent sign included, keeps the entries in columns.
        while (percent.GetLength() < 7)
            percent += ' ';
        text += section.GetSymbolText(m_alleles[i]) + "=" + percent;
    }
    return text;
}
