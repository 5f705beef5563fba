// The ancestor order's answers against a plain walk over the same links, as links are asked about, set,
// changed and cleared in random orders, in long lines set from either end, and over a pedigree that is
// circular already.

#include "pedigree/analysis/AncestorOrder.h"
#include "pedigree/analysis/ParentLinks.h"

#include <gtest/gtest.h>

#include <random>
#include <unordered_set>
#include <vector>

namespace {

constexpr int kUnlinked = CParentLinks::kNone;

// Whether `ancestor` is `animal` or one of its ancestors, each visited once.
bool WalkFinds(const CParentLinks& links, int ancestor, int animal)
{
    std::unordered_set<int> seen{animal};
    std::vector<int> pending{animal};
    while (!pending.empty()) {
        const int r = pending.back();
        pending.pop_back();
        if (r == ancestor) return true;
        for (const int parent : {links.GetFather(r), links.GetMother(r)})
            if (parent != kUnlinked && seen.insert(parent).second) pending.push_back(parent);
    }
    return false;
}

// Sets r's father or mother and tells the order, as the parent link table does at each commit.
void SetParent(CParentLinks& links, CAncestorOrder& order, int r, bool father, int parent)
{
    const int mother = links.GetMother(r), oldFather = links.GetFather(r);
    links.SetEntry(r, father ? mother : parent, father ? parent : oldFather, FALSE);
    order.ParentsChanged(links, r, mother, oldFather);
}

TEST(AncestorOrder, AnswersAsAWalkWhateverTheOrderOfTheLinks)
{
    // Few animals and many links make deep lines, inbreeding, refused links and same-level searches
    // cut short; some links are set without a question first, as a road that does not ask sets them,
    // and with the last seeds even links that close a loop.
    for (const unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        std::mt19937 random(seed);
        const int animals = seed % 2 ? 60 : 400;
        CParentLinks links;
        links.Reset(UINT(animals));
        CAncestorOrder order;
        order.Prepare(links);
        int refused = 0;
        for (int step = 0; step < 6000; ++step) {
            const int child = int(random() % unsigned(animals));
            const int parent = int(random() % unsigned(animals));
            const bool father = random() % 2 == 0;
            const unsigned kind = random() % 10;
            if (kind == 0) {
                SetParent(links, order, child, father, kUnlinked);
                continue;
            }
            if ((kind == 1 && !WalkFinds(links, child, parent)) || (kind == 2 && seed > 6)) {
                SetParent(links, order, child, father, parent);
                continue;
            }
            const bool loop = WalkFinds(links, child, parent);
            ASSERT_EQ(bool(order.IsSelfOrAncestor(links, child, parent)), loop)
                << "seed " << seed << " step " << step << ": " << child << " above " << parent;
            ASSERT_TRUE(order.IsCurrentFor(links));
            if (loop)
                ++refused;
            else
                SetParent(links, order, child, father, parent);
        }
        EXPECT_GT(refused, 100) << seed;
    }
}

// Each animal the sire of the next, its links set from the founder down or from the last animal up,
// into animals that have their children already or do not.
TEST(AncestorOrder, ALongLineFromEitherEndIsAnsweredAtEveryLink)
{
    constexpr int kLine = 3000;
    for (const bool fromFounder : {true, false}) {
        CParentLinks links;
        links.Reset(kLine);
        CAncestorOrder order;
        order.Prepare(links);
        for (int n = 1; n < kLine; ++n) {
            const int child = fromFounder ? n : kLine - n;
            ASSERT_FALSE(order.IsSelfOrAncestor(links, child, child - 1)) << child;
            SetParent(links, order, child, true, child - 1);
        }
        // The founder as the last animal's son, and the last as the founder's son.
        EXPECT_TRUE(order.IsSelfOrAncestor(links, 0, kLine - 1));
        EXPECT_FALSE(order.IsSelfOrAncestor(links, kLine - 1, 0));
        EXPECT_TRUE(order.IsSelfOrAncestor(links, kLine / 2, kLine / 2));
    }
}

TEST(AncestorOrder, ACircularPedigreeIsAnsweredAsAWalkAnswers)
{
    // 0 -> 1 -> 2 -> 0 is a loop (each the father of the next), 3 descends from it, 4 and 5 stand apart;
    // 6 names a parent beyond the entries.
    CParentLinks links;
    links.Reset(7);
    links.SetEntry(1, kUnlinked, 0, FALSE);
    links.SetEntry(2, kUnlinked, 1, FALSE);
    links.SetEntry(0, kUnlinked, 2, FALSE);
    links.SetEntry(3, 5, 2, FALSE);
    links.SetEntry(6, kUnlinked, 20, FALSE);
    CAncestorOrder order;
    order.Prepare(links);
    for (int ancestor = 0; ancestor < 7; ++ancestor)
        for (const int animal : {0, 1, 2, 3, 4, 5, 6, 20})
            EXPECT_EQ(bool(order.IsSelfOrAncestor(links, ancestor, animal)),
                      WalkFinds(links, ancestor, animal))
                << ancestor << " above " << animal;
    // A link that closes a second loop is set without a question; the answers stay those of a walk.
    SetParent(links, order, 5, true, 3);
    for (int ancestor = 0; ancestor < 7; ++ancestor)
        for (int animal = 0; animal < 7; ++animal)
            EXPECT_EQ(bool(order.IsSelfOrAncestor(links, ancestor, animal)),
                      WalkFinds(links, ancestor, animal))
                << ancestor << " above " << animal;
}

} // namespace
