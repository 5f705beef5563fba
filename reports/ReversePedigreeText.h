#pragma once
// The reverse pedigree: the descendants drawn as a text tree growing to the right, the subject's line
// in the middle, each animal's children half above and half below its own line, joined by vertical
// bars and "+-- " (outermost) or "|-- " connectors. Compact puts each node's details on its line and
// leaves out the spacing lines; deduplicated expands a descendant once, at its closest generation,
// and marks every other drawing of it with "*".

#include "reports/DescendantTallies.h"
#include "platform/base/String.h"

#include <vector>

class CRegister;

struct CReversePedigreeOptions
{
    int generations = 1;
    int sortCode = kDescendantsByName;
    BOOL compact = FALSE;
    BOOL deduplicated = FALSE;
    CString lineTemplate;
    // The non-deduplicated tree grows with the lines of descent, not the descendants: it stops after
    // this many nodes, with a closing line saying so.
    size_t maxNodes = 100000;
};

// `children` are the subject's children, sorted; `descendants` every descendant within the
// generations, whose printed flags the deduplicated tree sets. Terms are left for the caller.
CString BuildReversePedigree(CRegister& animals, const std::vector<CDescendantTally>& children,
                             std::vector<CDescendantTally>& descendants, const CString& title,
                             const CReversePedigreeOptions& options);
