#pragma once
// One gene or polygene of a genes section: its alleles (or a polygene's range symbols), the animal
// field its genotype is written in, its links to another gene and to the sex chromosomes, and a
// polygene's places, default and range bounds. The section owns one per gene, indexed by gene number.

#include "platform/base/Object.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <vector>

class CGeneticsConfigParser;

// Animal record fields that hold genotype texts.
enum GenotypeFieldId : int
{
    kGenotypeField = 67,
    kCoatPatternGenotypeField = 71,
    kCoatColourGenotypeField = 73,
    kEyeColourGenotypeField = 75,
    kDiseaseGenotypeField = 435,
    kBreedGenotypeField = 464,
};

// Sex linkage of a gene.
enum
{
    kAutosomal = 0,
    kSharedSexLinked = 1,   // X in the XY system, Z in ZW
    kUnsharedSexLinked = 2, // Y or W
};

class CGeneDefinition : public CObject
{
public:
    enum
    {
        kMaxPlaces = 10,
        kMother = 0, // index of the crossover probabilities
        kFather = 1,
    };

    CGeneDefinition() { Reset(); }
    CGeneDefinition(const CGeneDefinition& other) : CObject() { CopyFrom(other); }
    CGeneDefinition& operator=(const CGeneDefinition& other)
    {
        CopyFrom(other);
        return *this;
    }

    void Reset();
    void CopyFrom(const CGeneDefinition& other);

    // Reads the gene's declaration (its alleles with their shares, or a polygene's parameters) and
    // defines its symbols in the section; the message is empty on success.
    CString ParseDeclaration(CGeneticsConfigParser& section, const CString& text);
    // The population parameters in one line: each allele's share, or the polygene's default.
    CString Describe(const CGeneticsConfigParser& section) const;

    int GetGenotypeField() const { return m_nGenotypeField; }
    void SetGenotypeField(int field) { m_nGenotypeField = field; }
    UINT GetIndex() const { return m_nIndex; }
    void SetIndex(UINT index) { m_nIndex = index; }
    bool IsPolygene() const { return m_bPolygene; }
    void SetPolygene(bool polygene) { m_bPolygene = polygene; }
    int GetSexLinkage() const { return m_nSexLinkage; }
    void SetSexLinkage(int linkage) { m_nSexLinkage = linkage; }
    UINT GetLinkedGene() const { return m_nLinkedGene; }
    // Crossover probability with the linked gene for the mother (kMother) or the father (kFather).
    double GetCrossover(int parent) const { return m_dCrossover[parent]; }
    void SetLinkage(UINT gene, double mother, double father);
    bool IsLinkedTo() const { return m_bLinkedTo; }
    void MarkLinkedTo() { m_bLinkedTo = true; }
    const std::vector<UINT>& GetAlleles() const { return m_alleles; }
    int GetPlaces() const { return m_nPlaces; }
    double GetStep() const { return m_dStep; }
    double GetDefault() const { return m_dDefault; }
    // The default the population uses: the overriding one when set.
    double GetEffectiveDefault() const { return m_bDefaultOverridden ? m_dOverridingDefault : m_dDefault; }
    void OverrideDefault(double value);
    void ClearDefaultOverride();
    const std::vector<double>& GetBounds() const { return m_bounds; }

    // The range symbols that have both their bounds.
    int GetRangeSymbolCount() const;
    // The position of a range symbol in the polygene's list, -1 when it is not one of them.
    int FindRangeSymbol(UINT symbol) const;
    // The value a range symbol stands for: the midpoint of its bounds.
    double GetRangeMidpoint(int position) const;
    // The range it stands for: its bounds less one step at the top, except for the last symbol, so
    // adjacent symbols share no value.
    void GetRangeBounds(int position, double& low, double& high) const;

private:
    static CString ParseAlleles(const CString& text, std::vector<CString>& names,
                                std::vector<double>& shares);
    CString ParsePolygeneParameters(const CString& text, std::vector<CString>& names);
    CString ParseRanges(const CString& value, std::vector<CString>& names);
    CString DefineSymbols(CGeneticsConfigParser& section, std::vector<CString>& names,
                          std::vector<double>& shares);

    int m_nGenotypeField;
    UINT m_nIndex;
    std::vector<UINT> m_alleles; // symbol numbers; a polygene's range symbols in the order of its ranges
    UINT m_nLinkedGene;
    double m_dCrossover[2]; // fractions of 1
    int m_nSexLinkage;
    bool m_bLinkedTo;
    bool m_bPolygene;
    int m_nPlaces;
    double m_dStep;
    double m_dDefault;
    bool m_bDefaultOverridden;
    double m_dOverridingDefault;
    std::vector<double> m_bounds; // the starting value, then the upper bound of each range symbol
};
