/*
 * Works an allele's probability or a polygene's value back through a pedigree by recursion: an
 * animal's written genotype answers first, then the estimates of its parents, then the background
 * share or the default. Load must come before the first estimate, since loading more parent links
 * does not drop the estimates already remembered. The genotypes and the parent links come from the
 * same register, the one held by the genetics cache.
 */
#include "genetics/engine/AncestryEstimates.h"

#include "genetics/engine/AnimalGeneticsCache.h"
#include "genetics/engine/GeneDefinition.h"
#include "genetics/engine/GeneticsConfigParser.h"

namespace {

// Packs the animal into the upper 32 bits, the sex into bit 31 and the allele or gene below it.
// The sex must be 0 or 1 and the code below 2^31, or different keys would run together. Animal 5,
// sex 1, allele 3 gives 0x580000003.
uint64_t EstimateKey(int animal, UINT second, UINT third)
{
    return (uint64_t(uint32_t(animal)) << 32) | (uint64_t(second) << 31) | uint64_t(third);
}

} // namespace

void GetAlleleSlotSources(const CGeneticsConfigParser& section, int sexLinkage, int sex, int& m, int& f)
{
    m = f = 1;
    if (sexLinkage == kAutosomal) return;
    const bool heterogametic = sex == section.GetHeterogameticSex();
    const bool xy = section.GetSexSystem() == CGeneticsConfigParser::kSexSystemXY;
    if (sexLinkage == kSharedSexLinked) {
        // The homogametic sex has the shared chromosome from both parents; the heterogametic one from
        // the mother under XY (its X) and from the father under ZW (its Z).
        if (heterogametic) {
            m = xy ? 1 : 0;
            f = xy ? 0 : 1;
        }
    } else if (heterogametic) {
        // The unshared chromosome comes only from the heterogametic parent.
        m = xy ? 0 : 1;
        f = xy ? 1 : 0;
    } else {
        // The homogametic sex lacks the unshared chromosome, so it has neither slot.
        m = f = 0;
    }
}

CAncestryEstimates::CAncestryEstimates(const CGeneticsConfigParser& genesSection,
                                       CAnimalGeneticsCache& genetics)
    : m_section(genesSection), m_genetics(genetics)
{
    m_collector.SetRegister(&genetics.GetAnimals());
}

void CAncestryEstimates::Load(int parent, int generations)
{
    if (parent != CAncestorCollector::kNone) m_collector.LoadParents(parent, generations);
}

double CAncestryEstimates::EstimateAllele(int animal, int sex, UINT allele)
{
    const CGeneDefinition* gene = m_section.GetGene(m_section.GetSymbolGene(allele));
    if (!gene) return 0.0;
    int m = 0, f = 0;
    GetAlleleSlotSources(m_section, gene->GetSexLinkage(), sex, m, f);
    if (m == 0 && f == 0) return 0.0;
    const bool known = animal != CAncestorCollector::kNone;
    const uint64_t key = EstimateKey(animal, UINT(sex), allele);
    if (known) {
        const auto cached = m_alleleCache.find(key);
        if (cached != m_alleleCache.end()) return cached->second;
    }

    const CGenotype* genotype = known ? m_genetics.GetGenotype(m_section, animal, sex) : nullptr;
    const CGeneEntry* entry = genotype ? genotype->Find(gene->GetIndex()) : nullptr;
    const double background = m_section.GetAlleleShare(allele);
    double pm = 0.0, pf = 0.0;
    if (m) {
        if (entry && entry->m_nMaternal != kUnknownAllele)
            pm = entry->m_nMaternal == allele ? 1.0 : 0.0;
        else if (known && m_collector.GetMother(animal) != CAncestorCollector::kNone)
            pm = EstimateAllele(m_collector.GetMother(animal), kSexFemale, allele);
        else
            pm = background;
    }
    if (f) {
        if (entry && entry->m_nPaternal != kUnknownAllele)
            pf = entry->m_nPaternal == allele ? 1.0 : 0.0;
        else if (known && m_collector.GetFather(animal) != CAncestorCollector::kNone)
            pf = EstimateAllele(m_collector.GetFather(animal), kSexMale, allele);
        else
            pf = background;
    }
    // With one slot its probability stands alone, as averaging with the empty slot would halve it.
    // With both, a matching maternal allele and a paternal background of 0.2 give (1 + 0.2) / 2 =
    // 0.6.
    const double estimate = f == 0 ? pm : m == 0 ? pf : (pm + pf) / 2;
    // Needs a fresh lookup: the recursive calls insert into this map and may rehash it, which
    // invalidates iterators.
    if (known) m_alleleCache[key] = estimate;
    return estimate;
}

// The key leaves out defaultValue, so one object needs the same default for a gene throughout. A
// mother with the range 2 to 4 and an unknown father with the default 5 give (3 + 5) / 2 = 4.
double CAncestryEstimates::EstimatePolygene(int animal, int sex, UINT gene, double defaultValue)
{
    if (animal == CAncestorCollector::kNone) return defaultValue;
    const uint64_t key = EstimateKey(animal, UINT(sex), gene);
    const auto cached = m_polygeneCache.find(key);
    if (cached != m_polygeneCache.end()) return cached->second;
    const CGenotype* genotype = m_genetics.GetGenotype(m_section, animal, sex);
    const CGeneEntry* entry = genotype ? genotype->Find(gene) : nullptr;
    double estimate = 0.0;
    if (entry && entry->IsPolygene())
        estimate = entry->GetMidpoint();
    else
        estimate = (EstimatePolygene(m_collector.GetMother(animal), kSexFemale, gene, defaultValue) +
                    EstimatePolygene(m_collector.GetFather(animal), kSexMale, gene, defaultValue)) /
                   2;
    m_polygeneCache[key] = estimate;
    return estimate;
}
