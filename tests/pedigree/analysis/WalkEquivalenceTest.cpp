#include "pedigree/analysis/AncestorWalk.h"
#include "pedigree/analysis/Circularity.h"
#include "pedigree/analysis/ParentLinks.h"
#include "pedigree/analysis/PathWalk.h"
#include "store/records/RecordSet.h"

#include <gtest/gtest.h>

#include <random>

namespace {

constexpr int kNobody = CParentLinks::kNone;

// A random pedigree of up to 40 animals: parents mostly older animals (higher numbers), some missing,
// a few anywhere (loops, an animal its own parent), a few animals locked.
void MakePedigree(std::mt19937& random, CParentLinks& links, int& count)
{
    count = 1 + int(random() % 40);
    links.Reset(0);
    const auto parent = [&](int r) {
        const unsigned roll = random() % 100;
        if (roll < 25 || (roll < 97 && r + 1 >= count)) return kNobody;
        if (roll < 97) return r + 1 + int(random() % unsigned(count - r - 1));
        return int(random() % unsigned(count));
    };
    for (int r = 0; r < count; ++r)
        links.SetEntry(r, parent(r), parent(r), random() % 100 < 5);
}

CString NameOf(int r)
{
    CString name;
    name.Format("A%d", r);
    return name;
}

CString TextOf(const CWalkOutcome& outcome)
{
    CInbreedingResult result = outcome.m_counts;
    if (!result.HasCircularity()) return "";
    FormatCircularity(result, outcome.m_loop, result.m_nCircularityFrom, result.m_nCircularityTo, NameOf);
    return result.m_strText;
}

std::vector<int> Members(const CRecordSet& set)
{
    std::vector<int> members;
    for (int r = set.NextMember(0); r != CRecordSet::kNoRecord; r = set.NextMember(r + 1))
        members.push_back(r);
    return members;
}

// The walk the program runs gives what the path-by-path walk gives, on pedigrees with missing parents,
// locks, loops and matings, for every kind and generations 1 to 12 (1 walks as 2).
TEST(WalkEquivalenceTest, TheLayeredWalkCountsAsThePathWalk)
{
    std::mt19937 random(20261215);
    CParentLinks links;
    CAncestorWalk walk;
    int loops = 0, commons = 0;
    for (int pedigree = 0; pedigree < 3000; ++pedigree) {
        int count;
        MakePedigree(random, links, count);
        const BOOL mating = random() % 5 == 0;
        int subject = int(random() % unsigned(count));
        int mother = links.GetMother(subject), father = links.GetFather(subject);
        if (mating) {
            subject = kNobody;
            mother = random() % 8 == 0 ? kNobody : int(random() % unsigned(count));
            father = random() % 8 == 0 ? kNobody : int(random() % unsigned(count));
        }
        for (int g = 1; g <= 12; ++g) {
            for (const int kind :
                 {kWalkInbreeding, kWalkCircularity, kWalkAllAncestors, kWalkCommonAncestors}) {
                CRecordSet fastSet, pathSet;
                const int walked = std::max(g, 2);
                CWalkOutcome fast, path;
                walk.Run(links, {subject, mother, father, walked, kind, &fastSet}, fast);
                ASSERT_TRUE(RunPathWalk(links, {subject, mother, father, walked, kind, &pathSet}, path,
                                        ULONGLONG(1) << 40));
                const CInbreedingResult& a = fast.m_counts;
                const CInbreedingResult& b = path.m_counts;
                SCOPED_TRACE(::testing::Message()
                             << "pedigree " << pedigree << " g " << g << " kind " << kind);
                ASSERT_EQ(a.m_nTotal, b.m_nTotal);
                ASSERT_EQ(a.m_nUnique, b.m_nUnique);
                ASSERT_EQ(a.m_nCommon, b.m_nCommon);
                ASSERT_EQ(a.m_nDuplicates, b.m_nDuplicates);
                ASSERT_EQ(a.m_nGenerations, b.m_nGenerations);
                ASSERT_EQ(a.m_nGenerationsFound, b.m_nGenerationsFound);
                ASSERT_EQ(a.m_nFullGenerations, b.m_nFullGenerations);
                ASSERT_EQ(a.m_bError, b.m_bError);
                ASSERT_EQ(a.m_nCircularityFrom, b.m_nCircularityFrom);
                ASSERT_EQ(a.m_nCircularityTo, b.m_nCircularityTo);
                ASSERT_EQ(TextOf(fast), TextOf(path));
                ASSERT_EQ(Members(fastSet), Members(pathSet));
                loops += a.HasCircularity();
                commons += a.m_nCommon > 0;
            }
        }
    }
    // The pedigrees hold both loops and inbreeding.
    EXPECT_GT(loops, 1000);
    EXPECT_GT(commons, 1000);
}

// A collection of all ancestors, each visited once at its nearest generation, finds the members, the
// unique count, the error and the loop of the layered walk, with the walk's marks reused between walks.
TEST(WalkEquivalenceTest, TheNearestOnlyCollectionFindsTheLayeredWalksMembers)
{
    std::mt19937 random(20261216);
    CParentLinks links;
    CAncestorWalk layered, nearest;
    int loops = 0, collected = 0;
    for (int pedigree = 0; pedigree < 3000; ++pedigree) {
        int count;
        MakePedigree(random, links, count);
        const int subject = int(random() % unsigned(count));
        const BOOL mating = random() % 5 == 0;
        const auto anyOrNobody = [&] {
            return random() % 8 == 0 ? kNobody : int(random() % unsigned(count));
        };
        const int mother = mating ? anyOrNobody() : links.GetMother(subject);
        const int father = mating ? anyOrNobody() : links.GetFather(subject);
        for (int g = 2; g <= 12; ++g) {
            const CWalkRequest request{mating ? kNobody : subject, mother, father, g,
                                       kWalkAllAncestors,          nullptr};
            CRecordSet layeredSet, nearestSet;
            CWalkOutcome a, b;
            CWalkRequest withSet = request;
            withSet.m_pSet = &layeredSet;
            layered.Run(links, withSet, a);
            withSet.m_pSet = &nearestSet;
            nearest.CollectNearest(links, withSet, TRUE, b);
            SCOPED_TRACE(::testing::Message() << "pedigree " << pedigree << " g " << g);
            ASSERT_EQ(Members(layeredSet), Members(nearestSet));
            ASSERT_EQ(a.m_counts.m_nUnique, b.m_counts.m_nUnique);
            ASSERT_EQ(a.m_counts.HasError(), b.m_counts.HasError());
            ASSERT_EQ(TextOf(a), TextOf(b));
            loops += a.m_counts.HasCircularity();
            collected += layeredSet.GetCount() > 0;
        }
    }
    EXPECT_GT(loops, 1000);
    EXPECT_GT(collected, 10000);
}

} // namespace
