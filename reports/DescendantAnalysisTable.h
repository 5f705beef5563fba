#pragma once
// The Descendants Analysis: a fixed-width table of the sorted descendants, the sort's column first,
// then name, sex, date of birth, closest generation and count (each unless it came first),
// inbreeding, genotype, full breed and, with a line template, the template filled for each. Cells are
// shown as plain text (brace codes dropped); terms are left for the caller.

#include "reports/DescendantTallies.h"
#include "platform/base/String.h"

#include <vector>

class CRegister;

CString BuildDescendantAnalysisTable(CRegister& animals, const std::vector<CDescendantTally>& descendants,
                                     int sortCode, const CString& lineTemplate);
