#pragma once
// The two decoding definitions that automatic text pedigree decoding tries for a number of
// generations: the importable text pedigree this program prints, and a tree of one line per ancestor
// ("--G" lines between generations, each ancestor as its sex letter, "-" and its titled name). They
// are large for many generations (one line per ancestor), so they are built once per generation count
// and kept for the process.

#include "platform/base/String.h"

// Builds the definitions for the count when the cached ones were built for another, and gives how
// many there are: 2, or 0 for a count outside 1 to 16 (a count of -1 before any build also gives 0).
int BuildAutomaticFormats(int generations);
// The definition at the index of the cached list; empty outside it.
CString GetAutomaticFormat(int index);
