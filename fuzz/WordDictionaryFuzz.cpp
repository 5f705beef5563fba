// The word dictionary a register stores for its short texts, plain and scrambled.

#include "fuzz/FuzzArchive.h"
#include "store/words/WordDictionary.h"

namespace {

constexpr DWORD kFuzzKey1 = 0x1234567;
constexpr DWORD kFuzzKey2 = 0x89ABCDE;

} // namespace

void FuzzOneInput(const BYTE* data, size_t size)
{
    if (size == 0) return;
    // The first byte says whether the rest is scrambled.
    const BOOL scrambled = data[0] & 1;
    CWordDictionary dictionary;
    LoadFuzzArchive(data + 1, size - 1,
                    [&](CArchive& ar) { dictionary.Serialize(ar, scrambled, kFuzzKey1, kFuzzKey2); });
    // Every word the loaded dictionary names must be readable, and a new word must find its place.
    for (int n = 0; n < dictionary.GetCount(); ++n) {
        int length = 0;
        dictionary.GetWord(n, length);
    }
    dictionary.FindOrAdd("Agouti");
}

std::vector<FuzzBytes> FuzzSeeds()
{
    std::vector<FuzzBytes> seeds;
    for (BOOL scrambled : {FALSE, TRUE}) {
        CWordDictionary dictionary;
        for (const char* word : {"Self", "Black", "Dutch", "Dalmatian", "Agouti", "Rex"})
            dictionary.FindOrAdd(word);
        FuzzBytes seed = StoreFuzzArchive(
            [&](CArchive& ar) { dictionary.Serialize(ar, scrambled, kFuzzKey1, kFuzzKey2); });
        seed.insert(seed.begin(), BYTE(scrambled));
        seeds.push_back(seed);
    }
    return seeds;
}
