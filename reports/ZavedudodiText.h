#pragma once
// The "Zavedudodi Info" report text: every ancestor position of the subject (or of the prospective
// offspring of a pair), generation by generation, one line per position with the position's sex
// letter and the ancestor's name, registration number, date of birth and variety. Each position is a
// relation prefix ("FatherMother...") through which the record layer fills the fields, so the text
// is markup with its bracket constructs left for the form.

#include "platform/base/String.h"

class CAncestorCollector;

// A listing holds 2^(g+1) - 2 position lines; past this many generations it stops with a line saying so.
inline constexpr int kMaxZavedudodiGenerations = 16;

// Empty without a subject or either parent of the pair. `templateText` (may be empty) adds a last
// part to each line.
CString BuildZavedudodiText(const CAncestorCollector& collector, int generations,
                            const CString& templateText);
