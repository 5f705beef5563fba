#pragma once
// Ids of Detect Database Inconsistencies. Included by the resource script and by the program's C++
// code, so it holds nothing but #define lines of numbers.

#define ID_TOOLS_DETECT_INCONSISTENCIES 35287
