/*
 * Builds the default text styles once as a single text and serves every request from it. Fixed
 * tables supply the general styles, and loops over pedigree sizes and ancestor levels generate the
 * pedigree and circular families between them. The public functions take the text apart again,
 * either to list the names or to fill gaps in a style map. The list order is therefore set by the
 * build order, and the separators ";" and "," bind whoever adds a style.
 */
#include "forms/render/DefaultTextStyles.h"

#include "values/TextStyle.h"
#include "text/Split.h"

namespace {

// A name must hold neither "," nor ";", because the entry is later cut at its first comma and the
// list at each semicolon. The description may hold commas but no semicolon.
struct DefaultStyle
{
    const char* name;
    const char* description;
};

// The general styles before the pedigree and circular families ...
constexpr DefaultStyle kLeadingStyles[] = {
    {"Default", "Times New Roman,10"},     {"Print Header", "Times New Roman,12,Bold"},
    {"Print Footer", "Times New Roman,8"}, {"Report Column Headers", "Times New Roman,10,Bold"},
    {"Report Text", "Times New Roman,10"}, {"Report Group Header", "Times New Roman,12"},
};

// ... and after them.
constexpr DefaultStyle kTrailingStyles[] = {
    {"Pedigree - Name", "Times New Roman,14,Bold SmallCaps"},
    {"Pedigree - Details", "Times New Roman,10"},
    {"Pedigree - Signature", "Times New Roman,12"},
    {"Pedigree - Name & Address", "Times New Roman,12"},
    {"Logo", "Times New Roman,18,Italic"},
    {"Record Details", "Times New Roman,10"},
    {"Letter", "Times New Roman,12"},
    {"Mating Cert. - Details", "Times New Roman,13"},
    {"Mating Cert. - Dates", "Times New Roman,10"},
    {"Mating Cert. - Owner Details", "Times New Roman,10"},
    {"Mating Cert. - Name & Address", "Times New Roman,11"},
    {"Mating Cert. - Fees", "Times New Roman,10"},
    {"Mating Cert. - Bottom Message", "Times New Roman,9"},
    {"Label", "Times New Roman,10"},
    {"Envelope", "Times New Roman,16,Bold"},
    {"Text Form", "Courier New,10,FixedWidth"},
    {"HTML Form", "Courier New,10,FixedWidth"},
    {"Trial Mating - Heading", "Times New Roman,14,Bold SmallCaps"},
    {"Trial Mating - Details", "Times New Roman,11"},
    {"Trial Mating - Name & Address", "Times New Roman,11"},
    {"Litter Pedigree - Heading", "Times New Roman,14,Bold SmallCaps"},
    {"Litter Pedigree - Details", "Times New Roman,11"},
    {"Litter Pedigree - Name & Address", "Times New Roman,11"},
    {"Pedigree Cover Sheet", "Times New Roman,14"},
    {"Pedigree Cover Sheet - Details", "Times New Roman,11"},
    {"Document Table", "Courier New,9,FixedWidth"},
    {"Merge - Fixed Width - Tiny", "Courier New,6,FixedWidth Bold"},
    {"Merge - Fixed Width - Small", "Courier New,8,FixedWidth Bold"},
    {"Merge - Fixed Width - Medium", "Courier New,10,FixedWidth Bold"},
    {"Merge - Fixed Width - Large", "Courier New,12,FixedWidth Bold"},
    {"Merge - Fixed Width - Huge", "Courier New,18,FixedWidth Bold"},
    {"Merge - Proportional - Tiny", "Arial,6,Bold"},
    {"Merge - Proportional - Small", "Arial,7,Bold"},
    {"Merge - Proportional - Medium", "Arial,10,Bold"},
    {"Merge - Proportional - Large", "Arial,12,Bold"},
    {"Merge - Proportional - Huge", "Arial,18,Bold"},
    {"Litter Cert. - Caption", "Times New Roman,16,Bold SmallCaps"},
    {"Litter Cert. - Details", "Times New Roman,12"},
    {"Normal", "Times New Roman,11"},
    {"Stud Card - Parents", "Times New Roman,16"},
    {"Stud Card - G-Parents", "Times New Roman,12"},
    {"Stud Card - GG-P", "Times New Roman,10"},
    {"Stud Card - GGG-P", "Times New Roman,8"},
    {"Stud Card - Title - Black", "Times New Roman,24,Bold Black"},
    {"Stud Card - Title - White", "Times New Roman,24,Bold White"},
    {"Stud Card - Pedigree Name", "Times New Roman,24,Bold Black"},
    {"Stud Card - Pedigree Details", "Times New Roman,9"},
    {"Picture Label", "Times New Roman,7"},
    {"Ancestor Entry - Parents", "Arial,11"},
    {"Ancestor Entry - G-Parents", "Arial,10"},
    {"Ancestor Entry - GG-P", "Arial,9"},
    {"Ancestor Entry - GGG-P", "Arial,9"},
};

// The generation limits fix the shape of the size tables: sizes 3 to 8 make 8 - 3 + 1 = 6 columns,
// and the largest pedigree sets the number of levels. Changing a limit means changing the rows and
// columns of kLevels too.
constexpr int kFirstGenerations = 3;
constexpr int kLastGenerations = 8;
constexpr int kGenerationsCount = kLastGenerations - kFirstGenerations + 1;

// One ancestor level of the families; a pedigree of N generations uses the first N levels. The sizes
// are by generations from 3 to 8, 0 where the pedigree has no such level.
struct AncestorLevel
{
    const char* name;
    // One size for all pedigrees, unlike the arrays below, which are indexed by generations - 3.
    int labelSize;
    int nameSizes[kGenerationsCount];
    int detailsSizes[kGenerationsCount];
    int circularSizes[kGenerationsCount];
};

// Ordered from the nearest ancestors outwards, as the loops take the first N rows. Row i has its
// first size in the column of i + 1 generations: "GGGG-P" is row 4, so the columns for 3 and 4
// generations are 0 and its sizes start at 5. The loops stop at level < generations and so never
// read a 0.
constexpr AncestorLevel kLevels[kLastGenerations] = {
    {"Parents", 7, {18, 18, 16, 12, 12, 12}, {8, 8, 8, 8, 8, 8}, {12, 12, 12, 9, 9, 9}},
    {"G-Parents", 7, {15, 14, 13, 11, 11, 11}, {8, 8, 8, 8, 8, 8}, {10, 10, 10, 8, 8, 8}},
    {"GG-P", 7, {13, 12, 12, 9, 10, 10}, {7, 7, 7, 6, 7, 7}, {9, 9, 9, 7, 7, 7}},
    {"GGG-P", 6, {0, 10, 9, 8, 8, 8}, {0, 6, 6, 6, 6, 6}, {0, 7, 7, 6, 6, 6}},
    {"GGGG-P", 5, {0, 0, 7, 7, 7, 7}, {0, 0, 5, 5, 5, 5}, {0, 0, 5, 5, 5, 5}},
    {"GGGGG-P", 5, {0, 0, 0, 6, 6, 6}, {0, 0, 0, 5, 5, 5}, {0, 0, 0, 5, 5, 5}},
    {"GGGGGG-P", 5, {0, 0, 0, 0, 5, 5}, {0, 0, 0, 0, 5, 5}, {0, 0, 0, 0, 4, 4}},
    {"GGGGGGG-P", 3, {0, 0, 0, 0, 0, 4}, {0, 0, 0, 0, 0, 4}, {0, 0, 0, 0, 0, 3}},
};

// The separator goes in front of each entry but the first, so the list has no empty entry at
// either end.
void AddEntry(CString& list, LPCTSTR name, LPCTSTR description)
{
    if (!list.IsEmpty()) list += ";";
    list += name;
    list += ",";
    list += description;
}

// The flags bring their own leading comma, so that "" leaves none behind: size 7 with ",Italic"
// gives "Arial,7,Italic", and size 18 without flags gives "Times New Roman,18".
void AddSizedEntry(CString& list, const CString& name, LPCTSTR face, int size, LPCTSTR flags)
{
    CString description;
    description.Format("%s,%d%s", face, size, flags);
    AddEntry(list, name, description);
}

// Each size of pedigree gets one title style and three styles per level. For 3 generations that is
// 1 + 3 * 3 = 10 entries, among them "3G - Parents Name" with "Times New Roman,18"; sizes 3 to 8
// together make 6 + 3 * 33 = 105.
void AddPedigreeFamilies(CString& list)
{
    for (int generations = kFirstGenerations; generations <= kLastGenerations; ++generations) {
        const int column = generations - kFirstGenerations;
        CString prefix;
        prefix.Format("%dG - ", generations);
        AddEntry(list, prefix + "Gen. Titles", "Arial,8,Italic");
        for (int level = 0; level < generations; ++level) {
            const AncestorLevel& sizes = kLevels[level];
            const CString name = prefix + sizes.name;
            AddSizedEntry(list, name + " Label", "Arial", sizes.labelSize, ",Italic");
            AddSizedEntry(list, name + " Name", "Times New Roman", sizes.nameSizes[column], "");
            AddSizedEntry(list, name + " Details", "Times New Roman", sizes.detailsSizes[column], "");
        }
    }
}

// One style per level and size, for example "Circular - 6G GG-P": level 2, column 3, size 7. That
// makes 33 entries.
void AddCircularFamilies(CString& list)
{
    for (int generations = kFirstGenerations; generations <= kLastGenerations; ++generations) {
        for (int level = 0; level < generations; ++level) {
            CString name;
            name.Format("Circular - %dG %s", generations, kLevels[level].name);
            AddSizedEntry(list, name, "Times New Roman",
                          kLevels[level].circularSizes[generations - kFirstGenerations], "");
        }
    }
    // Added once after the loops, since the name carries no generation count and would otherwise
    // be repeated for every size.
    AddEntry(list, "Circular - Middle", "Times New Roman,11");
}

// The parts add up to 6 leading, 105 pedigree, 34 circular and 52 trailing styles, 197 in all.
// kDefaultTextStyleCount states the same number and has to follow any change to the tables.
CString BuildDefaultList()
{
    CString list;
    for (const DefaultStyle& style : kLeadingStyles)
        AddEntry(list, style.name, style.description);
    AddPedigreeFamilies(list);
    AddCircularFamilies(list);
    for (const DefaultStyle& style : kTrailingStyles)
        AddEntry(list, style.name, style.description);
    return list;
}

// Each entry of the list as its name and its description.
template <class Visit> void ForEachDefaultStyle(Visit visit)
{
    CStringArray entries;
    SplitStringAt(GetDefaultTextStyleList(), entries, ';', SplitTrim, -1, '\0', '\0');
    for (INT_PTR i = 0; i < entries.GetSize(); ++i) {
        // Only the first comma divides an entry, so "Print Header,12" style commas stay in the
        // description: "Print Header,Times New Roman,12,Bold" gives "Print Header" and "Times New
        // Roman,12,Bold". An entry without a comma or with an empty name is skipped.
        const int comma = entries[i].Find(',');
        if (comma > 0) visit(entries[i].Left(comma), entries[i].Mid(comma + 1));
    }
}

} // namespace

const CString& GetDefaultTextStyleList()
{
    // Built on the first call; the language makes this initialization happen once even when
    // threads race for it. Callers get a reference to the one shared text.
    static const CString list = BuildDefaultList();
    return list;
}

// Appends to the array without clearing it, so names already there stay in front.
void GetDefaultTextStyleNames(CStringArray& names)
{
    ForEachDefaultStyle([&](const CString& name, const CString&) { names.Add(name); });
}

// The looked-up description is not used; only whether the name exists matters. A second run finds
// all names present and changes nothing.
void AddMissingDefaultTextStyles(CNamedStringMap& styles)
{
    ForEachDefaultStyle([&](const CString& name, const CString& description) {
        CString own;
        if (!styles.Lookup(name, own)) styles.SetAt(name, description);
    });
}
