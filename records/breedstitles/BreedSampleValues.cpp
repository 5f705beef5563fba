/*
 * Fills two parallel lists with sample names and values: the breed slots, a table of fixed texts,
 * then six values for each of 30 animals. The slot breeds come from the database where it has
 * them, otherwise from a table here. Birth dates are worked out beforehand, walking the pair table
 * from animal 11 back through its ancestors; animals that no pair reaches have neither birth date
 * nor registration number.
 */
#include "records/breedstitles/BreedDatabase.h"

#include "records/breedstitles/BreedRecord.h"

#include <chrono>
#include <cstdio>
#include <iterator>

namespace {

constexpr int kSampleAnimalCount = 30;

// The youngest sample animal's date of birth, from which its ancestors' dates follow.
constexpr int kFirstDateAnimal = 11;
constexpr LPCTSTR kFirstDate = "19/11/1981";

struct CDatePair
{
    int source;
    int target;
};

// Each pair is a sample animal and one of its parents: the parent is born 400 days and the pair's
// position before its young, so that every family line runs back in time from animal 11. Later pairs
// overwrite earlier targets.
constexpr CDatePair kSampleDatePairs[] = {
    {11, 6}, {6, 5},   {5, 15},  {15, 22}, {15, 13}, {5, 23}, {23, 25}, {23, 18}, {6, 30},  {30, 9},
    {9, 4},  {9, 27},  {30, 12}, {12, 14}, {12, 27}, {11, 1}, {1, 2},   {2, 28},  {28, 7},  {28, 10},
    {2, 23}, {23, 25}, {23, 18}, {1, 30},  {30, 9},  {9, 4},  {9, 27},  {30, 12}, {12, 14}, {12, 27},
};

// The breed slot of sample animals 1 to 30.
constexpr int kSampleBreedSlots[kSampleAnimalCount] = {2, 1, 1, 1, 1, 4, 4, 1, 1, 3, 1, 2, 2, 3, 5,
                                                       5, 4, 2, 2, 2, 3, 5, 4, 4, 4, 4, 2, 2, 2, 2};

// The slot breeds when the database has none for a slot.
constexpr LPCTSTR kDefaultSlotBreeds[CBreedDatabase::kSampleSlotCount] = {
    "Self Black", "Self White", "Golden Agouti", "Dutch", "Abyssinian", "Peruvian"};

struct CSampleText
{
    LPCTSTR name;
    LPCTSTR value;
};

// The sample texts between the slot breeds and the animals, in the table's order.
constexpr CSampleText kSampleTexts[] = {
    {"animal", "cavy"},
    {"Animal", "Cavy"},
    {"child", "pup"},
    {"Child", "Pup"},
    {"children", "pups"},
    {"Children", "Pups"},
    {"pricemultiplier", ""},
    {"myprefix", "Meadowsweet"},
    {"blankprefix", ""},
    {"DomesticBreeder3Prefix", "Hollybank"},
    {"faults1", "Slight ear fold"},
    {"faults2", "Uneven markings"},
    {"faults3", "White toe nails"},
    {"faults4", "Long in the body"},
    {"faults5", "Coat too soft"},
    {"whatfor1", "Mites"},
    {"vacctype1", "Ivermectin"},
    {"whatfor2", "Ringworm"},
    {"vacctype2", "Antifungal wash"},
    {"whatfor3", "Vitamin C"},
    {"vacctype3", "Supplement"},
    {"animal11picture", "sample11.jpg"},
};

// The sample animals' names; most carry the breeder's own prefix.
constexpr LPCTSTR kSampleAnimalNames[kSampleAnimalCount] = {
    "Meadowsweet Barnaby",  "Meadowsweet Clover",  "Meadowsweet Dandelion", "Meadowsweet Elderflower",
    "Meadowsweet Foxglove", "Meadowsweet Gorse",   "Meadowsweet Heather",   "Hollybank Ivy",
    "Meadowsweet Juniper",  "Meadowsweet Kestrel", "Meadowsweet Lupin",     "Meadowsweet Marigold",
    "Meadowsweet Nettle",   "Meadowsweet Oakleaf", "Meadowsweet Poppy",     "Meadowsweet Quince",
    "Hollybank Rosehip",    "Meadowsweet Sorrel",  "Meadowsweet Thistle",   "Meadowsweet Umber",
    "Meadowsweet Violet",   "Meadowsweet Willow",  "Meadowsweet Yarrow",    "Meadowsweet Zinnia",
    "Meadowsweet Acorn",    "Meadowsweet Bramble", "Meadowsweet Catkin",    "Meadowsweet Damson",
    "Meadowsweet Elm",      "Meadowsweet Fern",
};

constexpr LPCTSTR kAnimal8Tattoo = "6354759622";
constexpr LPCTSTR kAnimal11Tattoo = "123456789";

BOOL ReadSampleDate(const CString& text, std::chrono::sys_days& day)
{
    int d = 0, m = 0, y = 0;
    char end = 0;
    // The trailing %c catches anything after the year: "19/11/1981" converts three items and
    // passes, while "19/11/1981x" converts four and is refused.
    if (std::sscanf(text, "%2d/%2d/%4d%c", &d, &m, &y, &end) != 3) return FALSE;
    const std::chrono::year_month_day date{std::chrono::year(y), std::chrono::month(unsigned(m)),
                                           std::chrono::day(unsigned(d))};
    // Refuses numbers that form no calendar day, such as 31/02/1981; the caller's day is written
    // only after this.
    if (!date.ok()) return FALSE;
    day = date;
    return TRUE;
}

// Writes the form ReadSampleDate reads, since a date written for one pair is read back as the
// source of later ones.
CString WriteSampleDate(std::chrono::sys_days day)
{
    const std::chrono::year_month_day date(day);
    CString text;
    text.Format("%02u/%02u/%04d", unsigned(date.day()), unsigned(date.month()), int(date.year()));
    return text;
}

} // namespace

void CBreedDatabase::GetSampleValues(CStringArray& names, CStringArray& values, CString& added)
{
    CStringArray slotBreeds;
    GetDefaultSlotValues(slotBreeds, kSampleSlotCount, kBreedFullField, added);

    // One element more than there are animals, so that animal numbers index it directly and
    // element 0 stays unused.
    CString dates[kSampleAnimalCount + 1];
    dates[kFirstDateAnimal] = kFirstDate;
    for (int i = 0; i < int(std::size(kSampleDatePairs)); ++i) {
        std::chrono::sys_days day;
        // Pairs are taken in table order, so a source must be animal 11 or have been dated by an
        // earlier pair; otherwise the pair is skipped and its target keeps what it had.
        if (dates[kSampleDatePairs[i].source].IsEmpty() ||
            !ReadSampleDate(dates[kSampleDatePairs[i].source], day))
            continue;
        // Pair 0 takes animal 11's 19/11/1981 back 400 days to 15/10/1980 for animal 6, and pair 1
        // takes that back 401 days to 10/09/1979 for animal 5. Pair 20 dates animal 23 anew, so
        // pairs 21 and 22 repeat its parents to keep them in step.
        dates[kSampleDatePairs[i].target] = WriteSampleDate(day - std::chrono::days(400 + i));
    }

    names.RemoveAll();
    values.RemoveAll();
    // Appends to both lists at once, which keeps names[i] and values[i] a pair.
    auto add = [&](const CString& name, const CString& value) {
        names.Add(name);
        values.Add(value);
    };
    for (int slot = 1; slot <= kSampleSlotCount; ++slot) {
        CString name;
        name.Format("breed%d", slot);
        // Slots count from 1 and the array from 0. A list shorter than the slots and an empty
        // entry both lead to the default breed.
        const BOOL found = slot <= slotBreeds.GetSize() && !slotBreeds[slot - 1].IsEmpty();
        add(name, found ? slotBreeds[slot - 1] : CString(kDefaultSlotBreeds[slot - 1]));
    }
    for (const CSampleText& text : kSampleTexts)
        add(text.name, text.value);
    for (int n = 1; n <= kSampleAnimalCount; ++n) {
        CString prefix, breed, regNo;
        prefix.Format("animal%d", n);
        // The value refers to a slot by name and is not the breed itself: animal 1 has slot 2 and
        // gets "~breed2~".
        breed.Format("~breed%d~", kSampleBreedSlots[n - 1]);
        // Animal 11 has a date and gets "XY 000011"; animal 3 is in no pair, so its number and
        // birth date stay empty.
        if (!dates[n].IsEmpty()) regNo.Format("XY %06d", n);
        const LPCTSTR tattoo = n == 8 ? kAnimal8Tattoo : n == 11 ? kAnimal11Tattoo : "";
        add(prefix + "name", kSampleAnimalNames[n - 1]);
        add(prefix + "breed", breed);
        add(prefix + "tattoo", tattoo);
        add(prefix + "regno", regNo);
        add(prefix + "regbody", "");
        add(prefix + "dob", dates[n]);
    }
}
