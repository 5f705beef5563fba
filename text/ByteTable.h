#pragma once
// A table with one byte for each of the 256 characters of the code page, built at compile time by the
// case, folding and code page conversions.

#include <array>

typedef std::array<unsigned char, 256> ByteTable;
