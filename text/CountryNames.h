#pragma once
// The countries the program offers in its country fields: the term "CountryList" split at its commas,
// or, when that is not set, thirty countries named by the user's terms.

#include "platform/base/Array.h"

// Replaces the names with the countries as the terms stand now.
void ReadCountryNames(CStringArray& names);
