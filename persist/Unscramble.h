#pragma once
// Texts that the program keeps scrambled and turns back into plain text just before use.

#include "platform/base/String.h"
#include "platform/base/Types.h"

// Character i is stored byte i combined with key byte i by exclusive or, for i from 0 to n-1. The
// result has exactly n characters, zero bytes included; the key must have at least n characters.
CString UnscrambleText(LPCTSTR key, const BYTE* bytes, int n);
