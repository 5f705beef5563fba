/*
 * Works on two layers of parentage: entries in the collector's maps, which lie over the links
 * stored in the register. The chart walks follow the maps alone, while the loop search goes
 * through GetEditedFather and GetEditedMother and so passes on into stored ancestry. An entry
 * counts as a change when it differs from the stored link, and CollectChangedLinks and
 * WriteAncestorLinks apply the same test. Only WriteAncestorLinks alters records.
 */
#include "records/animals/AncestorLinks.h"

#include "pedigree/analysis/AncestorCollector.h"
#include "pedigree/analysis/ParentLinkTable.h"
#include "records/animals/AnimalFields.h"
#include "store/records/Record.h"
#include "store/records/RecordSet.h"
#include "store/registers/Register.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

using namespace animal_fields;

namespace {

constexpr int kNone = CAncestorCollector::kNone;

// Reads the link from the parent table hooked to the register, not from the record. With no such
// table the answer is kNone, so an entry that names a parent then counts as changed.
int StoredLink(CRegister& animals, int animal, int fieldId)
{
    if (animal == kNone) return kNone;
    if (const auto* table = dynamic_cast<const CParentLinkTable*>(animals.GetHook()))
        return fieldId == kFather ? table->GetFather(animal) : table->GetMother(animal);
    return kNone;
}

} // namespace

int GetEditedFather(const CAncestorCollector& collector, CRegister& animals, int animal)
{
    // An entry wins even when it holds kNone, so a father removed in the chart does not come back
    // from the stored link.
    return collector.HasFatherEntry(animal) ? collector.GetFather(animal)
                                            : StoredLink(animals, animal, kFather);
}

int GetEditedMother(const CAncestorCollector& collector, CRegister& animals, int animal)
{
    return collector.HasMotherEntry(animal) ? collector.GetMother(animal)
                                            : StoredLink(animals, animal, kMother);
}

void CollectChartDescendants(const CAncestorCollector& collector, int subject, int generations, int ancestor,
                             CRecordSet& descendants)
{
    if (subject == kNone || ancestor == kNone) return;
    // Depth first with the line from the subject on a stack; the chart is at most 2^generations cells.
    std::vector<int> line;
    // The lambda is handed itself as self because it cannot name itself. An animal may fill
    // several cells, so none is marked as seen; the falling count of generations ends the walk.
    auto walk = [&](auto&& self, int animal, int left) -> void {
        if (animal == kNone) return;
        // Tested before the generation limit, so an ancestor in the last generation is still
        // found. With S, its father F and F's father A, two generations reach A with S and F on
        // the line, and both are added. If the subject is itself the ancestor, the line is empty
        // and nothing is added.
        if (animal == ancestor) {
            for (int r : line)
                descendants.Add(r);
            return;
        }
        if (left <= 0) return;
        line.push_back(animal);
        self(self, collector.GetFather(animal), left - 1);
        self(self, collector.GetMother(animal), left - 1);
        // Takes the animal off again, so that the line holds just the path to the cell being
        // visited.
        line.pop_back();
    };
    walk(walk, subject, generations);
}

std::vector<int> CollectChangedLinks(const CAncestorCollector& collector, CRegister& animals, int subject,
                                     int depth)
{
    std::vector<int> changed;
    std::unordered_set<int> seen;
    auto walk = [&](auto&& self, int animal, int left) -> void {
        // A depth of 0 still examines the subject, since the walk stops below zero. Marking the
        // animal here lists it once even if it stands in several cells.
        if (animal == kNone || left < 0 || !seen.insert(animal).second) return;
        // The entry test comes first: an animal the maps say nothing about is unchanged, whatever
        // GetFather returns for it.
        const BOOL fatherChanged = collector.HasFatherEntry(animal) &&
                                   collector.GetFather(animal) != StoredLink(animals, animal, kFather);
        const BOOL motherChanged = collector.HasMotherEntry(animal) &&
                                   collector.GetMother(animal) != StoredLink(animals, animal, kMother);
        if (fatherChanged || motherChanged) changed.push_back(animal);
        self(self, collector.GetFather(animal), left - 1);
        self(self, collector.GetMother(animal), left - 1);
    };
    walk(walk, subject, depth);
    return changed;
}

std::vector<int> FindAncestorLoop(const CAncestorCollector& collector, CRegister& animals,
                                  const std::vector<int>& roots)
{
    for (const int root : roots) {
        if (root == kNone) continue;
        // Depth first over the edited parents, each animal once: the parent it was reached from gives
        // the line back when the root comes round again.
        std::unordered_map<int, int> reachedFrom{{root, kNone}};
        // An explicit stack instead of recursion, because this search has no generation limit.
        std::vector<int> pending{root};
        while (!pending.empty()) {
            const int animal = pending.back();
            pending.pop_back();
            for (const int parent :
                 {GetEditedFather(collector, animals, animal), GetEditedMother(collector, animals, animal)}) {
                if (parent == kNone) continue;
                // Must come before the insertion below: the root is already in the map and would
                // be passed over as reached.
                if (parent == root) {
                    std::vector<int> loop;
                    // Follows the children back to the root, whose kNone ends the loop. If root 5
                    // has father 8 and 8 has mother 5, this gives 8, 5; reversed and closed with
                    // the root it becomes 5, 8, 5.
                    for (int r = animal; r != kNone; r = reachedFrom[r])
                        loop.push_back(r);
                    std::reverse(loop.begin(), loop.end());
                    loop.push_back(root);
                    return loop;
                }
                // Insertion fails for an animal reached before, so a circle that does not pass
                // through this root cannot keep the search running.
                if (reachedFrom.try_emplace(parent, animal).second) pending.push_back(parent);
            }
        }
    }
    return {};
}

void WriteAncestorLinks(const CAncestorCollector& collector, CRegister& animals, int animal, int depth,
                        std::vector<int>& skipped)
{
    // The depth counts this animal too: a depth of 1 writes this record and none of its parents.
    if (animal == kNone || depth <= 0) return;
    if (animals.IsOpenForUpdate(animal)) {
        // An open animal that occurs in several places of the chart is noted once for each visit.
        skipped.push_back(animal);
        return;
    }
    const int father = collector.GetFather(animal);
    const int mother = collector.GetMother(animal);
    const BOOL fatherChanged =
        collector.HasFatherEntry(animal) && father != StoredLink(animals, animal, kFather);
    const BOOL motherChanged =
        collector.HasMotherEntry(animal) && mother != StoredLink(animals, animal, kMother);
    if (fatherChanged || motherChanged) {
        if (CRecord* copy = animals.BeginUpdate(animal)) {
            if (fatherChanged) copy->SetFieldLink(kFather, father);
            if (motherChanged) copy->SetFieldLink(kMother, mother);
            copy->StampUpdated();
            animals.CommitUpdate(copy);
        }
    }
    // The walk continues past an unchanged record, because a changed one may lie behind it.
    WriteAncestorLinks(collector, animals, father, depth - 1, skipped);
    WriteAncestorLinks(collector, animals, mother, depth - 1, skipped);
}
