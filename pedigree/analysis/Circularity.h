#pragma once
// The description of a circular parentage: its heading with the two generations it spans, then one
// line for each animal of the loop, "name-> ", the last one naming the animal that closes it.

#include "platform/base/String.h"

#include <functional>
#include <vector>

class CInbreedingResult;

using CAnimalNamer = std::function<CString(int r)>;

// `loop` holds path[from] to path[to - 1] of the walk; fills the result's generations and text.
void FormatCircularity(CInbreedingResult& result, const std::vector<int>& loop, int from, int to,
                       const CAnimalNamer& name);
