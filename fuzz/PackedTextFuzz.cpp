// Packed long texts of configuration items.

#include "fuzz/FuzzText.h"
#include "values/PackedText.h"

void FuzzOneInput(const BYTE* data, size_t size)
{
    UnpackText(FuzzText(data, size));
}

std::vector<FuzzBytes> FuzzSeeds()
{
    CString layout;
    // One seed packs 840 repetitive characters, 40 lines of 21 each, and the other 12, so both
    // lengths start covered.
    for (int i = 0; i < 40; ++i)
        layout += "<Name> <Sex> <Born>\r\n";
    return {FuzzTextBytes(PackText(layout)), FuzzTextBytes(PackText("A short text"))};
}
