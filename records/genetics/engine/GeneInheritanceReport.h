#pragma once
// The gene probability forms' text: a heading, both parents' genotypes and phenotypes as merge fields
// that show only when filled, and the "GeneInheritanceProbabilities" field that the genetics engine
// answers for the record shown; with the parameters of that field as a form writes them.

#include "records/genetics/engine/GeneProbabilityReport.h"
#include "platform/base/Array.h"
#include "platform/base/String.h"

class CRegister;

// The gene categories in the numbering the merge field writes (1 all, 2 coat colour, 3 coat pattern,
// 4 eye colour, 5 disease, 6 other, 7 breed), against the engine's kGeneCategory codes; an unknown
// number on either side gives the category of every gene.
int CategoryCodeToFieldNumber(int categoryCode);
int FieldNumberToCategoryCode(int fieldNumber);

// Appends the lines of the parent ("Father", "Mother") that the genetics forms show: breed, each
// genotype field, assumed genotype, phenotype and carried traits, each a bracket code shown only when
// its field is filled; the other genes' line before the disease genes' when asked.
void AppendParentLines(CString& text, LPCTSTR parent, bool otherBeforeDisease);

// What a gene probability form shows: variant ids 0 to 41, six kinds of selection in each of seven
// gene categories.
inline constexpr int kGeneInheritanceVariants = 42;
inline constexpr int kGeneInheritanceKinds = 6;

// The built-in form name of a variant: its category and kind ("~All~ ~Genes~ - Alleles Present"),
// terms not substituted; empty outside 0 to 41.
CString GeneInheritanceFormName(int variant);

// The form text of the variant for the subject ("<FullTitledName>", "~Mating~", ...) over the number
// of generations the text gives (0 when it is no whole number), terms substituted. Empty outside the
// variants.
CString BuildGeneInheritanceReport(LPCTSTR subject, int variant, LPCTSTR generationsText);

// The parameters of one "GeneInheritanceProbabilities" merge field.
class CGeneInheritanceParams
{
public:
    CGeneInheritanceParams() { Reset(); }
    void Reset();
    // TRUE when the key is the field (any letter case): then the parameters present are read, each
    // one out of range keeping its default. Another key leaves the defaults and gives FALSE.
    BOOL ParseField(const CString& key, const CStringArray& parameters);
    // The gene probability report over the animals, under the loaded configuration, for the subject (a
    // record number, or none for a pair's offspring) of that sex and its two parents.
    CString Compute(CRegister& animals, int sex, int subject, int father, int mother) const;
    // What Compute asks of the report.
    CGeneProbabilityRequest MakeRequest(int sex, int subject, int father, int mother) const;

    int m_nGenerations;         // 1 to 16
    int m_nSecondValue;         // 1 to 3; carried along, the computation does not use it
    int m_nCategoryCode;        // an engine category code, or 0 with the names
    CString m_strCategoryNames; // gene names separated by spaces
    int m_nInclude;             // 1 discrete genes, 2 polygenes, 3 and 4 both, or 0 with the allele names
    CString m_strIncludeNames;  // allele symbols separated by spaces
    int m_nAlleleMode;          // 1 present, 2 homozygous, 3 heterozygous, 4 all permutations
};
