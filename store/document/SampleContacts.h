#pragma once
// The sample contacts of a new database: three regional tables (the United Kingdom, the rest of Europe,
// the United States) of the same 122 names in the same order, the one used chosen by the country of the
// regional settings. The names, addresses and numbers are made up: the telephone numbers come from the
// ranges set aside for fiction and the mail and web addresses end in ".example".

class CNamedStringMap;

// The number of names in each regional table.
inline constexpr int kSampleContactValueCount = 122;

// Adds the table of the user's region (AddSampleValues): country code 44 takes the United Kingdom's, the
// other European dialling codes the European one, any other code the United States'.
void AddRegionalSampleContacts(CNamedStringMap& values);
