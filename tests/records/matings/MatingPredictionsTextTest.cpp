// The ready-made mating predictions texts: the parents' details, then the listings of each stock form.

#include "records/matings/MatingPredictionsText.h"

#include "text/TermTable.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The listing modes of the text's expected-offspring fields, in order.
std::vector<int> FieldModes(const CString& text)
{
    std::vector<int> modes;
    for (int at = text.Find("<ExpectedOffspring,"); at >= 0; at = text.Find("<ExpectedOffspring,", at + 1))
        modes.push_back(text[at + 19] - '0');
    return modes;
}

TEST(MatingPredictionsText, EachStockFormAsksForTheListingItNames)
{
    EXPECT_EQ(FieldModes(BuildMatingPredictionsText(kPredictGenotypes)), std::vector<int>{1});
    EXPECT_EQ(FieldModes(BuildMatingPredictionsText(kPredictPhenotypes)), std::vector<int>{2});
    EXPECT_EQ(FieldModes(BuildMatingPredictionsText(kPredictPhenotypesWithCarriedTraits)),
              std::vector<int>{3});
    EXPECT_EQ(FieldModes(BuildMatingPredictionsText(kPredictCarriedTraits)), std::vector<int>{5});
    EXPECT_EQ(FieldModes(BuildMatingPredictionsText(kPredictGenotypesWithPhenotypes)), std::vector<int>{4});
    EXPECT_EQ(FieldModes(BuildMatingPredictionsText(kPredictAllInformation)),
              (std::vector<int>{1, 2, 3, 5, 4}));
    EXPECT_TRUE(FieldModes(BuildMatingPredictionsText(6)).empty());
    EXPECT_TRUE(FieldModes(BuildMatingPredictionsText(-1)).empty());
}

TEST(MatingPredictionsText, TheParentsDetailsComeFirstWithTheirTermsSubstituted)
{
    const CString text = BuildMatingPredictionsText(kPredictCarriedTraits);
    const CString start = SubstitutedTerms("~MatingPredictions~\r\n\r\n~Father~: <FatherFullTitledName>\r\n"
                                           "[e,[m~FullBreed~]: %\r\n,[m<FatherType>]]");
    EXPECT_EQ(text.Left(start.GetLength()), start);
    const int mother = text.Find(SubstitutedTerms("\r\n\r\n~Mother~: <MotherFullTitledName>\r\n"));
    ASSERT_GT(mother, 0);
    EXPECT_GT(text.Find("[m<MotherCarriedTraits>]]\r\n \r\n \r\n"), mother);
    EXPECT_EQ(text.Right(int(strlen("<ExpectedOffspring,5,1>\r\n\r\n"))), "<ExpectedOffspring,5,1>\r\n\r\n");
    EXPECT_EQ(text.Find('~'), -1);
}

} // namespace
