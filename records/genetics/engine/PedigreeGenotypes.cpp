/*
 * Works out the chance that each of an animal's two allele slots holds a given allele, and the
 * expected value of a polygene, for a subject or for the offspring of a pair. FindSection must
 * succeed first, since Load and both estimates dereference the section it picks. Load then fetches
 * the subject's genotype and fills one ancestry workspace per parent, which the estimates read.
 * What the subject's genotype states takes precedence, and the parents' ancestry answers only for
 * the gaps. The two slot chances can then be combined into one probability by kind.
 */
#include "records/genetics/engine/PedigreeGenotypes.h"

#include "records/genetics/engine/AnimalGeneticsCache.h"
#include "records/genetics/engine/GeneticsConfigParser.h"
#include "records/genetics/engine/GeneticsMessages.h"
#include "store/registers/Register.h"
#include "text/TermTable.h"

namespace {

constexpr int kNoAnimal = CAncestorCollector::kNone;

// The slot's allele written in the genotype: 1 when it is the allele, 0 when another; -1 when the
// genotype has no entry for the gene or the slot is unknown.
int WrittenSlot(const CGenotype& genotype, UINT gene, UINT allele, bool maternal)
{
    const CGeneEntry* entry = genotype.Find(gene);
    if (!entry) return -1;
    const UINT written = maternal ? entry->m_nMaternal : entry->m_nPaternal;
    // Only an unknown allele counts as a gap. An absent one is a definite answer, so it gives 0
    // for a real allele and no estimate replaces it.
    if (written == kUnknownAllele) return -1;
    return written == allele ? 1 : 0;
}

} // namespace

// Treats the slots as independent. With pm 0.5 and pf 0.25, present is 0.625, homozygous 0.125 and
// heterozygous 0.5; the last two add up to the first.
double CombineSlotProbabilities(double pm, double pf, int kind)
{
    switch (kind) {
    case kProbabilityPresent:
        return pm + pf - pm * pf;
    case kProbabilityHomozygous:
        return pm * pf;
    case kProbabilityHeterozygous:
        return pm + pf - 2 * pm * pf;
    default:
        return 0.0;
    }
}

CPedigreeGenotypes::CPedigreeGenotypes(CAnimalGeneticsCache& genetics, int subject, int mother, int father)
    : m_genetics(genetics), m_nSubject(subject), m_nMother(mother), m_nFather(father)
{
}

CString CPedigreeGenotypes::FindAnimalSection(int animal, const CGeneticsConfigParser*& section,
                                              const char* role)
{
    // An animal that was not given leaves the section null with an empty message, so it does not
    // stop the search.
    section = animal == kNoAnimal ? nullptr : m_genetics.GetGenesSection(animal);
    if (animal == kNoAnimal || section) return CString();
    // The role names the animal, the title says which one it is.
    return FormatGeneticsMessage(kMsgNoGeneRulesFor, SubstitutedTerms(role).GetString(),
                                 m_genetics.GetAnimals().GetRecordName(animal).GetString());
}

CString CPedigreeGenotypes::FindSection()
{
    const CGeneticsConfigParser *subject = nullptr, *mother = nullptr, *father = nullptr;
    CString message = FindAnimalSection(m_nSubject, subject, "~animal~");
    if (message.IsEmpty()) message = FindAnimalSection(m_nMother, mother, "~mother~");
    if (message.IsEmpty()) message = FindAnimalSection(m_nFather, father, "~father~");
    if (!message.IsEmpty()) return message;
    // A given animal without a section has been reported, so here none was given.
    if (!subject && !mother && !father)
        return FormatGeneticsMessage(kMsgNoGeneRulesForPair, SubstitutedTerms("~mother~").GetString(),
                                     SubstitutedTerms("~father~").GetString());
    m_pSection = mother ? mother : father ? father : subject;
    // Sections are compared by address, so equal contents in separate objects still count as
    // different. The section is already set when this message is returned, so callers must go by
    // the message.
    for (const CGeneticsConfigParser* other : {subject, mother, father})
        if (other && other != m_pSection)
            return FormatGeneticsMessage(kMsgDifferentGeneRules, SubstitutedTerms("~mother~").GetString(),
                                         SubstitutedTerms("~father~").GetString());
    return CString();
}

void CPedigreeGenotypes::Load(int sex, int generations)
{
    m_pSubject = m_nSubject == kNoAnimal ? nullptr : m_genetics.GetGenotype(*m_pSection, m_nSubject, sex);
    m_pFatherSide = &m_genetics.GetAncestrySide(kSexMale);
    m_pFatherSide->Load(*m_pSection, m_nFather, generations - 1);
    m_pMotherSide = &m_genetics.GetAncestrySide(kSexFemale);
    m_pMotherSide->Load(*m_pSection, m_nMother, generations - 1);
}

void CPedigreeGenotypes::GetSlotProbabilities(UINT allele, int sex, double& pm, double& pf)
{
    pm = pf = 0.0;
    const CGeneDefinition* gene = m_pSection->GetGene(m_pSection->GetSymbolGene(allele));
    if (!gene) return;
    int m = 0, f = 0;
    GetAlleleSlotSources(*m_pSection, gene->GetSexLinkage(), sex, m, f);
    if (m) {
        // Each slot is settled on its own: with a known maternal and an unknown paternal allele,
        // pm is exactly 1 or 0 while pf is estimated.
        const int written = m_pSubject ? WrittenSlot(*m_pSubject, gene->GetIndex(), allele, true) : -1;
        pm = written >= 0 ? written : m_pMotherSide->EstimateAllele(m_nMother, kSexFemale, allele);
    }
    if (f) {
        const int written = m_pSubject ? WrittenSlot(*m_pSubject, gene->GetIndex(), allele, false) : -1;
        pf = written >= 0 ? written : m_pFatherSide->EstimateAllele(m_nFather, kSexMale, allele);
    }
}

double CPedigreeGenotypes::EstimatePolygene(UINT gene, double defaultValue)
{
    const CGeneEntry* entry = m_pSubject ? m_pSubject->Find(gene) : nullptr;
    if (entry && entry->IsPolygene()) return entry->GetMidpoint();
    // A default on one side still weighs half: a maternal estimate of 10 and a default of 20 for
    // the father give 15.
    return (m_pMotherSide->EstimatePolygene(m_nMother, kSexFemale, gene, defaultValue) +
            m_pFatherSide->EstimatePolygene(m_nFather, kSexMale, gene, defaultValue)) /
           2;
}
