#pragma once
// The default indexes of the vet and vaccination registers: the lists the 'View' list offers, the
// search results and the hidden look-ups of the related-record commands ("s-" names). Both types
// describe theirs in one table format.

class CRegister;

// Adds every default index the register lacks, in table order, each built at once; an index already
// there keeps its definition and its user's caption, except "subset", which is captioned "Search
// Results" again on every run. An animal link sorts by the animal's name, a vet link by the contact's
// name parts; dates and times sort newest first.
void CreateVetIndexes(CRegister& vets);
void CreateVaccinationIndexes(CRegister& vaccinations);
