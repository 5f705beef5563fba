#include "records/animals/OffspringWalks.h"

#include "pedigree/analysis/ParentLinkTable.h"
#include "records/animals/AnimalFields.h"
#include "store/records/Record.h"
#include "store/records/RecordSet.h"
#include "store/records/RecordStream.h"
#include "store/registers/BackReferences.h"
#include "store/registers/RecordPtr.h"
#include "store/registers/Register.h"
#include "store/schema/RecordSchema.h"

#include <algorithm>
#include <limits>
#include <span>
#include <unordered_set>

using namespace animal_fields;

namespace {

constexpr std::uint64_t kCountCeiling = std::numeric_limits<std::uint64_t>::max();

std::uint64_t SaturatingSum(std::uint64_t a, std::uint64_t b)
{
    return a > kCountCeiling - b ? kCountCeiling : a + b;
}

// The children of an animal: the animals whose mother link names a female, whose father link names
// an animal of any other set sex; none for an unset sex. `unknownSexHasNone` drops those of an animal
// of unknown sex too.
std::vector<int> ChildrenOf(CRegister& animals, int animal, bool unknownSexHasNone)
{
    std::vector<int> children;
    CRecordPtr holder(&animals, animal);
    CRecord* record = holder.Get();
    if (!record || record->IsFieldEmpty(kSex, CFieldType::kCurrentValues)) return children;
    const int sex = record->GetFieldInt(kSex, kSexUnknown, CFieldType::kCurrentValues);
    if (sex != kSexFemale && sex != kSexMale && unknownSexHasNone) return children;
    CRecordStream3 links;
    CollectLinkedRecords(*record, sex == kSexFemale ? kMotherLink : kFatherLink, links);
    children.reserve(links.GetCount());
    for (UINT i = 0; i < links.GetCount(); ++i)
        children.push_back(int(links.GetAt(i)));
    return children;
}

// The children as ChildrenOf finds them, taken from the parent link table's lists: the record is read
// for its sex only when the animal has children by either link.
std::vector<int> ListedChildrenOf(CRegister& animals, const CChildLists& lists, int animal)
{
    const std::span<const int> byFather = lists.FathersChildren(animal);
    const std::span<const int> byMother = lists.MothersChildren(animal);
    if (byFather.empty() && byMother.empty()) return {};
    CRecordPtr holder(&animals, animal);
    CRecord* record = holder.Get();
    if (!record || record->IsFieldEmpty(kSex, CFieldType::kCurrentValues)) return {};
    const int sex = record->GetFieldInt(kSex, kSexUnknown, CFieldType::kCurrentValues);
    const std::span<const int> children = sex == kSexFemale ? byMother : byFather;
    return std::vector<int>(children.begin(), children.end());
}

// Each animal's children for a descendant walk: from the parent link table's lists when the register
// keeps them, else from each record's links to it.
class CChildFinder
{
public:
    explicit CChildFinder(CRegister& animals) : m_animals(animals)
    {
        if (auto* table = dynamic_cast<CParentLinkTable*>(animals.GetHook()))
            m_pLists = table->GetChildLists();
    }
    std::vector<int> Children(int animal)
    {
        std::vector<int> children =
            m_pLists ? ListedChildrenOf(m_animals, *m_pLists, animal) : ChildrenOf(m_animals, animal, false);
        m_animals.ReleaseLoadedClusters(FALSE);
        return children;
    }

private:
    CRegister& m_animals;
    const CChildLists* m_pLists = nullptr;
};

bool BornOn(CRegister& animals, int animal, const CPartialDate& date)
{
    CRecordPtr holder(&animals, animal);
    CRecord* record = holder.Get();
    if (!record || record->IsFieldEmpty(kDateOfBirth, CFieldType::kCurrentValues)) return false;
    CPartialDate born;
    record->GetFieldTripleOrDefault(born, kDateOfBirth, CPartialDate(), CFieldType::kCurrentValues);
    return born.m_nYear == date.m_nYear && born.m_nMonth == date.m_nMonth && born.m_nDay == date.m_nDay;
}

void KeepBornOn(std::vector<int>& list, CRegister& animals, const CPartialDate& date)
{
    if (date.IsEmpty()) return;
    std::erase_if(list, [&](int animal) { return !BornOn(animals, animal, date); });
}

} // namespace

void CollectDescendants(CRegister& animals, int animal, int firstGeneration, int generations,
                        CDescendantList& entries, CDescendantMap& map)
{
    // The number of lines from `animal` to each animal of the current generation.
    std::unordered_map<int, std::uint64_t> lines{{animal, 1}};
    // Each animal's children, read once however many lines and generations reach it.
    std::unordered_map<int, std::vector<int>> childrenOf;
    CChildFinder finder(animals);
    for (int step = 0; step < generations && !lines.empty(); ++step) {
        const int generation = firstGeneration + step;
        std::unordered_map<int, std::uint64_t> next;
        // Record-number order keeps the order of new entries independent of the hashing.
        std::vector<std::pair<int, std::uint64_t>> parents(lines.begin(), lines.end());
        std::sort(parents.begin(), parents.end());
        for (const auto& [parent, count] : parents) {
            auto known = childrenOf.find(parent);
            if (known == childrenOf.end()) known = childrenOf.emplace(parent, finder.Children(parent)).first;
            for (int child : known->second) {
                auto [at, isNew] = map.try_emplace(child, entries.size());
                if (isNew) entries.push_back(CDescendantEntry{child});
                entries[at->second].AddOccurrences(generation, count);
                next[child] = SaturatingSum(next[child], count);
            }
        }
        lines = std::move(next);
    }
}

void CDescendantEntry::AddOccurrences(int generation, std::uint64_t count)
{
    lowestGeneration = std::min(lowestGeneration, generation);
    highestGeneration = std::max(highestGeneration, generation);
    if (countPerGeneration.size() < size_t(generation) + 1) countPerGeneration.resize(size_t(generation) + 1);
    countPerGeneration[size_t(generation)] = SaturatingSum(countPerGeneration[size_t(generation)], count);
    totalCount = SaturatingSum(totalCount, count);
}

void TagDescendants(CRegister& animals, int animal, int generations, CRecordSet& tagged)
{
    // Generation by generation, so an animal is first reached at its nearest generation and its own
    // descendants from there cover every later line to them.
    std::unordered_set<int> reached;
    std::vector<int> current{animal};
    CChildFinder finder(animals);
    for (int step = 0; step < generations && !current.empty(); ++step) {
        std::vector<int> next;
        for (int parent : current) {
            for (int child : finder.Children(parent)) {
                if (!reached.insert(child).second) continue;
                tagged.Add(child);
                next.push_back(child);
            }
        }
        current = std::move(next);
    }
}

int CollectOffspring(std::vector<int>& list, CRegister& animals, int animal)
{
    if (animal < 0 || animal > CRecordSet::kMaxRecordNumber) return 0;
    const std::vector<int> children = ChildrenOf(animals, animal, true);
    list.insert(list.end(), children.begin(), children.end());
    return int(children.size());
}

int CollectOffspringOfPair(std::vector<int>& list, CRegister& animals, int father, int mother,
                           const CPartialDate& dateOfBirth, int mode)
{
    std::vector<int> fathers, mothers;
    if (mode != kOffspringOfMother) CollectOffspring(fathers, animals, father);
    if (mode != kOffspringOfFather) CollectOffspring(mothers, animals, mother);
    switch (mode) {
    case kOffspringOfEither:
        list = fathers;
        list.insert(list.end(), mothers.begin(), mothers.end());
        break;
    case kOffspringOfFather:
        list = fathers;
        KeepBornOn(list, animals, dateOfBirth);
        break;
    case kOffspringOfMother:
        list = mothers;
        KeepBornOn(list, animals, dateOfBirth);
        break;
    case kOffspringOfPair:
    case kOffspringOfOneOnly: {
        std::vector<int> sortedFathers = fathers, sortedMothers = mothers, common;
        std::sort(sortedFathers.begin(), sortedFathers.end());
        std::sort(sortedMothers.begin(), sortedMothers.end());
        std::set_intersection(sortedFathers.begin(), sortedFathers.end(), sortedMothers.begin(),
                              sortedMothers.end(), std::back_inserter(common));
        KeepBornOn(common, animals, dateOfBirth);
        if (mode == kOffspringOfPair) {
            list = common;
            break;
        }
        list.clear();
        for (const std::vector<int>* side : {&fathers, &mothers})
            for (int child : *side)
                if (!std::binary_search(common.begin(), common.end(), child)) list.push_back(child);
        break;
    }
    default:
        list.clear();
        break;
    }
    return int(list.size());
}
