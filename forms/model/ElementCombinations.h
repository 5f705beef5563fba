#pragma once
// The tests a document form wizard asks about each set of element kinds it would combine into a
// layout: bit n stands for the element kind at position n of the wizard's element table; nonzero
// refuses the set.

#include "platform/base/Types.h"

using ElementCombinationTest = int (*)(UINT elements);

// The element table of logo, text, multipart text, the animal's details, its picture, its ancestors
// and its circular ancestors: the two ancestors elements say the same, so never both.
int RefuseBothAncestorElements(UINT elements);
