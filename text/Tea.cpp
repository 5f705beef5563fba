/*
 * Enciphers and deciphers one block by mixing its two words in turn with the key and a running
 * sum; deciphering takes the same steps backwards.
 */
#include "text/Tea.h"

namespace {

constexpr DWORD kTeaDelta = 0x9E3779B9u;
constexpr int kTeaCycles = 32;

} // namespace

void TeaEncipher(const DWORD block[2], DWORD out[2], const DWORD key[4])
{
    DWORD v0 = block[0], v1 = block[1], sum = 0;
    for (int i = 0; i < kTeaCycles; ++i) {
        sum += kTeaDelta;
        v0 += ((v1 << 4) + key[0]) ^ (v1 + sum) ^ ((v1 >> 5) + key[1]);
        v1 += ((v0 << 4) + key[2]) ^ (v0 + sum) ^ ((v0 >> 5) + key[3]);
    }
    out[0] = v0;
    out[1] = v1;
}

void TeaDecipher(const DWORD block[2], DWORD out[2], const DWORD key[4])
{
    // Starts from the sum enciphering ended with: 32 * kTeaDelta modulo 2^32 = 0xC6EF3720.
    DWORD v0 = block[0], v1 = block[1], sum = kTeaDelta * kTeaCycles;
    for (int i = 0; i < kTeaCycles; ++i) {
        v1 -= ((v0 << 4) + key[2]) ^ (v0 + sum) ^ ((v0 >> 5) + key[3]);
        v0 -= ((v1 << 4) + key[0]) ^ (v1 + sum) ^ ((v1 >> 5) + key[1]);
        sum -= kTeaDelta;
    }
    out[0] = v0;
    out[1] = v1;
}
