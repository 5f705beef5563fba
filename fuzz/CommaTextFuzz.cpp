// Comma texts, the number lists and numbers of stored texts, and the text form of memory blocks that
// the printer/paper configurations keep inside them.

#include "fuzz/FuzzText.h"
#include "persist/CommaText.h"
#include "persist/GlobalBlockText.h"
#include "persist/GlobalMemory.h"

void FuzzOneInput(const BYTE* data, size_t size)
{
    const CString text = FuzzText(data, size);
    CStringArray list;
    // A decoded list encodes again when the item that holds it is saved.
    if (DecodeStringList(text, list)) EncodeStringList(list);
    CDWordArray numbers;
    DecodeIntList(text, numbers);
    int value = 0;
    TextToInt(text, value);
    HGLOBAL block = TextToGlobalBlock(text, GMEM_MOVEABLE, ':');
    FreeGlobalBlock(block);
}

std::vector<FuzzBytes> FuzzSeeds()
{
    CStringArray plain;
    plain.Add("ab");
    plain.Add("cd");
    plain.Add("x");
    CStringArray repeated;
    for (int i = 0; i < 6; ++i)
        repeated.Add(i < 4 ? "same" : "");
    CStringArray nested;
    nested.Add(EncodeStringList(plain));
    nested.Add(EncodeStringList(repeated));
    CDWordArray numbers;
    numbers.Add(10);
    numbers.Add(20);
    numbers.Add(30);
    const BYTE settings[] = {0x9C, 0x00, 0x01, 0x04, 0xFF};
    HGLOBAL block = CopyToGlobalBlock(settings, sizeof settings);
    const CString blockText = GlobalBlockToText(block, ':');
    FreeGlobalBlock(block);
    return {FuzzTextBytes(blockText), FuzzTextBytes(EncodeStringList(plain)),
            FuzzTextBytes(EncodeStringList(repeated)), FuzzTextBytes(EncodeStringList(nested)),
            FuzzTextBytes(EncodeIntList(numbers))};
}
