#pragma once
// Rebuilding the indexes of one register together: one pass over the records selects each index's
// records and extracts every sort field's keys once, then each index is filled and sorted by the keys.
// Record sets and large indexes wait in private spill files meanwhile, to keep the peak memory low.

#include <vector>

class CProgressDisplay;
class CRecordIndex;
class CWaitCursorHolder;

// From this many allocated records on, the wait cursor shows.
constexpr int kRebuildWaitRecords = 200;

// The indexes all belong to one register. A spill file that cannot be read back costs only memory: the
// index is built again without spilling, and only when that fails too does the error go on, the
// register marked for an index rebuild. Spill files are removed on every path.
void RebuildIndexes(const std::vector<CRecordIndex*>& indexes, CProgressDisplay* progress, int valueSet,
                    CWaitCursorHolder& wait);
