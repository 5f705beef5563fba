// The stored form of a coded text, read against a dictionary.

#include "fuzz/FuzzTarget.h"
#include "platform/base/String.h"
#include "store/words/CodedText.h"
#include "store/words/WordDictionary.h"

namespace {

const char* const kFuzzWords[] = {"Self", "Black", "Dutch", "Dalmatian", "Agouti", "Rex", "Golden"};

void FillFuzzDictionary(CWordDictionary& dictionary)
{
    for (const char* word : kFuzzWords)
        dictionary.FindOrAdd(word);
}

const CWordDictionary& FuzzDictionary()
{
    static CWordDictionary* dictionary = [] {
        auto* made = new CWordDictionary;
        FillFuzzDictionary(*made);
        return made;
    }();
    return *dictionary;
}

} // namespace

void FuzzOneInput(const BYTE* data, size_t size)
{
    const int available = int(size);
    const int measured = CCodedText::Measure(data, 0, available);
    CCodedText text;
    const int used = text.Load(data, 0, available);
    if (used != measured) __builtin_trap(); // the two readers must agree on the stored form
    CString decoded;
    text.Decode(decoded, FuzzDictionary());
}

std::vector<FuzzBytes> FuzzSeeds()
{
    std::vector<FuzzBytes> seeds;
    for (const char* plain :
         {"Self Black", "Dutch  Agouti Rex", "Golden Dalmatian Self Black Rex", "Unknown words"}) {
        CCodedText text;
        // Words the fuzzing dictionary lacks are added to this one only.
        CWordDictionary dictionary;
        FillFuzzDictionary(dictionary);
        text.Encode(plain, dictionary);
        FuzzBytes stored(size_t(text.GetStoredSize()));
        text.Store(stored.data());
        seeds.push_back(stored);
    }
    return seeds;
}
