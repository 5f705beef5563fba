/*
 * Checks the ordering, loose date matching and searching of breeding entries, each of which holds
 * a father, a mother and a birth date. Sorting and searching share numbered orders, and a search
 * gives a meaningful result only in a list already sorted by the order it is given. Date matching
 * is a separate, looser rule than date sorting. The entries are made by one helper and need no
 * register, as the names and record numbers are set by hand.
 */
#include "reports/BreedingEntry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

// The default record numbers are the same for each entry, so two entries differ only in what a
// case passes explicitly.
CBreedingEntry Breeding(const char* father, const char* mother, CPartialDate born = CPartialDate(),
                        int fatherRecord = 1, int motherRecord = 2)
{
    CBreedingEntry entry;
    entry.m_strFatherName = father;
    entry.m_strMotherName = mother;
    entry.m_nFather = fatherRecord;
    entry.m_nMother = motherRecord;
    entry.m_dateOfBirth = born;
    return entry;
}

TEST(BreedingEntryTest, ADatedLitterSortsBeforeAnUndatedOneOfTheSameParentsInEveryOrder)
{
    const CBreedingEntry dated = Breeding("Gus", "Gina", CPartialDate(2003, 5, 1));
    const CBreedingEntry undated = Breeding("Gus", "Gina");
    // With equal parents the date decides in each of the 12 orders, and swapping the arguments
    // must flip the sign, which sorting relies on.
    for (int order = 0; order < 12; ++order) {
        EXPECT_EQ(CompareBreedingEntries(dated, undated, order), -1) << order;
        EXPECT_EQ(CompareBreedingEntries(undated, dated, order), 1) << order;
        EXPECT_EQ(CompareBreedingEntries(undated, undated, order), 0) << order;
    }
    // A number outside 0 to 11 makes any two entries equal instead of failing.
    EXPECT_EQ(CompareBreedingEntries(dated, undated, 12), 0);
    EXPECT_EQ(CompareBreedingEntries(dated, undated, -1), 0);
}

TEST(BreedingEntryTest, EachOrderComparesItsKeysInTurn)
{
    // a and b differ in every key; the first key of each order decides.
    const CBreedingEntry a = Breeding("Abe", "Zoe", CPartialDate(2005, 1, 1), 9, 1);
    const CBreedingEntry b = Breeding("Bob", "Amy", CPartialDate(2001, 1, 1), 1, 9);
    // Entry a is lower than b only in the father's name (Abe, Bob) and the mother's record (1, 9).
    // A -1 therefore means that one of these leads the order, and a 1 that the mother's name, the
    // date or the father's record does.
    const int expected[12] = {-1, -1, 1, 1, 1, 1, 1, 1, -1, -1, 1, 1};
    for (int order = 0; order < 12; ++order)
        EXPECT_EQ(CompareBreedingEntries(a, b, order), expected[order]) << order;
}

TEST(BreedingEntryTest, NamesIgnoreCaseAndAccentsAndAnEmptyNameComesLast)
{
    const CBreedingEntry plain = Breeding("Rene", "Amy", CPartialDate(2003, 1, 1));
    // \xC9 is E with an acute accent in the Western single-byte code page. The hex escape ends
    // there because N is not a hex digit.
    const CBreedingEntry accented = Breeding("R\xC9NE", "Bea", CPartialDate(2001, 1, 1));
    // Order 0 goes on to the mothers, Amy before Bea, and order 1 to the dates, 2003 after 2001.
    EXPECT_EQ(CompareBreedingEntries(plain, accented, 0), -1) << "equal fathers fall through to the mothers";
    EXPECT_EQ(CompareBreedingEntries(plain, accented, 1), 1) << "and in order 1 to the dates";
    const CBreedingEntry unnamed = Breeding("", "Amy", CPartialDate(2003, 1, 1));
    for (int order : {0, 1}) {
        // A plain string comparison would put the empty name first, so it needs its own rule, in
        // both directions.
        EXPECT_EQ(CompareBreedingEntries(unnamed, Breeding("Zed", "Amy"), order), 1) << order;
        EXPECT_EQ(CompareBreedingEntries(Breeding("Zed", "Amy"), unnamed, order), -1) << order;
    }
}

TEST(BreedingEntryTest, DatesSortByATotalOrderAndMatchLoosely)
{
    // Within a year an unknown month sorts before the known ones, an unknown day before known days.
    std::vector<CPartialDate> dates{CPartialDate(2003, 6, 1), CPartialDate(),
                                    CPartialDate(2003, 0, 0), CPartialDate(2003, 5, 0),
                                    CPartialDate(2003, 5, 2), CPartialDate(2002, 9, 9)};
    // A fixed seed repeats the same shuffles on each run. The sorted result must not depend on the
    // starting order.
    std::mt19937 random(7);
    for (int round = 0; round < 5; ++round) {
        std::shuffle(dates.begin(), dates.end(), random);
        std::vector<CBreedingEntry> entries;
        for (const CPartialDate& date : dates)
            entries.push_back(Breeding("Gus", "Gina", date));
        SortBreedingEntries(entries, kBreedingsByFatherMotherDate);
        std::vector<CPartialDate> sorted;
        for (const auto& entry : entries)
            sorted.push_back(entry.m_dateOfBirth);
        EXPECT_EQ(sorted, (std::vector<CPartialDate>{CPartialDate(2002, 9, 9), CPartialDate(2003, 0, 0),
                                                     CPartialDate(2003, 5, 0), CPartialDate(2003, 5, 2),
                                                     CPartialDate(2003, 6, 1), CPartialDate()}));
    }
    // A zero month or day matches any value in its place, but the years must agree, and a wholly
    // unknown date matches only another unknown one. Matching is not sorting: 2003 alone matches 1
    // June 2003 here, yet the two sort apart.
    EXPECT_TRUE(BreedingDatesMatch(CPartialDate(2003, 0, 0), CPartialDate(2003, 6, 1)));
    EXPECT_TRUE(BreedingDatesMatch(CPartialDate(2003, 6, 0), CPartialDate(2003, 6, 9)));
    EXPECT_TRUE(BreedingDatesMatch(CPartialDate(), CPartialDate()));
    EXPECT_FALSE(BreedingDatesMatch(CPartialDate(2003, 6, 1), CPartialDate(2003, 6, 2)));
    EXPECT_FALSE(BreedingDatesMatch(CPartialDate(2003, 6, 0), CPartialDate(2003, 7, 0)));
    EXPECT_FALSE(BreedingDatesMatch(CPartialDate(2003, 0, 0), CPartialDate(2004, 0, 0)));
    EXPECT_FALSE(BreedingDatesMatch(CPartialDate(2003, 0, 0), CPartialDate()));
}

TEST(BreedingEntryTest, FindAnswersTheFirstOfEqualNeighboursOrWhereTheKeyWouldGo)
{
    std::vector<CBreedingEntry> entries;
    // A miss is answered as -(position) - 1, which stays negative even for position 0, as in this
    // empty list.
    EXPECT_EQ(FindBreedingEntry(Breeding("Gus", "Gina"), entries, 6), -1);
    // The fathers are pushed in rising order, so the list is already sorted for order 6 and can be
    // searched.
    for (int father : {1, 3, 3, 3, 5})
        entries.push_back(Breeding("", "", CPartialDate(2003, 1, 1), father, 2));
    // Fathers 3 stand at positions 1 to 3, and searching with the middle one still answers 1.
    EXPECT_EQ(FindBreedingEntry(entries[2], entries, 6), 1);
    // Father 4 would go in at position 4, giving -5. Father 0 goes in front, giving -1, and father
    // 9 goes at the end, position 5, giving -6.
    EXPECT_EQ(FindBreedingEntry(Breeding("", "", CPartialDate(2003, 1, 1), 4, 2), entries, 6), -5);
    EXPECT_EQ(FindBreedingEntry(Breeding("", "", CPartialDate(2003, 1, 1), 0, 2), entries, 6), -1);
    EXPECT_EQ(FindBreedingEntry(Breeding("", "", CPartialDate(2003, 1, 1), 9, 2), entries, 6), -6);
}

} // namespace
