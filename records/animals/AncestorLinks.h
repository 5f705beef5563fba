#pragma once
// The pedigree an ancestor chart edits: the collector's father and mother maps over the links the
// animal register stores. What the chart shows below a cell, whether the edited links would make an
// animal its own ancestor, and the writing of the edited links into the ancestors' records.

#include "platform/base/Types.h"

#include <vector>

class CAncestorCollector;
class CRecordSet;
class CRegister;

// The animal's father or mother as edited: the map's entry when it holds one, else the stored link.
int GetEditedFather(const CAncestorCollector& collector, CRegister& animals, int animal);
int GetEditedMother(const CAncestorCollector& collector, CRegister& animals, int animal);

// Adds to `descendants` every animal on a line from `subject` up to an occurrence of `ancestor` within
// `generations` generations of the maps (the subject included, the ancestor not).
void CollectChartDescendants(const CAncestorCollector& collector, int subject, int generations, int ancestor,
                             CRecordSet& descendants);

// The records whose father or mother entry in the maps differs from the stored link, the subject
// first, in the order of a walk of `depth` generations from the subject.
std::vector<int> CollectChangedLinks(const CAncestorCollector& collector, CRegister& animals, int subject,
                                     int depth);

// A line of the edited pedigree that leads from one of `roots` back to itself, the root first and
// last; empty when none does. The whole ancestry is followed, the stored links beyond the maps too.
std::vector<int> FindAncestorLoop(const CAncestorCollector& collector, CRegister& animals,
                                  const std::vector<int>& roots);

// Writes the maps' links into `animal` and its mapped ancestors, `depth` generations deep: a record
// whose father or mother entry differs from its stored link is changed, stamped and committed; one
// open for update elsewhere is left as it is, with everything behind it, and noted in `skipped`.
// Runs inside the caller's transaction.
void WriteAncestorLinks(const CAncestorCollector& collector, CRegister& animals, int animal, int depth,
                        std::vector<int>& skipped);
