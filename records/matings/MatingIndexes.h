#pragma once
// The standard indexes of the mating and trial-mating registers: the lists the 'View' list offers,
// the search results, the hidden look-ups the related-record commands find by name ("s-" names), and
// the inbreeding tables.

class CRegister;

void CreateMatingIndexes(CRegister& matings);
void CreateTrialMatingIndexes(CRegister& trialMatings);
