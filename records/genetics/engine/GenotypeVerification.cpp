/*
 * Compares an animal's genotype with the offspring its parents can have and appends the findings
 * as lines marked "E" or "W". VerifyGenotype predicts the animal's genotype, has the outcome table
 * of the parents filled and returns at the first failed check, so a call adds at most one "E"
 * line. Only after an outcome has matched does AddSuggestions look for unknown alleles on which
 * the outcomes agree.
 */
#include "records/genetics/engine/GenotypeVerification.h"

#include "records/genetics/engine/AnimalGenotype.h"
#include "records/genetics/engine/GeneticsConfigParser.h"
#include "records/genetics/engine/LoadedGenetics.h"
#include "records/genetics/engine/MatingEntryPoints.h"
#include "records/genetics/engine/MatingOutcomeTable.h"
#include "text/TermTable.h"

#include <algorithm>
#include <vector>

namespace {

// A parent that is not linked is null and counts as having no genotype.
bool HasCombinedGenotype(const CGeneticsFieldSource* animal)
{
    return animal && !GetCombinedGenotype(*animal).IsEmpty();
}

// The allele every possible genotype pairs with the known allele of the entry, when they agree on one.
bool FindSuggestedAllele(const CGeneEntry& entry, UINT known, const CMatingOutcomeTable& possible,
                         UINT& allele)
{
    std::vector<UINT> partners;
    for (int i = 0; i < possible.GetOutcomeCount(); ++i) {
        const CGeneEntry* other = possible.GetOutcome(i).m_genotype.Find(entry.m_nGene);
        // An outcome without the gene says nothing about a partner, so there is no agreement.
        if (!other) return false;
        // The known allele may have come from either parent, so both slots are tried. With E
        // known, the outcomes E/e and e/E both give e, which is suggested; E/E and E/e give E and
        // e, so nothing is.
        if (other->m_nMaternal == known) partners.push_back(other->m_nPaternal);
        if (other->m_nPaternal == known) partners.push_back(other->m_nMaternal);
    }
    // unique removes only neighbouring duplicates, hence the sort.
    std::sort(partners.begin(), partners.end());
    partners.erase(std::unique(partners.begin(), partners.end()), partners.end());
    // An empty list means that no outcome has the known allele. Codes from kAbsentAllele upwards
    // are not offered as replacements.
    if (partners.size() != 1 || partners.front() >= kAbsentAllele) return false;
    allele = partners.front();
    return true;
}

void AddSuggestions(const CGeneticsConfigParser& section, const CGenotype& alleles,
                    const CMatingOutcomeTable& possible, CStringArray& messages)
{
    for (int i = 0; i < alleles.GetCount(); ++i) {
        const CGeneEntry& entry = alleles[i];
        // Entries with a value or a range are polygenes and have no allele to fill in.
        if (entry.m_nFlags & (CGeneEntry::FlagValue | CGeneEntry::FlagRange)) continue;
        const bool maternalUnknown = entry.m_nMaternal == kUnknownAllele;
        // Equal answers mean that both alleles are unknown or neither is; a suggestion needs
        // exactly one known allele to start from.
        if (maternalUnknown == (entry.m_nPaternal == kUnknownAllele)) continue;
        const UINT known = maternalUnknown ? entry.m_nPaternal : entry.m_nMaternal;
        UINT allele = 0;
        if (known >= kAbsentAllele || !FindSuggestedAllele(entry, known, possible, allele)) continue;
        // The change is made in a copy, so the message can show the entry before and after and the
        // animal's genotype stays as it was.
        CGeneEntry suggested = entry;
        (maternalUnknown ? suggested.m_nMaternal : suggested.m_nPaternal) = allele;
        CString message;
        message.Format("Wthe %s of the parents suggest that %s should be replaced with %s",
                       SubstitutedTerms("~genotypes~").GetString(), entry.ToText(section).GetString(),
                       suggested.ToText(section).GetString());
        messages.Add(message);
    }
}

} // namespace

void VerifyGenotype(const CGeneticsFieldSource& animal, int sex, const CGeneticsFieldSource* mother,
                    const CGeneticsFieldSource* father, bool reportAlways, CStringArray& messages,
                    CMatingOutcomeTable& possible)
{
    // Without reportAlways missing data is passed over in silence. With it the checks below run
    // even if a parent is null.
    if (!reportAlways && !(HasCombinedGenotype(&animal) && HasCombinedGenotype(mother) &&
                           HasCombinedGenotype(father) && sex != kSexUnknown))
        return;
    if (sex == kSexUnknown) {
        messages.Add(SubstitutedTerms("Ecannot verify ~genotype~ because the sex has not been set"));
        return;
    }
    const CUserGenetics* config = GetGeneticsConfiguration();
    CAnimalGenotype genotype;
    CString error = CheckGeneticsAvailable();
    // The order matters: config is dereferenced only when CheckGeneticsAvailable has reported no
    // error.
    if (!error.IsEmpty() ||
        !PredictGenotype(*config, animal, sex, GenotypeAddAssumed | GenotypeWithoutText, genotype, error)) {
        messages.Add("E" + error);
        return;
    }
    // Fills the table the caller receives, so it remains available after the later errors too.
    error = CheckMatingGeneticRules(mother, father, possible);
    if (!error.IsEmpty()) {
        messages.Add(
            "Eunable to determine genetic makeup of offspring that could be obtained from parents - " +
            error);
        return;
    }
    // Genes and alleles are compared by number, which has a meaning only within one genes section,
    // so this must come before any matching.
    if (possible.GetSection() != genotype.m_pGenesSection) {
        messages.Add(
            SubstitutedTerms("Ethe parents appear to use different genetic rules to those of this ~animal~"));
        return;
    }
    if (possible.GetOutcomeCount() == 0) {
        messages.Add(
            SubstitutedTerms("Ecould not determine any possible ~genotypes~ resulting from the parents"));
        return;
    }
    constexpr int kMatchFlags = MatchUnknownInPattern | MatchIgnoreMissing | MatchSkipPolygenes;
    bool matches = false;
    // One matching outcome is enough, so the search stops at the first.
    for (int i = 0; i < possible.GetOutcomeCount() && !matches; ++i)
        matches = genotype.m_alleles.Matches(possible.GetOutcome(i).m_genotype, kMatchFlags) != FALSE;
    if (!matches) {
        messages.Add(SubstitutedTerms("Ethe ~genotype~ of this ~animal~ does not match any of the possible "
                                      "~genotypes~ that can arise according to the parent ~genotypes~"));
        return;
    }
    // Reached only when the animal fits its parents; otherwise a suggestion would rest on parents
    // that contradict the animal's own alleles.
    AddSuggestions(*genotype.m_pSection, genotype.m_alleles, possible, messages);
}
