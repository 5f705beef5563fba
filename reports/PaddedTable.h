#pragma once
// The fixed-width tables of the analysis reports: every cell, the last of a row included, padded with
// blanks to its column's widest cell and two more, each row ending in "\n", for a fixed-pitch font.

#include "platform/base/String.h"

#include <vector>

CString FormatPaddedTable(const std::vector<std::vector<CString>>& rows);
