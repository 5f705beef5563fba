// Texts of forms, record-name formats and imported templates with their bracket constructs, which
// field values reach: expanded as record names and form texts are. Nesting and output stay bounded.

#include "forms/render/BracketMarkup.h"
#include "fuzz/FuzzText.h"

#include <cstdlib>

void FuzzOneInput(const BYTE* data, size_t size)
{
    const CString expanded = ExpandBracketMarkup(FuzzText(data, size));
    if (expanded.GetLength() > kMaxBracketOutput) std::abort();
}

std::vector<FuzzBytes> FuzzSeeds()
{
    std::vector<FuzzBytes> seeds;
    for (const char* text :
         {"[e, - ,<RegNo>]", "[e*** Not Given ***,,[m[j\r\nRose Cottage,\r\nHill Lane]]]",
          "[s<Var>,Standard,,<Var>]", "[5lab][5rab][cuabc][csHELLO]", "[asn1 2 x 3][apn2.5 3]",
          "[asf1.5 2.25][asc1 2][apc2 1.25]", "[xm2,3,abcdef][xiJohn Paul Smith][xs,Mr Smith,Mr ]",
          "a\\[b]c[e,\\[%,x]", "[,%!e,: ,x][; ja;\r\n\r\n b; ]"})
        seeds.push_back(FuzzTextBytes(text));
    return seeds;
}
