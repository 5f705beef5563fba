#pragma once
// The places of the ancestors in a tree chart. Generation g (0 the parents) has 2^(g+1) ancestors,
// numbered by the path from the animal read as binary digits, the first step most significant, 0 for
// the father and 1 for the mother. All generations are kept in one run of slots, parents first, so a
// father always has an even slot and a mother an odd one.

#include "platform/base/String.h"

// The number of ancestors in a generation.
inline constexpr int AncestorsInGeneration(int generation)
{
    return 2 << generation;
}

// The slots of the first `generations` generations: 6 for three, 510 for eight.
inline constexpr int AncestorSlotCount(int generations)
{
    return (2 << generations) - 2;
}

// The slot of ancestor `index` of the generation.
inline constexpr int AncestorSlot(int generation, int index)
{
    return AncestorSlotCount(generation) + index;
}

inline constexpr bool IsMotherSlot(int slot)
{
    return slot % 2 == 1;
}

// The relationship path of ancestor `index` of the generation: one word a step, "Father" or "Mother",
// from the animal outwards ("FatherMother" is the father's mother).
CString AncestorPath(int generation, int index);
