#include "GeneratedHerdLinks.h"
#include "PedigreeFixtures.h"

#include "pedigree/analysis/InbreedingCoefficient.h"
#include "pedigree/analysis/InbreedingFields.h"
#include "pedigree/analysis/KnownCoefficients.h"
#include "pedigree/analysis/ParentLinks.h"
#include "persist/PreferenceValues.h"
#include "tools/dbgen/HerdDatabase.h"
#include "tools/dbgen/HerdGenerator.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr size_t kComparedWorkMemory = size_t(4) << 20;

// Animals as record numbers 1 to n with their sires and dams, 0 for unknown.
void FillSiresAndDams(CParentLinks& links, const std::vector<int>& sires, const std::vector<int>& dams)
{
    links.Reset(0);
    const auto record = [](int animal) { return animal == 0 ? kNoAnimal : animal; };
    for (size_t k = 0; k < sires.size(); ++k)
        links.SetEntry(int(k) + 1, record(dams[k]), record(sires[k]), FALSE);
}

// The coefficient of one request computed on its own, each ancestor traced again.
double PerRowCoefficient(const CParentLinks& links, const CWalkRequest& request, int optimisation)
{
    double coefficient = -1;
    EXPECT_TRUE(ComputeInbreedingCoefficient(links, request, optimisation, kComparedWorkMemory, coefficient));
    return coefficient;
}

// Every animal of the links from `first` to `last` (in that direction), as itself and as its litter,
// at each generation limit and relaxed optimisation: the coefficient with `known`, kept from one
// request to the next, is the one computed on its own, to the last bit. Answers how many were inbred.
int CompareEveryAnimal(const CParentLinks& links, int first, int last, const std::vector<int>& limits,
                       CKnownCoefficients& known)
{
    int inbred = 0;
    const int step = first <= last ? 1 : -1;
    for (const int g : limits)
        for (const int optimisation : {3, 4})
            for (int r = first; r != last + step; r += step)
                for (const int subject : {r, kNoAnimal}) {
                    const CWalkRequest request{subject, links.GetMother(r), links.GetFather(r), g};
                    const double alone = PerRowCoefficient(links, request, optimisation);
                    double shared = -1;
                    EXPECT_TRUE(ComputeInbreedingCoefficient(links, request, optimisation,
                                                             kComparedWorkMemory, shared, &known));
                    EXPECT_EQ(std::bit_cast<std::uint64_t>(shared), std::bit_cast<std::uint64_t>(alone))
                        << "animal " << r << " g" << g << " o" << optimisation << ": " << shared
                        << " against " << alone;
                    if (alone > 0) ++inbred;
                }
    return inbred;
}

struct CSharedAncestryCase
{
    const char* what;
    std::vector<int> sires, dams;
    std::vector<int> limits;
};

// Small pedigrees whose common ancestors are reached through several loops, at limits that cut those
// loops at different generations for different animals; each compared forwards and then backwards
// with what the first direction kept, so that a part met first in one animal's pedigree is used in
// another's.
TEST(KnownCoefficientsTest, SharedAncestorsGiveEachRowsOwnFigures)
{
    const std::vector<CSharedAncestryCase> cases{
        {"full sibs bred on for five generations",
         {0, 0, 1, 1, 3, 3, 5, 5, 7, 7, 9, 9},
         {0, 0, 2, 2, 4, 4, 6, 6, 8, 8, 10, 10},
         {2, 3, 4, 10}},
        {"a sire bred back to his daughters and granddaughters",
         {0, 0, 1, 1, 1, 1, 0, 1},
         {0, 0, 2, 3, 4, 5, 0, 6},
         {2, 3, 5}},
        {"cousins, half sibs and an inbred common ancestor",
         {0, 0, 1, 1, 3, 4, 5, 0, 0, 3, 7, 10, 11, 12},
         {0, 0, 2, 2, 8, 9, 6, 0, 0, 4, 6, 7, 9, 13},
         {2, 3, 4, 6, 10}},
        {"one ancestor at several depths of both sides",
         {0, 0, 1, 3, 1, 4, 5, 7, 6, 8, 9},
         {0, 0, 2, 2, 4, 3, 6, 5, 8, 7, 10},
         {2, 3, 4, 5, 6}},
        {"an animal that is both parents of another",
         {0, 0, 1, 3, 4, 0, 5},
         {0, 0, 2, 3, 3, 0, 6},
         {2, 3, 4}},
    };
    // Parts of both kinds were kept: animals' own pedigrees cut at a budget, and parts of other shapes.
    size_t shapedNodes = 0, cutPedigrees = 0;
    for (const CSharedAncestryCase& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(c.sires.size(), c.dams.size());
        CParentLinks links;
        FillSiresAndDams(links, c.sires, c.dams);
        CKnownCoefficients known;
        known.Follow(links);
        const int last = int(c.sires.size());
        const int inbred = CompareEveryAnimal(links, 1, last, c.limits, known);
        CompareEveryAnimal(links, last, 1, c.limits, known);
        EXPECT_GT(inbred, 0);
        shapedNodes += known.GetNodeCount();
        cutPedigrees += known.GetCutPedigreeAnimals();
    }
    EXPECT_GT(shapedNodes, 0u);
    EXPECT_GT(cutPedigrees, 0u);
}

// A generated herd, deep enough that ten generations cut every old animal's pedigree: every animal,
// youngest first and then oldest first.
TEST(KnownCoefficientsTest, AGeneratedHerdGivesEachRowsOwnFigures)
{
    constexpr int kAnimals = 3000;
    const CGeneratedHerdLinks herd(kAnimals);
    const CParentLinks& links = herd.Links();
    CKnownCoefficients known;
    known.Follow(links);
    const std::vector<int> limits{4, 7, 10};
    EXPECT_GT(CompareEveryAnimal(links, kAnimals - 1, 0, limits, known), kAnimals);
    CompareEveryAnimal(links, 0, kAnimals - 1, limits, known);
}

// Through the table, as a report's column asks: the litter's coefficient, found without a walk, is
// the animal's own walk's, and so is its error when the ancestors do not fit the work memory.
TEST(KnownCoefficientsTest, TheLitterRoadShowsTheWalksFigures)
{
    CAnimalRegister animals;
    CParentLinkTable& table = animals.Table();
    // The heap-ordered tree of the work-memory test: k's parents 2k and 2k + 1, the dam's sire the sire's
    // sire, 26,213 ancestors of animal 1 within 15 generations, and one line a generation deeper, so
    // that the walk's limit and not the whole pedigree decides. Animal 0 is a full sib of 1.
    CParentLinks& links = table.GetCommitted();
    links.Reset(0);
    const int last = (1 << 15) + 1638;
    for (int k = 1; k < 1 << 15; ++k) {
        const int sire = k == 3 ? 4 : 2 * k;
        const auto known = [&](int r) { return r < last ? r : kNoAnimal; };
        links.SetEntry(k, known(2 * k + 1), known(sire), FALSE);
    }
    links.SetEntry(0, 3, 2, FALSE);
    links.SetEntry(1 << 15, kNoAnimal, 1 << 17, FALSE);
    const int saved = InbreedingWorkingBufferSizeInMegs;
    int errors = 0;
    for (const int megs : {1, 4}) {
        // Results stay whatever work memory is set meanwhile: a change of the links empties them.
        InbreedingWorkingBufferSizeInMegs = megs;
        table.BeginUpdate(0);
        table.EndUpdate(0);
        for (const int r : {0, 1, 2, 5, 40, 1 << 14})
            for (const LPCTSTR arguments : {"0,60,4", "0,15,3", "0,15,4", "0,14,4", "0,10,4", "0,4,3"}) {
                const CInbreedingFieldArguments args = ParseInbreedingFieldArguments(arguments);
                CInbreedingResult own, litter;
                table.ComputeInbreeding(r, args.m_nGenerations, args.m_nOptimisation, own);
                ASSERT_TRUE(
                    table.ComputeLitterCoefficient(r, args.m_nGenerations, args.m_nOptimisation, litter));
                const std::string where = "animal " + std::to_string(r) + " " + arguments;
                EXPECT_EQ(litter.HasError(), own.HasError()) << where << " " << megs << " MB";
                EXPECT_EQ(std::bit_cast<std::uint64_t>(litter.m_dCoefficient),
                          std::bit_cast<std::uint64_t>(own.m_dCoefficient))
                    << where;
                EXPECT_STREQ(GetAnimalInbreedingField(table, r, arguments), own.FormatItem(0)) << where;
                // Within 15 generations, short of the deepest line, the litter takes no walk.
                if (own.HasError() && args.m_nGenerations == 15) ++errors;
            }
    }
    InbreedingWorkingBufferSizeInMegs = saved;
    EXPECT_GT(errors, 0);
}

} // namespace
