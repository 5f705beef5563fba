#include "persist/RelationNames.h"

#include "persist/LineBreaks.h"
#include "text/AnsiChars.h"
#include "text/Split.h"
#include "text/TermTable.h"

namespace {

constexpr int kNameCount = 24;

// The words of the six kinds, singular then plural; each gives an abbreviated and a full name.
const LPCTSTR kWords[] = {"parent", "parents",  "sire", "sires", "dam",      "dams",
                          "child",  "children", "son",  "sons",  "daughter", "daughters"};

// One text of 24 names per generation, filled in ascending order and kept for the run.
CStringArray& GenerationCache()
{
    static CStringArray cache;
    return cache;
}

int SplitNames(const CString& text, CStringArray& names)
{
    names.RemoveAll();
    return SplitStringAt(text, names, ',', SplitTrim);
}

} // namespace

CString MakeRelationName(int generation, LPCTSTR word, BOOL fullForm)
{
    const int level = generation + 1;
    CString name;
    if (fullForm) {
        for (int i = 0; i < level - 2; ++i)
            name += "Great ";
        if (level >= 2) name += "Grand";
    } else {
        for (int i = 0; i < level - 1; ++i)
            name += 'G';
        if (level >= 2) name += '-';
    }
    CString rest(word);
    // After "Grand" the word joins in lower case ("Grandsire"); on its own or after "-" it is a
    // word of its own and starts with a capital ("GG-Sire").
    const bool joined = !name.IsEmpty() && IsAnsiLetter(BYTE(name[name.GetLength() - 1]));
    if (!joined && !rest.IsEmpty()) rest.SetAt(0, char(AnsiToUpper(BYTE(rest[0]))));
    return name + rest;
}

void BuildGenerationNames(int generation)
{
    if (generation < 0) generation = 0;
    CString key;
    key.Format("~Gen%dNames~", generation);
    CString text;
    SubstituteTerms(key, text);

    CStringArray parts;
    if (SplitNames(text, parts) != kNameCount) {
        CStringArray names;
        for (LPCTSTR word : kWords) {
            names.Add(MakeRelationName(generation, word, FALSE));
            names.Add(MakeRelationName(generation, word, TRUE));
        }
        JoinStringRange(text, names, ",");
    }

    CStringArray& cache = GenerationCache();
    if (cache.GetSize() <= generation) cache.SetSize(generation + 1);
    cache[generation] = text;
}

void GetGenerationNames(int generation, CStringArray* names)
{
    if (generation < 0) generation = 0;
    CStringArray& cache = GenerationCache();
    for (int g = int(cache.GetSize()); g <= generation; ++g)
        BuildGenerationNames(g);
    if (!names) return;
    if (SplitNames(cache[generation], *names) != kNameCount) {
        BuildGenerationNames(generation);
        SplitNames(cache[generation], *names);
    }
}

CString GetRelationName(int generation, int flags)
{
    int kind = flags & RELATION_KINDMASK;
    if (kind > 4) kind = 5;
    const int index = kind * 4 + (flags & RELATION_PLURAL ? 2 : 0) + (flags & RELATION_FULL ? 1 : 0);
    CStringArray names;
    GetGenerationNames(generation, &names);
    CString name = index < names.GetSize() ? names[index] : CString();
    if (flags & RELATION_LOWER)
        MakeLowerAnsi(name);
    else if (flags & RELATION_UPPER)
        MakeUpperAnsi(name);
    return name;
}

CString GetAncestorName(int generation, BOOL plural)
{
    return GetRelationName(generation, RELATION_FULL | (plural ? RELATION_PLURAL : 0));
}
