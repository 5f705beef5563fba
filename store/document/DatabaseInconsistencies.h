#pragma once
// How Detect Database Inconsistencies asks which checks to run: the checks the record types offer,
// each a bit with its title, the bits that cannot be chosen now and the bits chosen last time. The
// user interface installs the options dialog; without one nothing is asked and nothing runs.

#include "platform/base/Array.h"
#include "platform/base/Types.h"

#include <functional>

// TRUE when the user pressed OK, `chosen` then holding the bits chosen (disabled bits as they came).
using CInconsistencyCheckChooser =
    std::function<BOOL(const CDWordArray& bits, const CStringArray& titles, DWORD disabled, DWORD& chosen)>;
// Returns the previous chooser.
CInconsistencyCheckChooser SetInconsistencyCheckChooser(CInconsistencyCheckChooser chooser);
