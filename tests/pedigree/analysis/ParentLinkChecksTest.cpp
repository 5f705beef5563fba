/*
 * Pins the rules that judge a parent link: which sexes contradict it, which checks are on offer,
 * how deep a circularity search goes, and when two births lie too close or too far apart. The
 * functions take plain values, with no register behind them. Only the last test prepares shared
 * state, the terms its messages are worded from.
 */
#include "pedigree/analysis/ParentLinkChecks.h"
#include "text/TermTable.h"

#include <gtest/gtest.h>

TEST(ParentLinkChecks, SexOfLinkedParents)
{
    // Sex 2 is unknown, not male: it contradicts both links.
    EXPECT_TRUE(ContradictsMotherLink(1));
    EXPECT_TRUE(ContradictsMotherLink(2));
    EXPECT_FALSE(ContradictsMotherLink(0));
    EXPECT_TRUE(ContradictsFatherLink(0));
    EXPECT_TRUE(ContradictsFatherLink(2));
    EXPECT_FALSE(ContradictsFatherLink(1));
    EXPECT_EQ(DescribeLinkSex(2, "sow", "boar"), "is of unknown sex");
    EXPECT_EQ(DescribeLinkSex(1, "sow", "boar"), "is boar");
    EXPECT_EQ(FormatLinkSexConflict("Ruby", DescribeLinkSex(1, "sow", "boar"), "animal", "Pip", "Dam"),
              "E'Ruby' is boar, but animal 'Pip' refers to it as Dam");
}

TEST(ParentLinkChecks, OfferedChecksAndCircularityDepth)
{
    // With both limits 0 there is nothing to compare; one limit above 0 is enough.
    EXPECT_FALSE(IsGenerationGapCheckAvailable(0, 0));
    EXPECT_TRUE(IsGenerationGapCheckAvailable(0, 30));
    // Of several circularity flags the deepest counts; with none of them set the depth is 0.
    EXPECT_EQ(GetCircularityGenerations(CheckCircularity8 | CheckCircularity32), 32);
    EXPECT_EQ(GetCircularityGenerations(CheckCircularity8 | CheckCircularity16), 16);
    EXPECT_EQ(GetCircularityGenerations(CheckCircularity8), 8);
    EXPECT_EQ(GetCircularityGenerations(CheckAnimalLinkSex), 0);
}

TEST(ParentLinkChecks, GenerationGapInMonths)
{
    AddTerm("mother", "dam", 0);
    AddTerm("father", "sire", 0);
    AddTerm("dateofbirth", "date of birth", 0);
    AddTerm("animal", "animal", 0);
    int animal = 0, fiveBefore = 0, fourBefore = 0;
    ASSERT_TRUE(GetBirthMonthNumber(2024, 3, animal));
    ASSERT_TRUE(GetBirthMonthNumber(2023, 10, fiveBefore));
    ASSERT_TRUE(GetBirthMonthNumber(2023, 11, fourBefore));
    // The gap checks below rely on fourBefore keeping its November value through this failure.
    EXPECT_FALSE(GetBirthMonthNumber(2023, 0, fourBefore)); // a year alone is no birth month

    CStringArray messages;
    // Both end months count, so October to March is a gap of 6, one more than the difference of 5.
    CheckGenerationGap(animal, &fiveBefore, nullptr, 6, 0, messages);
    EXPECT_EQ(messages.GetSize(), 0); // gap 6
    CheckGenerationGap(animal, &fiveBefore, &fourBefore, 6, 0, messages);
    ASSERT_EQ(messages.GetSize(), 1); // gap 5
    EXPECT_EQ(messages[0],
              "Generation gap is less than the minimum when compared to the date of birth of the sire of "
              "this animal (min. 6 month(s))");
    // Each call starts the list anew, so the message of the call before is gone.
    CheckGenerationGap(animal, &fourBefore, &fiveBefore, 0, 5, messages);
    ASSERT_EQ(messages.GetSize(), 1);
    EXPECT_EQ(messages[0],
              "Generation gap is greater than the maximum when compared to the date of birth of the sire "
              "of this animal (max. 5 month(s))");
    CheckGenerationGap(animal, &fourBefore, &fiveBefore, 0, 0, messages);
    EXPECT_EQ(messages.GetSize(), 0);
}
