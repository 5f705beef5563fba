/*
 * Translates a column style code into option bits, for the subject and for each generation of
 * ancestors, and into a readable name. The code is a set of flags, so one code can ask for several
 * extras, while the importable style is recognised only as an exact value.
 * SetDefaultSubjectOptions picks a row by layout, sets that row's bits and then calls the row's
 * add function for the animal, litter or trial mating. SetDefaultAncestorOptions gives less detail
 * the further out a generation is. Both clear the option set first, so earlier settings do not
 * survive.
 */
#include "pedigree/forms/PedigreeColumnStyles.h"

#include "pedigree/forms/AncestorOptions.h"
#include "text/TermTable.h"
#include "values/StyleValue.h"

namespace {

constexpr int kSouthEast = 7;

// A full-breed style (1) or a variety one (2), from the style's two low bits.
BOOL IsFullBreedStyle(int style)
{
    // Both bits are compared, so a code with both or neither of them is neither a full-breed nor a
    // variety style and gets no breed or variety option.
    return (style & (kColumnFullBreed | kColumnVariety)) == kColumnFullBreed;
}

BOOL IsVarietyStyle(int style)
{
    return (style & (kColumnFullBreed | kColumnVariety)) == kColumnVariety;
}

void SetBits(CStyleValue& options, std::initializer_list<int> bits)
{
    for (int bit : bits)
        options.SetBit(bit, TRUE);
}

// The three add functions map the same style flags to different bits: registration numbers are bit
// 7 here but bit 6 for litters and trial matings, and inbreeding is bit 20 here but 13 there.
// Predicted phenotypes set nothing for an animal.
void AddAnimalStyleOptions(int style, CStyleValue& options)
{
    SetBits(options, {206, 223, 224, 67, 68});
    if (style == kColumnImportable) return;
    if (IsFullBreedStyle(style)) options.SetBit(0, TRUE);
    if (IsVarietyStyle(style)) SetBits(options, {64, 2});
    if (style & kColumnRegNos) options.SetBit(7, TRUE);
    if (style & kColumnInbreeding) options.SetBit(20, TRUE);
}

void AddLitterStyleOptions(int style, CStyleValue& options)
{
    SetBits(options, {200, 231, 232, 67, 68});
    if (IsFullBreedStyle(style)) options.SetBit(0, TRUE);
    if (IsVarietyStyle(style)) SetBits(options, {64, 2});
    if (style & kColumnPhenotypes) options.SetBit(18, TRUE);
    if (style & kColumnRegNos) options.SetBit(6, TRUE);
    if (style & kColumnInbreeding) options.SetBit(13, TRUE);
}

void AddTrialMatingStyleOptions(int style, CStyleValue& options)
{
    SetBits(options, {68, 69});
    // Must come before the bits below are set and after the layout row's own, which it may drop.
    // Bit 230 is then set for every trial mating layout, whether its row lists it or not.
    options.m_masks[3] = 0;
    SetBits(options, {206, 223, 224, 230});
    if (IsFullBreedStyle(style)) options.SetBit(0, TRUE);
    if (IsVarietyStyle(style)) SetBits(options, {65, 66});
    if (style & kColumnPhenotypes) options.SetBit(24, TRUE);
    if (style & kColumnRegNos) options.SetBit(6, TRUE);
    if (style & kColumnInbreeding) options.SetBit(13, TRUE);
}

} // namespace

int GetDefaultPedigreeColumnStyle()
{
    return kColumnVariety;
}

int GetDefaultPedigreeColumnStyle2()
{
    return GetDefaultPedigreeColumnStyle();
}

// The order of the add calls fixes the order of the extras: 0x62 gives the variety's name followed
// by " + Reg. No.s & Inbreeding". The name becomes part of a stock form's name, so changing it
// renames those forms.
CString GetColumnStyleName(int code)
{
    if (code == kColumnImportable) return "Importable";
    CString name = SubstitutedTerms((code & kColumnFullBreed) ? "~FullBreed~" : "~Variety~");
    CString extras;
    auto add = [&](int bit, LPCTSTR extra) {
        if (!(code & bit)) return;
        if (!extras.IsEmpty()) extras += " & ";
        extras += extra;
    };
    add(kColumnRegNos, "Reg. No.s");
    add(kColumnInbreeding, "Inbreeding");
    add(kColumnPhenotypes, "Predicted Phenotypes");
    if (!extras.IsEmpty()) name += " + " + extras;
    return name;
}

// Fills three parallel arrays, in which one index describes one style. Without options there are
// eight codes: 0x02 first as the default, then 0x61, 0x21, 0x41, 0x01, 0x62, 0x22 and 0x42.
void ListColumnStyles(CArray<int, int>& codes, CStringArray& names, CArray<int, int>& flags, int options)
{
    codes.RemoveAll();
    names.RemoveAll();
    flags.RemoveAll();
    const int defaultStyle = GetDefaultPedigreeColumnStyle();
    BOOL metDefault = FALSE;
    auto add = [&](int code) {
        codes.Add(code);
        names.Add(GetColumnStyleName(code));
        // The flag is 0 for a code with the full breed or phenotypes and 1 for the rest: 0x62 gets
        // 1, 0x12 gets 0, and the importable style also gets 1.
        flags.Add((code & (kColumnFullBreed | kColumnPhenotypes)) ? 0 : 1);
    };
    for (int base : {int(kColumnFullBreed), int(kColumnVariety)}) {
        for (int phenotypes : {int(kColumnPhenotypes), 0}) {
            if (phenotypes && !(options & kListPhenotypeStyles)) continue;
            for (int regNos : {int(kColumnRegNos), 0}) {
                for (int inbreeding : {int(kColumnInbreeding), 0}) {
                    const int code = base + phenotypes + regNos + inbreeding;
                    // The default is held back here and inserted at the front after the loops, so
                    // it is not listed twice.
                    if (code == defaultStyle)
                        metDefault = TRUE;
                    else
                        add(code);
                }
            }
        }
    }
    if (options & kListImportableStyle) add(kColumnImportable);
    if (metDefault) {
        codes.InsertAt(0, defaultStyle);
        names.InsertAt(0, GetColumnStyleName(defaultStyle));
        flags.InsertAt(0, 1);
    }
}

void SetDefaultAncestorOptions(int style, int generation, int, CStyleValue& options)
{
    options.Clear();
    if (generation <= 1) options.SetBit(kAncestorFullTitles, TRUE);
    if (generation <= 2) options.SetBit(kAncestorAdditionalTitles, TRUE);
    if (style == kColumnImportable) {
        // Assigning the masks outright replaces whatever the title lines above put in them. Every
        // generation gets these same three details, with no limit by distance.
        options.m_masks[0] = (ULONGLONG(1) << kAncestorFullBreed) | (ULONGLONG(1) << kAncestorDateOfBirth) |
                             (ULONGLONG(1) << kAncestorRegNo);
        options.m_masks[1] = 0;
        return;
    }
    if (IsFullBreedStyle(style)) {
        // The full breed is shown for generations 0 to 2, the short one for 3 to 5, and none
        // beyond.
        if (generation <= 2)
            options.SetBit(kAncestorFullBreed, TRUE);
        else if (generation <= 5)
            options.SetBit(kAncestorShortBreed, TRUE);
    }
    if (IsVarietyStyle(style) && generation <= 5) options.SetBit(kAncestorVariety, TRUE);
    // Registration numbers stop one generation before the variety does: style 0x22 shows both in
    // generation 4 but only the variety in generation 5.
    if ((style & kColumnRegNos) && generation <= 4) options.SetBit(kAncestorRegNo, TRUE);
}

void SetDefaultSubjectOptions(int layout, int style, CStyleValue& options)
{
    options.Clear();
    struct SLayoutRow
    {
        int align;
        // A row with four bits needs no -1, as the loop ends with the array. A shorter row does:
        // its unfilled places are 0, and without the -1 they would set bit 0.
        int bits[4]; // -1 ends the list
        void (*add)(int, CStyleValue&);
    };
    static const SLayoutRow rows[] = {
        {8, {31, 5, 6, 230}, AddAnimalStyleOptions}, {8, {31, 5, 6, 230}, AddAnimalStyleOptions},
        {8, {31, 5, 6, 69}, AddAnimalStyleOptions},  {6, {31, 5, 6, -1}, AddAnimalStyleOptions},
        {0, {31, 5, 6, -1}, AddAnimalStyleOptions},  {6, {31, 5, -1}, AddLitterStyleOptions},
        {0, {31, 5, -1}, AddLitterStyleOptions},     {0, {31, 5, 217, -1}, AddLitterStyleOptions},
        {0, {31, 5, -1}, AddLitterStyleOptions},     {8, {31, 5, 217, -1}, AddLitterStyleOptions},
        {8, {31, -1}, AddTrialMatingStyleOptions},   {6, {31, 230, -1}, AddTrialMatingStyleOptions},
        {0, {31, -1}, AddTrialMatingStyleOptions},
    };
    // Layouts 1 to 5 are an animal's, 6 to 10 a litter's and 11 to 13 a trial mating's.
    if (layout < 1 || layout > 13) return;
    const SLayoutRow& row = rows[layout - 1];
    options.m_nAlign = row.align;
    for (int bit : row.bits) {
        if (bit < 0) break;
        options.SetBit(bit, TRUE);
    }
    row.add(style, options);
    if (layout != 1 && layout != 2 && layout != 5) return;
    // These details stand in the subject box's south-east corner, GC# before Legs.
    for (int bit : {26, 68, 66, 37, 67}) {
        if (!options.IsBitSet(bit)) continue;
        CStyleOptionParam param;
        param.m_nBit = bit;
        param.m_nAlign = kSouthEast;
        options.m_params.Add(param.ToText());
    }
}
