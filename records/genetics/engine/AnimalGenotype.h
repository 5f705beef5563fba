#pragma once
// An animal's genotype under the genetics configuration: the combined text of its genotype fields,
// read under the section that applies to the animal, with the section's assumed alleles. The animal is
// reached through CGeneticsFieldSource, which the animal record implements.

#include "records/genetics/engine/Genotype.h"
#include "platform/base/String.h"

class CGeneticsConfigParser;
class CGeneticsFieldSource;
class CUserGenetics;

// The texts of the animal's genotype fields that have a value, joined by single spaces, in the order
// breed, general, disease, coat pattern, coat colour, eye colour genotype.
CString GetCombinedGenotype(const CGeneticsFieldSource& animal);

// Options of PredictGenotype.
enum
{
    GenotypeNameRole = 1,       // messages name the animal as the mating's mother or father
    GenotypeAddAssumed = 2,     // the assumed genotype is derived as well
    GenotypeWithoutText = 4,    // an animal without genotype text still gets the rules and assumed alleles
    GenotypeLenientReading = 8, // repairable problems of the text are let through
};

struct CAnimalGenotype
{
    CString m_strText;                                      // the combined genotype text
    CGenotype m_alleles;                                    // the text read
    CGenotype m_assumed;                                    // with the assumed alleles (GenotypeAddAssumed)
    const CGeneticsConfigParser* m_pSection = nullptr;      // the section that applies to the animal
    const CGeneticsConfigParser* m_pGenesSection = nullptr; // the genes section at its root
};

// The animal's genotype as an individual of the sex (0 female, 1 male). False with the message in
// *error when the sex is not known, the text is empty (without GenotypeWithoutText), no section applies
// or the text does not read.
bool PredictGenotype(const CUserGenetics& config, const CGeneticsFieldSource& animal, int sex, int options,
                     CAnimalGenotype& genotype, CString& error);
