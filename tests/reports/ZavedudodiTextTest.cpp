#include "ReportFixtures.h"

#include "pedigree/analysis/AncestorCollector.h"
#include "reports/ZavedudodiText.h"

namespace {

class ZavedudodiTextTest : public CReportTest
{
protected:
    ZavedudodiTextTest()
    {
        const int grandsire = Add("Gus", kMaleAnimal);
        const int granddam = Add("Gina", kFemaleAnimal);
        sire = Add("Sam", kMaleAnimal, grandsire, granddam);
        const int damsDam = Add("Della", kFemaleAnimal);
        const int damsSire = Add("Dan", kMaleAnimal, -1, damsDam);
        dam = Add("Dora", kFemaleAnimal, damsSire, damsDam);
        subject = Add("Pip", kMaleAnimal, sire, dam);
        collector.SetRegister(&animals);
    }
    static std::vector<CString> Lines(const CString& text)
    {
        std::vector<CString> lines;
        int start = 0;
        for (int end; (end = text.Find('\n', start)) >= 0; start = end + 1)
            lines.push_back(text.Mid(start, end - start));
        return lines;
    }
    int sire, dam, subject;
    CAncestorCollector collector;
};

TEST_F(ZavedudodiTextTest, EveryPositionOfThreeGenerationsThroughRelationPrefixes)
{
    collector.SetSubject(subject);
    const auto lines = Lines(BuildZavedudodiText(collector, 3, "<Name>"));
    ASSERT_EQ(lines.size(), 1u + 3 + 2 + 4 + 8);
    const CString parts = "[e, - ,][e, - ,][e, - ,]";
    EXPECT_EQ(lines[0], " M" + parts + "[e, - ,[mPip]]");
    EXPECT_EQ(lines[1], "--G1------");
    EXPECT_EQ(lines[2], " M-Sam" + parts + "[e, - ,[mSam]]");
    EXPECT_EQ(lines[3], " F-Dora" + parts + "[e, - ,[mDora]]");
    EXPECT_EQ(lines[4], "--G2------");
    EXPECT_EQ(lines[5], " M-Gus" + parts + "[e, - ,[mGus]]");
    EXPECT_EQ(lines[8], " F-Della" + parts + "[e, - ,[mDella]]");
    EXPECT_EQ(lines[9], "--G3------");
    // Position 5 = 101: the mother's father's mother.
    EXPECT_EQ(lines[10 + 5], " F-Della" + parts + "[e, - ,[mDella]]");
    EXPECT_EQ(lines[10 + 0], " M-" + parts + "[e, - ,[m]]") << "a position without an animal";
}

TEST_F(ZavedudodiTextTest, APairListsItsParentsFirstWithoutPrefix)
{
    collector.SetPair(sire, dam);
    const auto lines = Lines(BuildZavedudodiText(collector, 2, ""));
    ASSERT_EQ(lines.size(), 2u + 2 + 4);
    EXPECT_EQ(lines[0], "--G1------");
    EXPECT_EQ(lines[1], " M-Sam[e, - ,][e, - ,][e, - ,]");
    EXPECT_EQ(lines[2], " F-Dora[e, - ,][e, - ,][e, - ,]");
    EXPECT_EQ(lines[4], " M-Gus[e, - ,][e, - ,][e, - ,]");
    EXPECT_EQ(lines[7], " F-Della[e, - ,][e, - ,][e, - ,]");
    collector.SetPair(CAncestorCollector::kNone, CAncestorCollector::kNone);
    EXPECT_EQ(BuildZavedudodiText(collector, 2, ""), "");
}

TEST_F(ZavedudodiTextTest, TheListingStopsAfterSixteenGenerations)
{
    collector.SetSubject(Add("Lone", kMaleAnimal));
    const CString text = BuildZavedudodiText(collector, 17, "");
    const auto lines = Lines(text);
    EXPECT_EQ(lines.size(), 1u + 16 + ((1u << 17) - 2) + 1);
    EXPECT_EQ(lines.back(), "The listing stops after generation 16.");
}

} // namespace
