#pragma once
// The question before a search that may visit many records, under the suppressible prompt
// "WarnOnLengthySearch".

#include "platform/base/Types.h"

class CRegister;

// From this many records on a search asks first.
inline constexpr int kLengthySearchRecords = 2001;

// Asks whether to search up to `records` records (nothing below the limit); TRUE to go ahead. A warning
// the user switched off lets every search go ahead unasked, whatever answer it remembers. Going ahead,
// the views redraw first (a question may have covered them) before the search holds the program.
BOOL ConfirmLengthySearch(CRegister& reg, int records);
