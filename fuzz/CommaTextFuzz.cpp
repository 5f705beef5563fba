// Comma texts and the number lists and numbers of stored texts.

#include "fuzz/FuzzText.h"
#include "persist/CommaText.h"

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
    return {FuzzTextBytes(EncodeStringList(plain)), FuzzTextBytes(EncodeStringList(repeated)),
            FuzzTextBytes(EncodeStringList(nested)), FuzzTextBytes(EncodeIntList(numbers))};
}
