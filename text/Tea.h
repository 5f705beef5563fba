#pragma once
// The TEA block cipher (Tiny Encryption Algorithm) as published: a 64-bit block of two 32-bit words,
// first word first, a 128-bit key of four words, 32 cycles. It keeps no state; the keys and what is
// enciphered are the callers' business (single values of the text utilities, sealed data files).

#include "platform/base/Types.h"

void TeaEncipher(const DWORD block[2], DWORD out[2], const DWORD key[4]);
// Undoes TeaEncipher under the same key.
void TeaDecipher(const DWORD block[2], DWORD out[2], const DWORD key[4]);
