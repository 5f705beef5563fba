#pragma once
// Before the litter mates of a mating are listed, the litter's date of birth must be complete: the
// litter is the animals of the mating's father and mother born on that day. A missing or partial date
// is asked for and stored in the mating.

#include "platform/base/String.h"
#include "values/PartialDate.h"

#include <functional>

class CRegister;
class CRegistersDocument;
class CWnd;

// Asks for a date with the prompt, starting from `date`; FALSE when the user cancels. A raise leaves
// the caller to tidy up.
using CLitterDatePrompt = std::function<BOOL(const CString& prompt, CPartialDate& date)>;

// The Date dialog, a date required, day and month allowed to stay unknown ("?"), captioned with the
// word for date of birth.
CLitterDatePrompt LitterDateDialog(CWnd* pParent);

// Makes mating r's date of birth complete, asking through `prompt` when it is empty ("Please enter the
// ~dateofbirth~ for the ~litter~:") or partial ("Please enter the complete ~dateofbirth~ for the
// ~litter~:", the stored part shown). A date entered is stored, the mating stamped as updated, inside
// the document's change bracket; a complete date leaves the mating untouched. FALSE when the user
// cancelled, the mating unchanged. However the prompt ends, cancelled or raising, the bracket and the
// edit copy are closed.
BOOL CompleteLitterDateOfBirth(CRegistersDocument& doc, CRegister& matings, int r,
                               const CLitterDatePrompt& prompt);
