/*
 * Turns a collector's loaded parent links into one entry per ancestor, holding the counts of the
 * paths that reach it. Both public functions go through Collect, where FindOccurrences picks a
 * count layer by layer or, for an ancestry with a loop, a walk path by path. Either way the
 * occurrences arrive through one sink, which makes the entry at the first occurrence and adds the
 * later ones to it. Filtering and sorting come last, since the sink finds entries by their
 * position.
 */
#include "pedigree/analysis/AncestorEntries.h"

#include "pedigree/analysis/AncestorCollector.h"
#include "pedigree/analysis/AncestorPaths.h"
#include "store/records/Record.h"
#include "store/registers/RecordPtr.h"

#include <functional>
#include <unordered_map>

namespace {

constexpr int kNone = CAncestorCollector::kNone;
constexpr int kEntryNameField = 15;

using COccurrenceSink =
    std::function<void(int ancestor, int side, int depth, ULONGLONG count, ULONGLONG sexLinked)>;

// A layer's state: the ancestor, the side, whether sex-linked material still passes, and the sex the
// ancestor was reached as (1 as a father), which decides the next steps.
ULONGLONG StateKey(int animal, int side, int sexLinked, int sex)
{
    // Side, link and sex must each be 0 or 1, or they spill into a neighbouring bit. Animal 5,
    // side 1, link 0, sex 1 gives 40 + 4 + 0 + 1 = 45, which CountOccurrences shifts apart again.
    return ULONGLONG(animal) << 3 | ULONGLONG(side) << 2 | ULONGLONG(sexLinked) << 1 | ULONGLONG(sex);
}

void CountOccurrences(const CAncestorCollector& collector, int start, int father, int mother, int generations,
                      int subjectSex, int sexSystem, const COccurrenceSink& sink)
{
    // Starting at 0 keeps every sex-linked count at 0, because a step never turns the state back
    // on.
    const int startLinked =
        subjectSex == CAncestorCollector::kUnknownSex || sexSystem == CAncestorCollector::kNoSexSystem ? 0
                                                                                                       : 1;
    std::unordered_map<ULONGLONG, ULONGLONG> layer;
    std::unordered_map<ULONGLONG, ULONGLONG> next;
    const auto step = [&](std::unordered_map<ULONGLONG, ULONGLONG>& into, int parent, int side, int linked,
                          int childSex, BOOL toFather, ULONGLONG count) {
        if (parent == kNone) return;
        const int passes = linked && SexLinkPasses(sexSystem, childSex, toFather) ? 1 : 0;
        // Paths arriving in the same state merge here: counts 2 and 3 go on as a single state with
        // count 5. The sex stored is the child's sex for the next step.
        into[StateKey(parent, side, passes, toFather ? 1 : 0)] += count;
    };
    // The first layer is the parents, so the subject itself is never reported. Without a subject
    // the pair takes the parents' place.
    step(layer, start == kNone ? father : collector.GetFather(start), 1, startLinked, subjectSex, TRUE, 1);
    step(layer, start == kNone ? mother : collector.GetMother(start), 0, startLinked, subjectSex, FALSE, 1);
    for (int depth = 0; depth < generations && !layer.empty(); ++depth) {
        // After the swap below, this map still holds the layer already reported.
        next.clear();
        for (const auto& [key, count] : layer) {
            const int animal = int(key >> 3);
            const int side = int(key >> 2 & 1);
            const int linked = int(key >> 1 & 1);
            const int sex = int(key & 1);
            // One ancestor can come up several times at the same depth and side, in different link
            // or sex states, so the sink has to add and not overwrite.
            sink(animal, side, depth, count, linked ? count : 0);
            // The last generation is reported but not stepped from, so no parents beyond the
            // requested generations are read.
            if (depth + 1 >= generations) continue;
            step(next, collector.GetFather(animal), side, linked, sex, TRUE, count);
            step(next, collector.GetMother(animal), side, linked, sex, FALSE, count);
        }
        layer.swap(next);
    }
}

// FALSE when the path walk of a looping ancestry was cut.
BOOL FindOccurrences(const CAncestorCollector& collector, int generations, int subjectSex, int sexSystem,
                     const COccurrenceSink& sink)
{
    const int start = collector.GetSubject();
    const int father = start == kNone ? collector.GetPairFather() : collector.GetFather(start);
    const int mother = start == kNone ? collector.GetPairMother() : collector.GetMother(start);
    if (!collector.AncestryHoldsLoop()) {
        CountOccurrences(collector, start, father, mother, generations, subjectSex, sexSystem, sink);
        return TRUE;
    }
    return WalkAncestorPaths(
        collector, start, collector.GetPairFather(), collector.GetPairMother(), generations, subjectSex,
        sexSystem,
        [&](const CAncestorPath& p) {
            // Each path is reported singly, so the sink's sums build up as they do from the
            // layers.
            sink(p.m_nAncestor, p.m_nSubjectSide, p.m_nDepth, 1, p.m_nSexLinked ? 1 : 0);
        },
        kMaxAncestorPaths);
}

CString ReadAncestorName(const CAncestorCollector& collector, int animal)
{
    // Without a register the names stay empty, and the sort then falls through to the record
    // number.
    if (!collector.GetRegister()) return CString();
    CRecordPtr record(collector.GetRegister(), animal);
    return record.Get() ? record->GetFieldText(kEntryNameField, CFieldType::kCurrentValues) : CString();
}

void Collect(const CAncestorCollector& collector, int generations, int subjectSex, int sexSystem,
             BOOL commonOnly, int sortCode, CAncestorCollection& result)
{
    result = CAncestorCollection();
    std::unordered_map<int, size_t> indexOf;
    result.m_bCut = !FindOccurrences(
        collector, generations, subjectSex, sexSystem,
        [&](int ancestor, int side, int depth, ULONGLONG count, ULONGLONG sexLinked) {
            // The index is taken before the entry is appended, so it is the place the entry is
            // about to get. An index stays valid when the vector grows, where a pointer would not.
            // The name is read only once per ancestor.
            auto [it, isNew] = indexOf.try_emplace(ancestor, result.m_entries.size());
            if (isNew)
                result.m_entries.emplace_back(ancestor, ReadAncestorName(collector, ancestor),
                                              collector.IsInbreedingLocked(ancestor));
            result.m_entries[it->second].AddOccurrences(side, depth, count, sexLinked);
            result.m_nPaths += count;
        });
    // A farthest depth of -1 marks a side without occurrences. The erase shifts positions and
    // leaves indexOf stale, so it must follow the last sink call; m_nPaths still includes the
    // paths to the ancestors dropped.
    if (commonOnly)
        std::erase_if(result.m_entries,
                      [](const CAncestorEntry& e) { return e.GetFarthest(0) < 0 || e.GetFarthest(1) < 0; });
    SortAncestorEntries(result.m_entries, sortCode);
}

} // namespace

void CollectAllAncestors(const CAncestorCollector& collector, int generations, int subjectSex, int sexSystem,
                         int sortCode, CAncestorCollection& result)
{
    Collect(collector, generations, subjectSex, sexSystem, FALSE, sortCode, result);
}

void CollectCommonAncestors(const CAncestorCollector& collector, int generations, int sortCode,
                            CAncestorCollection& result)
{
    Collect(collector, generations, CAncestorCollector::kUnknownSex, CAncestorCollector::kNoSexSystem, TRUE,
            sortCode, result);
}
