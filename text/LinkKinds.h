#pragma once
// The picture kinds of listed items (their cell in the shared strip of small pictures, bitmap 1351)
// as owner-drawn menus show them: a menu entry that is no command of its own borrows the picture of
// a command that shows the same thing.

#include "platform/base/Types.h"

#include <vector>

// The command whose menu picture stands for the kind, or 0 when the kind has none.
UINT CommandForLinkKind(UINT kind);

// The kind a group of items shows: its only kind once repeats are dropped, the genetics kind (81)
// for a mix of genetics kinds, the litter kind (41) for a mix of litter kinds, else 0 for none.
int CombinedLinkKind(const std::vector<int>& kinds);
