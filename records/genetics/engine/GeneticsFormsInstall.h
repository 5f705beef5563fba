#pragma once
// The gene probability and polygenic familial analysis forms of the animal, mating and trial-mating
// record types, added to their schemas as the record types are described.

// Installs the adder (SetGeneticsFormsAdder); at start-up, before the record types are described.
void InstallGeneticsForms();
