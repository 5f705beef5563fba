#pragma once
// The "All Ancestors" and "Common Ancestors" report texts: one paragraph per ancestor of the
// collector's subject (or of the prospective offspring of its pair) with its occurrences and where
// they are. The text is form markup: terms are substituted here, brace codes and the title highlight
// are left for the form's layout.

#include "pedigree/analysis/AncestorEntry.h"
#include "platform/base/String.h"

#include <vector>

class CAncestorCollector;
class CRegister;

// The collector needs its register and its subject or pair; the parents are loaded for the
// generations (2 to 32). `sortCode` is an EAncestorSort; the sort by sex link answers the genetics
// unavailability text while no genetics configuration is loaded. `templateText` (may be empty) is
// expanded for each ancestor and added to its first line.
CString BuildAllAncestorsText(CAncestorCollector& collector, int generations, int sortCode,
                              const CString& templateText);
// Only the ancestors found on both the father's and the mother's side.
CString BuildCommonAncestorsText(CAncestorCollector& collector, int generations, int sortCode,
                                 const CString& templateText);

// The paragraphs of the entries in their order; "None" in the user's terms for no entries.
CString FormatAncestorList(CRegister& animals, const std::vector<CAncestorEntry>& entries,
                           const CString& templateText);

// The line a report ends with when a loop in the pedigree made the walk follow every path and the
// bound on paths cut it short; empty when it was not cut.
CString FormatAncestorCutNote(BOOL cut);
