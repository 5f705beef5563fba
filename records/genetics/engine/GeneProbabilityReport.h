#pragma once
// The gene probability report: for an animal, or the expected offspring of a mating, how likely chosen
// alleles are present, homozygous or heterozygous and what value chosen polygenes can be expected to
// have, worked back through the pedigree a chosen number of generations and beyond that from the
// population's background frequencies. The result is the report or a one-line message.

#include "records/genetics/engine/GeneFrequencyAnalysis.h"
#include "records/genetics/engine/PedigreeGenotypes.h"
#include "pedigree/analysis/AncestorCollector.h"
#include "platform/base/String.h"

class CRegister;
class CUserGenetics;

// What the report selects.
enum
{
    kSelectListedAlleles = 0,
    kSelectDiscreteGenes = 1,
    kSelectPolygenes = 2,
    kSelectAllGenes = 3,
    kGeneChoiceListed = 0, // the listed gene names; 1 to 7 the gene categories of the analyses
};

struct CGeneProbabilityRequest
{
    int m_nSex = kSexUnknown; // the subject's; a mating's offspring are of either sex (2)
    int m_nSubject = CAncestorCollector::kNone;
    int m_nMother = CAncestorCollector::kNone;
    int m_nFather = CAncestorCollector::kNone;
    int m_nGenerations = 1; // the parents are the first
    int m_nGeneChoice = kGeneCategoryAll;
    CString m_strGeneNames; // separated by spaces, for kGeneChoiceListed
    int m_nSelectionType = kSelectAllGenes;
    CString m_strAlleleSymbols; // separated by spaces, for kSelectListedAlleles
    int m_nOutputKind = kProbabilityAllKinds;
};

// The report under the loaded configuration; its availability message when none is loaded.
CString BuildGeneProbabilityReport(CRegister& animals, const CGeneProbabilityRequest& request);
// The report under the configuration given.
CString BuildGeneProbabilityReport(const CUserGenetics& config, CRegister& animals,
                                   const CGeneProbabilityRequest& request);
