#pragma once
// Cuts the texts of a list at a character: what follows the character is dropped, and an entry that
// begins with it is dropped whole together with its partner in a parallel list.

#include "platform/base/Array.h"

// Each non-empty text holding `ch` is cut before it; a text beginning with `ch` is removed from both
// `texts` and `parallel` when a parallel list is given (it must be as long as `texts`), and becomes
// empty when none is.
void CutTextsAtChar(CStringArray& texts, char ch, CStringArray* parallel = nullptr);
