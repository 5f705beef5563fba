#include "pedigree/charts/AncestorTemplates.h"

#include "pedigree/forms/FieldMarkup.h"
#include "values/StyleValue.h"

namespace {

// The area of the centre, and of the sex label in the north-west corner.
constexpr int kCentreArea = 0;
constexpr int kLabelArea = 6;
// The label shows for the parents, grandparents and great-grandparents.
constexpr DWORD kLabelledGenerations = 0x7;
constexpr DWORD kAllGenerations = 0xFF;
// The name line stands for a missing ancestor and highlights titles.
constexpr DWORD kTreeNameFlags = kNameMissingWrapper | kNameHighlightTitles;
// Generations whose details still have areas of their own, and those whose details sit inside a box.
constexpr int kLastAreaGeneration = 2;
constexpr int kLastInnerGeneration = 1;

// A further text on a new line, and after a comma; the arguments are the style name and the text.
constexpr LPCTSTR kLineJoin = "[e,{f%s}\r\n,[m%s]]";
constexpr LPCTSTR kCommaJoin = "[:e:, {f%s}:[m%s]]";

} // namespace

CString AncestorTextStyleName(int generations, int generation, EAncestorTextKind kind)
{
    if (generation < 0 || generation >= generations) return CString();
    CString word;
    if (generation == 0)
        word = "Parents";
    else if (generation == 1)
        word = "G-Parents";
    else
        word = CString('G', generation) + "-P";
    static constexpr LPCTSTR kKinds[] = {"Name", "Details", "Label"};
    CString name;
    name.Format("%dG - %s %s", generations, LPCTSTR(word), kKinds[kind]);
    return name;
}

CString AncestorTitleStyleName(int generations)
{
    CString name;
    name.Format("%dG - Gen. Titles", generations);
    return name;
}

void AddAreaText(CTextAreas& areas, int generation, int generations, DWORD generationMask, int area,
                 EAncestorTextKind kind, LPCTSTR text, BOOL commaJoin)
{
    if (!text || !*text || generation >= generations || !(generationMask >> generation & 1)) return;
    const CString style = AncestorTextStyleName(generations, generation, kind);
    if (!areas.m_texts[area].IsEmpty()) {
        CString joined;
        joined.Format(commaJoin ? kCommaJoin : kLineJoin, LPCTSTR(style), text);
        areas.m_texts[area] += joined;
        return;
    }
    areas.m_styleNames[area] = style;
    areas.m_texts[area] = text;
}

void GenerateGenerationText(CTextAreas& areas, int generation, int generations, const CStyleValue& options,
                            int gridStyle)
{
    areas.Reset();
    const int g = generation;
    const bool bracketed = gridStyle == kGridBracketed;
    if (!bracketed)
        AddAreaText(areas, g, generations, kLabelledGenerations, kLabelArea, kAncestorLabel,
                    "<GenderAsAncestor>", FALSE);
    AddAreaText(areas, g, generations, kAllGenerations, kCentreArea, kAncestorName,
                BuildAncestorNameMarkup(options, kTreeNameFlags, "", "^"), FALSE);
    const int target = g <= kLastInnerGeneration ? kFieldsTreeBoxInner : kFieldsTreeBoxOuter;
    const bool ownAreas = g <= kLastAreaGeneration && !bracketed;
    for (int align = 0; align < kTextAreaCount; ++align) {
        const CString fields = BuildAncestorFieldsMarkup(options, target, TRUE, align, "", "", g);
        AddAreaText(areas, g, generations, DWORD(1) << g, ownAreas ? align : kCentreArea, kAncestorDetails,
                    fields, g > kLastInnerGeneration);
    }
}
