// Sealed data files, as shipped beside the program (where anyone may replace them).

#include "fuzz/FuzzTarget.h"
#include "persist/ByteBlock.h"
#include "persist/SealedFile.h"

namespace {

constexpr DWORD kFuzzKeyValue = 0x5EA1ED;

} // namespace

void FuzzOneInput(const BYTE* data, size_t size)
{
    // The reader writes into the file's bytes on the way, as it does into its own copy of the file.
    FuzzBytes file(data, data + size);
    CByteBlock contents;
    UnsealFileBytes(file.data(), DWORD(file.size()), kFuzzKeyValue, contents);
}

std::vector<FuzzBytes> FuzzSeeds()
{
    std::vector<FuzzBytes> seeds;
    for (const char* text :
         {"", "Agouti", "Self Black, Self White, Dutch, Dalmatian, Himalayan, Tortoiseshell"}) {
        CByteBlock sealed;
        SealData(reinterpret_cast<const BYTE*>(text), DWORD(std::char_traits<char>::length(text)),
                 kFuzzKeyValue, sealed);
        seeds.emplace_back(sealed.GetData(), sealed.GetData() + sealed.GetSize());
    }
    return seeds;
}
