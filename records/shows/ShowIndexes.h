#pragma once
// The standard indexes of the show register: the lists the 'View' list offers, the search results and
// the selections behind the related-record commands ("s-s-" names, no shown name).

class CRegister;

// Adds every standard index the register lacks (names compared without regard to case), in their
// order, each built at once; an index already there keeps its definition. The search results are
// named "Search Results" again on every run.
void CreateShowIndexes(CRegister& shows);
