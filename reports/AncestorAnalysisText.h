#pragma once
// The "Ancestors Analysis" report text: the subject's dates and genotype, a summary of the ancestors
// found against the theoretical maximum, and a fixed-width table of every ancestor (occurrences,
// homozygosity, blood, sex-linked share, its own inbreeding, where it occurs, genotype, breed). The
// report form shows it in a fixed-pitch style.

#include "platform/base/String.h"

class CAncestorCollector;

// The collector needs its register and its subject or pair; the parents are loaded for the
// generations (2 to 32). Sex and sex system as CAncestorCollector names them (unknown and none for a
// pair); `sortCode` an EAncestorSort, whose sort by sex link answers the genetics unavailability text
// while no genetics configuration is loaded. `templateText` (may be empty) adds a last column.
CString BuildAncestorAnalysisText(CAncestorCollector& collector, int generations, int subjectSex,
                                  int sexSystem, int sortCode, const CString& templateText);
