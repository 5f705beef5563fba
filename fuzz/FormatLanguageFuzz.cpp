// The decoding-format language over arbitrary definitions, as users type them and databases store
// them, each matched against arbitrary text plainly and as a quoted reply. The input is the definition,
// a zero byte, then the text.

#include "fuzz/FuzzTarget.h"
#include "store/namedlists/DataFormatLanguage.h"

#include <cstring>
#include <string>

void FuzzOneInput(const BYTE* data, size_t size)
{
    const char* bytes = reinterpret_cast<const char*>(data);
    const void* zero = std::memchr(bytes, 0, size);
    const size_t split = zero ? size_t(static_cast<const char*>(zero) - bytes) : size;
    const CString definition(bytes, int(split));
    const CString text = split < size ? CString(bytes + split + 1, int(size - split - 1)) : CString();
    CFormatParser parser;
    if (!parser.Parse(definition).IsEmpty()) return;
    for (const BOOL quoted : {FALSE, TRUE}) {
        parser.MatchText(text, quoted);
        for (int i = 0; i < parser.GetCount(); ++i)
            parser.GetValue(i);
        parser.FindElement("S_", 0, TRUE, FALSE);
    }
}

std::vector<FuzzBytes> FuzzSeeds()
{
    const char* const seeds[][2] = {
        {"Street1-*-1\nTownOrCity-*-1,StateOrRegion-*-1 ZipOrPostcode-*-0",
         "123 Main Street\nBloggsville, CA 12345"},
        {"_TitledName-*-1-0 - Ignore-*-0-0\n--\\GIgnore-*-0-0\n \\M-S_TitledName-*-0-0 -Ignore-*-0-0\n",
         "> Pearl - x\n> --G\n> M-Prince -\n"},
        {"_Sex-*-1-0-#F:M#, Ignore-*-0-0", "F, from the show"},
    };
    std::vector<FuzzBytes> inputs;
    for (const auto& seed : seeds) {
        std::string input = seed[0];
        input += '\0';
        input += seed[1];
        inputs.emplace_back(input.begin(), input.end());
    }
    return inputs;
}
