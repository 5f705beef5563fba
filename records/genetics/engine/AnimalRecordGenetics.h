#pragma once
// An animal record's genetics under the loaded configuration: its assumed genotype and phenotype as
// computed fields, the check of its fields against the configuration's rules, the verification of its
// genotype against its parents, the writing of a genotype into its genotype fields, and the installing
// of these where the animal records and the database's parentage check ask for them.

#include "platform/base/Array.h"
#include "platform/base/String.h"

class CGenotype;
class CGeneticsConfigParser;
class CMatingOutcomeTable;
class CRecord;

// The phenotype texts of GetPhenotypeText.
enum
{
    PhenotypeVisible = 1,     // "Phenotype"
    PhenotypeAndCarried = 2,  // "PhenotypeWithCarriedTraits"
    PhenotypeCarriedOnly = 3, // "CarriedTraits"
};

// The "AssumedGenotype" field: empty while "DisplayAssumedGenotypes" is off; "unavailable - sex not
// specified" for a sex without value; else the alleles the configuration assumes for the animal, or
// the reason it cannot tell.
CString GetAssumedGenotypeText(CRecord& animal);
// The phenotype text of the mode; quiet gives the empty text where it would give a reason. The
// assumed alleles' text goes to *assumed when given.
CString GetPhenotypeText(CRecord& animal, int mode, bool quiet, CString* assumed = nullptr);
// The animal's fields against the rules of the section that applies to it: "E" lines, and the labels
// of the fields that agree in *consistent. Both lists are emptied first.
void CheckGenotypeRules(CRecord& animal, CStringArray& messages, CStringArray* consistent = nullptr);
// Appends the lines ("E" errors, "W" suggestions) of the animal's genotype against the offspring its
// parents (its register's records) can have; see VerifyGenotype. The parents' possible offspring go to
// *possible when given.
void VerifyAnimalGenotype(CRecord& animal, bool reportAlways, CStringArray& messages,
                          CMatingOutcomeTable* possible = nullptr);

// Modes of StoreGenotypeInRecord.
enum
{
    StoreGenotypeWithAbsent = 2, // an absent allele is written "!"
};
// Writes the genotype into the record's six genotype fields: each entry into the field of its gene's
// category, entries of one field joined by one space, every genotype field rewritten (empty when it
// receives nothing).
void StoreGenotypeInRecord(const CGeneticsConfigParser& section, const CGenotype& genotype, CRecord& record,
                           int mode);

// Installs the animal type's genetics fields (SetAnimalGeneticsFieldAnswer), the matings' and trial
// matings' gene probabilities (SetPairReportWriter) and the parentage check's genetic check
// (SetAnimalGeneticsCheck).
void InstallAnimalGenetics();
