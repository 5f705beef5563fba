#include "records/genetics/engine/MatingPrediction.h"

#include "records/genetics/engine/GeneticsConfigParser.h"
#include "records/genetics/engine/GenotypeCondition.h"
#include "records/genetics/engine/MatingOutcomeTable.h"
#include "records/genetics/engine/UserGenetics.h"
#include "text/TermTable.h"

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

// Outcomes this unlikely are dropped before the rest are normalised.
constexpr double kNegligibleProbability = 5e-8;

// Allele codes of every gene, two per gene (index 2 x (gene - 1) + slot), after the sex in front.
using CAlleleKey = std::vector<UINT>;

size_t HashCodes(const UINT* codes, size_t count)
{
    size_t hash = 14695981039346656037ull;
    for (size_t i = 0; i < count; ++i)
        hash = (hash ^ codes[i]) * 1099511628211ull;
    // The products carry each code's bits only upwards; the table indexes by the low bits, so the high
    // ones are mixed down.
    hash = (hash ^ hash >> 30) * 0xbf58476d1ce4e5b9ull;
    hash = (hash ^ hash >> 27) * 0x94d049bb133111ebull;
    return hash ^ hash >> 31;
}

struct CAlleleKeyHash
{
    size_t operator()(const CAlleleKey& key) const { return HashCodes(key.data(), key.size()); }
};

// Keys of one width in the order they were first met, with their summed probabilities. The keys lie in
// one block and an open-addressed table of their indices finds them, so adding a key allocates nothing
// once the block has grown: the enumeration adds hundreds of thousands of them.
class CProbabilityMap
{
public:
    explicit CProbabilityMap(size_t width) : m_nWidth(width), m_slots(64, 0) {}

    void Add(const CAlleleKey& key, double probability)
    {
        if (2 * (GetSize() + 1) > m_slots.size()) Rehash(2 * m_slots.size());
        size_t slot = HashCodes(key.data(), m_nWidth) & (m_slots.size() - 1);
        while (m_slots[slot] != 0) {
            const size_t index = m_slots[slot] - 1;
            if (std::equal(key.begin(), key.end(), Key(index))) {
                m_probabilities[index] += probability;
                return;
            }
            slot = (slot + 1) & (m_slots.size() - 1);
        }
        m_slots[slot] = GetSize() + 1;
        m_keys.insert(m_keys.end(), key.begin(), key.end());
        m_probabilities.push_back(probability);
    }
    // Makes room for the number of keys at once rather than growing step by step.
    void Reserve(size_t keys)
    {
        m_keys.reserve(keys * m_nWidth);
        m_probabilities.reserve(keys);
        size_t slots = m_slots.size();
        while (slots < 2 * keys)
            slots *= 2;
        if (slots > m_slots.size()) Rehash(slots);
    }
    // Forgets the keys, keeping the memory.
    void Clear()
    {
        std::fill(m_slots.begin(), m_slots.end(), 0);
        m_keys.clear();
        m_probabilities.clear();
    }
    void Swap(CProbabilityMap& other)
    {
        std::swap(m_nWidth, other.m_nWidth);
        m_slots.swap(other.m_slots);
        m_keys.swap(other.m_keys);
        m_probabilities.swap(other.m_probabilities);
    }
    size_t GetSize() const { return m_probabilities.size(); }
    size_t GetKeyWidth() const { return m_nWidth; }
    const UINT* Key(size_t index) const { return m_keys.data() + index * m_nWidth; }
    double Probability(size_t index) const { return m_probabilities[index]; }

private:
    void Rehash(size_t slots)
    {
        m_slots.assign(slots, 0);
        for (size_t index = 0; index < GetSize(); ++index) {
            size_t slot = HashCodes(Key(index), m_nWidth) & (slots - 1);
            while (m_slots[slot] != 0)
                slot = (slot + 1) & (slots - 1);
            m_slots[slot] = index + 1;
        }
    }

    size_t m_nWidth;
    std::vector<size_t> m_slots; // index + 1 of the key held, 0 when free; a power of 2 long
    std::vector<UINT> m_keys;
    std::vector<double> m_probabilities;
};

// One gamete a parent can pass in one step: the group it comes from, the alleles of the group's genes
// in group order, and its probability.
struct CParentGamete
{
    int m_nGroup;
    std::vector<UINT> m_alleles;
    double m_dProbability;
};

// Pairs are written in allele order, except where the phase matters to the offspring's own offspring
// (linked genes) or the two slots hold different chromosomes (the heterogametic sex's sex chromosomes).
// Ordering them as they are passed lets Ee and eE merge at once, and the rules match a pair in either
// order, so nothing later sees the difference.
bool IsPairOrdered(const CGeneticsConfigParser& section, UINT gene, int sex)
{
    const CGeneDefinition* definition = section.GetGene(gene);
    if (!definition || definition->IsPolygene() || definition->GetLinkedGene() != 0 ||
        definition->IsLinkedTo())
        return false;
    const int linkage = definition->GetSexLinkage();
    if (linkage == kUnsharedSexLinked) return false;
    return linkage != kSharedSexLinked || sex != section.GetHeterogameticSex();
}

class CPrediction
{
public:
    CPrediction(const CGeneticsConfigParser& section, const CGenotype& mother, const CGenotype& father)
        : m_section(section), m_nGenes(section.GetGeneCount())
    {
        ReadParent(0, mother);
        ReadParent(1, father);
    }

    // The distinct offspring as sex and allele codes with their probabilities; false when there would
    // be too many.
    bool Enumerate(CProbabilityMap& offspring) const
    {
        if (!CombineSexChromosomes(offspring)) return false;
        // Two maps take turns, so each step reuses the memory of the one before last.
        CProbabilityMap next(GetKeyWidth());
        for (int group = 2; group < m_section.GetLinkageGroupCount(); ++group) {
            next.Clear();
            if (!CombineGroup(group, offspring, next)) return false;
            offspring.Swap(next);
        }
        return true;
    }

    size_t GetKeyWidth() const { return 1 + 2 * size_t(m_nGenes); }

private:
    static size_t Index(UINT gene, int slot) { return 1 + 2 * size_t(gene - 1) + size_t(slot); }

    // Slot 0 of each gene the parent's maternal allele, slot 1 its paternal one; "?" where the parent's
    // sex has an allele the genotype does not give, "!" where it has none.
    void ReadParent(int role, const CGenotype& genotype)
    {
        CAlleleKey& alleles = m_parents[role];
        alleles.assign(1 + 2 * size_t(m_nGenes), kAbsentAllele);
        for (UINT gene = 1; gene <= UINT(m_nGenes); ++gene)
            for (int slot = 0; slot < 2; ++slot)
                alleles[Index(gene, slot)] =
                    m_section.CanPassAllele(gene, role, slot) ? kUnknownAllele : kAbsentAllele;
        for (int i = 0; i < genotype.GetCount(); ++i) {
            const CGeneEntry& entry = genotype[i];
            if (entry.IsPolygene() || entry.m_nGene == 0 || entry.m_nGene > UINT(m_nGenes)) continue;
            alleles[Index(entry.m_nGene, 0)] = entry.m_nMaternal;
            alleles[Index(entry.m_nGene, 1)] = entry.m_nPaternal;
        }
    }

    // The offspring of the sex before any allele is passed: "?" where it has an allele, "!" elsewhere.
    CAlleleKey EmptyOffspring(int sex) const
    {
        CAlleleKey key(1 + 2 * size_t(m_nGenes), kAbsentAllele);
        key[0] = UINT(sex);
        for (UINT gene = 1; gene <= UINT(m_nGenes); ++gene)
            for (int slot = 0; slot < 2; ++slot)
                if (m_section.CanPassAllele(gene, sex, slot)) key[Index(gene, slot)] = kUnknownAllele;
        return key;
    }

    // The gametes of the group the parent passes starting on the homologue; without crossing over
    // (the heterogametic parent's sex chromosomes) every gene comes from that homologue.
    void AddGametes(int role, int group, int start, bool crossover, double share,
                    std::vector<CParentGamete>& gametes) const
    {
        if (group >= m_section.GetLinkageGroupCount()) {
            // A section whose linkage groups were never built passes no alleles.
            gametes.push_back({group, {}, share});
            return;
        }
        for (const CLinkagePattern& pattern : m_section.GetLinkagePatterns(role, group)) {
            CParentGamete gamete{group, {}, share * pattern.m_dProbability};
            for (int signedGene : pattern.m_genes) {
                const int slot = crossover && signedGene < 0 ? 1 - start : start;
                gamete.m_alleles.push_back(
                    m_parents[role][Index(UINT(signedGene < 0 ? -signedGene : signedGene), slot)]);
            }
            AddDistinct(gametes, std::move(gamete));
        }
    }

    static void AddDistinct(std::vector<CParentGamete>& gametes, CParentGamete gamete)
    {
        for (CParentGamete& existing : gametes)
            if (existing.m_nGroup == gamete.m_nGroup && existing.m_alleles == gamete.m_alleles) {
                existing.m_dProbability += gamete.m_dProbability;
                return;
            }
        gametes.push_back(std::move(gamete));
    }

    // Writes the gamete's alleles into the parent's slot of the offspring.
    void Pass(const CParentGamete& gamete, int role, CAlleleKey& key) const
    {
        if (gamete.m_nGroup >= m_section.GetLinkageGroupCount()) return;
        const std::vector<CLinkagePattern>& patterns = m_section.GetLinkagePatterns(role, gamete.m_nGroup);
        if (patterns.empty()) return;
        const std::vector<int>& genes = patterns.front().m_genes;
        for (size_t i = 0; i < genes.size(); ++i)
            key[Index(UINT(genes[i] < 0 ? -genes[i] : genes[i]), role)] = gamete.m_alleles[i];
    }

    // Puts the pairs of the group's genes in allele order where the offspring's sex permits.
    void OrderPairs(int group, CAlleleKey& key) const
    {
        if (group >= m_section.GetLinkageGroupCount()) return;
        const std::vector<CLinkagePattern>& patterns = m_section.GetLinkagePatterns(0, group);
        if (patterns.empty()) return;
        for (int signedGene : patterns.front().m_genes) {
            const UINT gene = UINT(signedGene < 0 ? -signedGene : signedGene);
            UINT& maternal = key[Index(gene, 0)];
            UINT& paternal = key[Index(gene, 1)];
            if (maternal > paternal && IsPairOrdered(m_section, gene, int(key[0])))
                std::swap(maternal, paternal);
        }
    }

    // Step one: the sex chromosomes, which also decide the offspring's sex.
    bool CombineSexChromosomes(CProbabilityMap& offspring) const
    {
        const bool xy = m_section.GetSexSystem() == CGeneticsConfigParser::kSexSystemXY;
        std::vector<CParentGamete> mother, father;
        for (int start = 0; start < 2; ++start) {
            // The heterogametic parent passes the chromosome of its starting homologue whole: its X or
            // Y (Z or W) never cross over.
            AddGametes(0, xy ? 0 : (start == 0 ? 1 : 0), start, xy, 0.5, mother);
            AddGametes(1, xy ? start : 0, start, !xy, 0.5, father);
        }
        for (const CParentGamete& fromMother : mother)
            for (const CParentGamete& fromFather : father) {
                const int sex = xy ? (fromFather.m_nGroup == 0 ? kSexFemale : kSexMale)
                                   : (fromMother.m_nGroup == 0 ? kSexMale : kSexFemale);
                CAlleleKey key = EmptyOffspring(sex);
                Pass(fromMother, 0, key);
                Pass(fromFather, 1, key);
                OrderPairs(0, key);
                OrderPairs(1, key);
                offspring.Add(key, fromMother.m_dProbability * fromFather.m_dProbability);
            }
        return offspring.GetSize() <= kMaxPredictedOffspring;
    }

    bool CombineGroup(int group, const CProbabilityMap& current, CProbabilityMap& next) const
    {
        std::vector<CParentGamete> mother, father;
        for (int start = 0; start < 2; ++start) {
            AddGametes(0, group, start, true, 0.5, mother);
            AddGametes(1, group, start, true, 0.5, father);
        }
        next.Reserve(std::min(current.GetSize() * mother.size() * father.size(), kMaxPredictedOffspring + 1));
        CAlleleKey key;
        for (size_t index = 0; index < current.GetSize(); ++index)
            for (const CParentGamete& fromMother : mother)
                for (const CParentGamete& fromFather : father) {
                    const double probability = current.Probability(index);
                    key.assign(current.Key(index), current.Key(index) + current.GetKeyWidth());
                    Pass(fromMother, 0, key);
                    Pass(fromFather, 1, key);
                    OrderPairs(group, key);
                    next.Add(key, probability * fromMother.m_dProbability * fromFather.m_dProbability);
                    if (next.GetSize() > kMaxPredictedOffspring) return false;
                }
        return true;
    }

    const CGeneticsConfigParser& m_section;
    const int m_nGenes;
    CAlleleKey m_parents[2];
};

// The mid-parent value of each polygene both parents give.
CGenotype MidParentValues(const CGeneticsConfigParser& section, const CGenotype& mother,
                          const CGenotype& father)
{
    CGenotype values;
    for (int i = 0; i < father.GetCount(); ++i) {
        const CGeneEntry& fromFather = father[i];
        if (!fromFather.IsPolygene()) continue;
        const CGeneEntry* fromMother = mother.Find(fromFather.m_nGene);
        const CGeneDefinition* definition = section.GetGene(fromFather.m_nGene);
        if (!fromMother || !fromMother->IsPolygene() || !definition) continue;
        CGeneEntry entry;
        entry.SetPolygene(fromFather.m_nGene, definition->GetPlaces());
        entry.SetValue((fromFather.GetMidpoint() + fromMother->GetMidpoint()) / 2);
        values.Append(entry);
    }
    return values;
}

// The allele pairs of an offspring, for the genes where it has a real allele.
CGenotype OffspringGenotype(const UINT* key, size_t width)
{
    CGenotype genotype;
    for (size_t i = 1; i + 1 < width; i += 2) {
        if (!IsRealAllele(key[i]) && !IsRealAllele(key[i + 1])) continue;
        CGeneEntry entry;
        entry.m_nGene = UINT((i + 1) / 2);
        entry.m_nMaternal = key[i];
        entry.m_nPaternal = key[i + 1];
        entry.m_nFlags = CGeneEntry::FlagSet;
        genotype.Append(entry);
    }
    return genotype;
}

CAlleleKey OffspringGenotypeKey(const CGenotype& genotype)
{
    CAlleleKey key;
    for (int i = 0; i < genotype.GetCount(); ++i)
        key.insert(key.end(), {genotype[i].m_nGene, genotype[i].m_nMaternal, genotype[i].m_nPaternal});
    return key;
}

// Lethal and negligible offspring are dropped; the rest are merged across the sexes into the table.
void AddOffspringOutcomes(const CGeneticsConfigParser& section, const CProbabilityMap& offspring,
                          const CGenotype& polygeneValues, CMatingOutcomeTable& table)
{
    std::unordered_map<CAlleleKey, CMatingOutcome*, CAlleleKeyHash> outcomes;
    for (size_t index = 0; index < offspring.GetSize(); ++index) {
        const UINT* key = offspring.Key(index);
        const double probability = offspring.Probability(index);
        const int sex = int(key[0]);
        const CGenotype genotype = OffspringGenotype(key, offspring.GetKeyWidth());
        if (probability <= kNegligibleProbability || IsLethal(section, genotype)) continue;
        CMatingOutcome*& outcome = outcomes[OffspringGenotypeKey(genotype)];
        if (outcome) {
            outcome->m_dProbability += probability;
            if (outcome->m_nSex != sex) outcome->m_nSex = kSexUnknown;
            continue;
        }
        outcome = &table.AddOutcome();
        outcome->m_dProbability = probability;
        outcome->m_nSex = sex;
        outcome->m_genotype = genotype;
        outcome->m_polygeneValues = polygeneValues;
        outcome->m_pSection = &section;
    }
}

void NormaliseOutcomes(CMatingOutcomeTable& table)
{
    double sum = 0.0;
    for (int i = 0; i < table.GetOutcomeCount(); ++i)
        sum += table.GetOutcome(i).m_dProbability;
    if (sum <= kNegligibleProbability) return;
    for (int i = 0; i < table.GetOutcomeCount(); ++i)
        table.GetOutcome(i).m_dProbability /= sum;
}

void DescribeOutcomes(const CGeneticsConfigParser& section, CMatingOutcomeTable& table)
{
    CString reference;
    for (int i = 0; i < table.GetOutcomeCount(); ++i) {
        CMatingOutcome& outcome = table.GetOutcome(i);
        CGenotype merged(outcome.m_genotype);
        merged.Merge(outcome.m_polygeneValues);
        merged.Sort();
        outcome.m_strPhenotype =
            section.DescribeGenotype(merged, DescribePhenotype, &outcome.m_strDescribingSection);
        outcome.m_strPhenotypeWithCarriedTraits = section.DescribeGenotype(merged, DescribeWithCarriedTraits);
        outcome.m_strCarriedTraits = section.DescribeGenotype(merged, DescribeCarriedTraits);
        const CString& name = outcome.m_strDescribingSection;
        if (section.GetOwner()) outcome.m_pDescribingSection = section.GetOwner()->FindSection(name);
        if (name.IsEmpty()) continue;
        if (reference.IsEmpty())
            reference = name;
        else if (name != reference)
            table.SetDifferentSections(true);
    }
}

void SummariseOutcomes(CMatingOutcomeTable& table)
{
    for (int list = CMatingOutcomeTable::kPhenotypeRows; list <= CMatingOutcomeTable::kCarriedTraitsRows;
         ++list) {
        for (int i = 0; i < table.GetOutcomeCount(); ++i) {
            const CMatingOutcome& outcome = table.GetOutcome(i);
            const CString& text = list == CMatingOutcomeTable::kPhenotypeRows ? outcome.m_strPhenotype
                                  : list == CMatingOutcomeTable::kPhenotypeWithCarriedTraitsRows
                                      ? outcome.m_strPhenotypeWithCarriedTraits
                                      : outcome.GetCarriedTraits();
            table.AddToSummaryRow(list, AppendSexMarker(text, outcome.m_nSex), outcome.m_dProbability);
        }
        table.MergeSexMarkedRows(list);
    }
}

} // namespace

bool IsLethal(const CGeneticsConfigParser& section, const CGenotype& genotype)
{
    for (int i = 0; i < section.GetRuleCount(); ++i) {
        const CGeneticsRule& rule = section.GetRule(i);
        if (rule.m_nKind == kRuleLethal &&
            EvaluateGenotypeCondition(rule.m_pCondition.get(), genotype, section))
            return true;
    }
    return false;
}

CString PredictOffspring(const CGeneticsConfigParser& section, CMatingOutcomeTable& table,
                         const CGenotype& mother, const CGenotype& father)
{
    table.Clear();
    table.SetSection(&section);
    const CPrediction prediction(section, mother, father);
    CProbabilityMap offspring(prediction.GetKeyWidth());
    if (!prediction.Enumerate(offspring)) return SubstitutedTerms("too many possible offspring to list");
    AddOffspringOutcomes(section, offspring, MidParentValues(section, mother, father), table);
    NormaliseOutcomes(table);
    DescribeOutcomes(section, table);
    SummariseOutcomes(table);
    table.SortByProbability();
    return "";
}
