/*
 * Turns an animal's genotype fields into alleles, read under the configuration section that
 * applies to that animal. PredictGenotype joins the fields with GetCombinedGenotype, finds the
 * section, has CheckAllelePairs read the text into m_alleles and, on request, derives m_assumed.
 * Each failing step ends the call with its own message, so the order of the steps decides which
 * reason the user sees.
 */
#include "records/genetics/engine/AnimalGenotype.h"

#include "records/genetics/engine/GeneDefinition.h"
#include "records/genetics/engine/GenotypeText.h"
#include "records/genetics/engine/UserGenetics.h"
#include "text/TermTable.h"

CString GetCombinedGenotype(const CGeneticsFieldSource& animal)
{
    static constexpr UINT kFields[] = {kBreedGenotypeField,      kGenotypeField,
                                       kDiseaseGenotypeField,    kCoatPatternGenotypeField,
                                       kCoatColourGenotypeField, kEyeColourGenotypeField};
    CString combined;
    for (UINT field : kFields) {
        CString text;
        // A field can have a value and still give an empty text, so both are tested; otherwise
        // stray spaces could enter the result. With just the general text "Aa" and the coat colour
        // text "Bb" filled in, the result is "Aa Bb".
        if (!animal.GetFieldText(field, text) || text.IsEmpty()) continue;
        if (!combined.IsEmpty()) combined += ' ';
        combined += text;
    }
    return combined;
}

bool PredictGenotype(const CUserGenetics& config, const CGeneticsFieldSource& animal, int sex, int options,
                     CAnimalGenotype& genotype, CString& error)
{
    if (sex != kSexFemale && sex != kSexMale) {
        error = SubstitutedTerms("cannot determine ~genotype~ when the sex is not known");
        return false;
    }
    // Cleared only after the sex test: an unknown sex leaves the caller's genotype as it was,
    // while a later failure leaves the combined text in it and both section pointers null.
    genotype = CAnimalGenotype();
    error.Empty();
    const bool nameRole = (options & GenotypeNameRole) != 0;
    const CString role = SubstitutedTerms(sex == kSexMale ? "~father~" : "~mother~");
    genotype.m_strText = GetCombinedGenotype(animal);
    if (genotype.m_strText.IsEmpty() && !(options & GenotypeWithoutText)) {
        error = SubstitutedTerms("cannot determine ~genotype~");
        if (nameRole) error += " of " + role;
        return false;
    }
    const CGeneticsConfigParser* section = config.FindSectionForRecord(animal);
    if (!section) {
        error = "unable to determine gene rules";
        if (nameRole) error += " for " + role;
        error +=
            SubstitutedTerms(". You may need to set up other fields e.g. ~Breed~ fields in order for the "
                             "correct genetic rules to be located.");
        return false;
    }
    if (!genotype.m_strText.IsEmpty()) {
        const CString message = CheckAllelePairs(*section, genotype.m_strText, genotype.m_alleles, sex,
                                                 (options & GenotypeLenientReading) ? AllelePairsLenient : 0);
        if (!message.IsEmpty()) {
            const CString word = SubstitutedTerms("~genotype~");
            if (nameRole)
                error.Format("error in %s %s '%s' - %s", role.GetString(), word.GetString(),
                             genotype.m_strText.GetString(), message.GetString());
            else
                error.Format("error in %s '%s' - %s", word.GetString(), genotype.m_strText.GetString(),
                             message.GetString());
            return false;
        }
    }
    if (options & GenotypeAddAssumed) {
        // The assumed alleles go into a copy, so m_alleles stays as read from the text and the two
        // can be compared afterwards.
        genotype.m_assumed = genotype.m_alleles;
        section->AddAssumedAlleles(genotype.m_assumed, sex);
    }
    genotype.m_pSection = section;
    genotype.m_pGenesSection = section->GetGenesSection();
    return true;
}
