#pragma once
// The Descendants Listing: one line per descendant in the sorted order, under headings of the sort's
// key (date of birth, closest generation or occurrences; none by name), terms substituted.

#include "reports/DescendantTallies.h"
#include "platform/base/String.h"

#include <vector>

class CRegister;

CString BuildDescendantListing(CRegister& animals, const std::vector<CDescendantTally>& descendants,
                               int sortCode, const CString& lineTemplate);

// "1 ~ShortGeneration~ ~Away~" style plural ending: "s" unless the number is 1.
LPCTSTR PluralEnding(unsigned long long number);
