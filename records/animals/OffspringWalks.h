#pragma once
// Walks over an animal's offspring: its children by the back-links of its parent link, the offspring
// of a pair, and its descendants over generations, counted or tagged. The descendant walks take each
// animal's children from the parent link table's child lists and kept sexes, reading no record; while
// an update is open they read each record through a holder released before the next is fetched, and
// the register trims its cache as they go, so a walk over a large herd neither keeps records across a
// trim nor fills the memory.

#include "values/PartialDate.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

class CRecordSet;
class CRegister;

// One animal a descendant walk reached, with the generations at which it was reached: 1 the children
// of the animal walked from, when the walk starts at generation 1.
struct CDescendantEntry
{
    int record = 0;
    int lowestGeneration = 100000;
    int highestGeneration = -1;
    // How many lines of descent reach the animal at each generation, indexed by the generation number
    // (up to the highest); counts that would overflow stay at the largest value.
    std::vector<std::uint64_t> countPerGeneration{};
    std::uint64_t totalCount = 0;

    // `count` more lines reach the animal at the generation (the counts saturate).
    void AddOccurrences(int generation, std::uint64_t count = 1);
};
using CDescendantList = std::vector<CDescendantEntry>;
// Record number to the entry's position in its list, so that a later walk adds to the same entries.
using CDescendantMap = std::unordered_map<int, size_t>;

// Appends or updates an entry for every descendant of `animal` within `generations` generations, the
// children at generation `firstGeneration`. A descendant reached along several lines counts each of
// them at its generation; the lines are counted generation by generation, each animal's children read
// once, so an inbred pedigree costs its animals times generations, not its lines. New entries come in
// the order the animals are first reached, nearest generation first. An animal whose sex is not set
// has no offspring here; an animal of unknown sex has those that name it as father.
void CollectDescendants(CRegister& animals, int animal, int firstGeneration, int generations,
                        CDescendantList& entries, CDescendantMap& map);

// Adds every descendant of `animal` within `generations` generations to the set. Each animal's
// children are read once, however many lines reach it.
void TagDescendants(CRegister& animals, int animal, int generations, CRecordSet& tagged);

// Appends the animals that name `animal` as mother (a female) or father (a male); an animal of unknown
// or unset sex, or no animal, appends none. The number appended.
int CollectOffspring(std::vector<int>& list, CRegister& animals, int animal);

// How the father's offspring F and the mother's M are combined.
enum EOffspringOfPair
{
    // The animals in both, ascending by record number, filtered by the date.
    kOffspringOfPair = 1,
    // F then M, unfiltered: a full sibling appears twice.
    kOffspringOfEither = 2,
    // F, filtered; M is not read.
    kOffspringOfFather = 3,
    // M, filtered; F is not read.
    kOffspringOfMother = 4,
    // F then M without the animals of kOffspringOfPair (filtered as it is): the half-siblings.
    kOffspringOfOneOnly = 5,
};
// Fills the empty list as the mode says. A date with a year filters by date of birth: an animal passes
// when its date has a value equal to the date in year, month and day. The number of entries.
int CollectOffspringOfPair(std::vector<int>& list, CRegister& animals, int father, int mother,
                           const CPartialDate& dateOfBirth, int mode);
