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
#include <bit>
#include <limits>
#include <unordered_set>
#include <utility>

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

// Each animal's children for a descendant walk: from the parent link table's child lists and kept
// sexes when the register keeps them, so that the walk reads no record, else from each record's links
// to it. Either way as ChildrenOf finds them.
class CChildFinder
{
public:
    explicit CChildFinder(CRegister& animals) : m_animals(animals)
    {
        if (auto* table = dynamic_cast<CParentLinkTable*>(animals.GetHook())) {
            m_pLists = table->GetChildLists();
            m_pSexes = table->GetSexes();
        }
    }

    // The animals the lists cover, every child below it; 0 when the records answer.
    int GetListedCount() const { return m_pLists && m_pSexes ? m_pLists->GetAnimalCount() : 0; }

    // Calls `visit` with each child in turn.
    template <class Visit> void ForEachChild(int animal, Visit visit)
    {
        if (GetListedCount() == 0) {
            // Each animal's record read once, however many lines and generations reach it.
            auto known = m_read.find(animal);
            if (known == m_read.end()) {
                known = m_read.emplace(animal, ChildrenOf(m_animals, animal, false)).first;
                m_animals.ReleaseLoadedClusters(FALSE);
            }
            for (const int child : known->second)
                visit(child);
            return;
        }
        const int sex = m_pSexes->Get(animal);
        if (sex == CAnimalSexes::kUnset) return;
        for (const int child :
             sex == kSexFemale ? m_pLists->MothersChildren(animal) : m_pLists->FathersChildren(animal))
            visit(child);
    }

private:
    CRegister& m_animals;
    const CChildLists* m_pLists = nullptr;
    const CAnimalSexes* m_pSexes = nullptr;
    std::unordered_map<int, std::vector<int>> m_read;
};

// The numbers of a walk's next generation, each with the lines that reach it: by record number in an
// array, the numbers reached marked in a bit set, when the walk's animals are listed, else in a map.
// Taken in record-number order, which keeps the order of new entries independent of the hashing.
class CNextGeneration
{
public:
    explicit CNextGeneration(int listed)
        : m_counts(size_t(listed), 0), m_reached((size_t(listed) + 63) / 64, 0)
    {
    }

    void Add(int child, std::uint64_t count)
    {
        if (m_counts.empty()) {
            std::uint64_t& lines = m_map[child];
            lines = SaturatingSum(lines, count);
            return;
        }
        m_reached[size_t(child) / 64] |= std::uint64_t(1) << (child % 64);
        m_counts[size_t(child)] = SaturatingSum(m_counts[size_t(child)], count);
    }
    void Take(std::vector<std::pair<int, std::uint64_t>>& lines)
    {
        lines.clear();
        if (m_counts.empty()) {
            lines.assign(m_map.begin(), m_map.end());
            m_map.clear();
            std::sort(lines.begin(), lines.end());
            return;
        }
        for (size_t word = 0; word < m_reached.size(); ++word) {
            for (std::uint64_t bits = std::exchange(m_reached[word], 0); bits != 0; bits &= bits - 1) {
                const int child = int(word * 64) + std::countr_zero(bits);
                lines.emplace_back(child, std::exchange(m_counts[size_t(child)], 0));
            }
        }
    }

private:
    std::vector<std::uint64_t> m_counts;
    std::vector<std::uint64_t> m_reached;
    std::unordered_map<int, std::uint64_t> m_map;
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
    CChildFinder finder(animals);
    // A walk of one generation reaches each child once; a longer one keeps its counts in arrays.
    const int listed = generations > 1 ? finder.GetListedCount() : 0;
    CNextGeneration next(listed);
    // Each listed animal's entry, found in the map once: -2 not yet looked for.
    std::vector<int> entryOf(size_t(listed), -2);
    auto entryFor = [&](int child) -> CDescendantEntry& {
        int found = listed > 0 ? entryOf[size_t(child)] : -2;
        if (found == -2) {
            auto [at, isNew] = map.try_emplace(child, entries.size());
            if (isNew) {
                entries.push_back(CDescendantEntry{child});
                // Room for every generation the walk reaches, made once.
                entries.back().countPerGeneration.reserve(size_t(firstGeneration + generations));
            }
            found = int(at->second);
            if (listed > 0) entryOf[size_t(child)] = found;
        }
        return entries[size_t(found)];
    };
    // The number of lines from `animal` to each animal of the current generation.
    std::vector<std::pair<int, std::uint64_t>> lines{{animal, 1}}, following;
    for (int step = 0; step < generations && !lines.empty(); ++step) {
        const int generation = firstGeneration + step;
        for (const auto& [parent, lineCount] : lines) {
            // Copied: the sanitizer build's clang cannot capture a structured binding.
            const std::uint64_t count = lineCount;
            finder.ForEachChild(parent, [&](int child) {
                entryFor(child).AddOccurrences(generation, count);
                next.Add(child, count);
            });
        }
        next.Take(following);
        lines.swap(following);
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
    CChildFinder finder(animals);
    const int listed = finder.GetListedCount();
    std::vector<char> reachedListed(size_t(listed), 0);
    std::unordered_set<int> reachedRead;
    auto firstReach = [&](int child) {
        return listed > 0 ? !std::exchange(reachedListed[size_t(child)], 1)
                          : reachedRead.insert(child).second;
    };
    std::vector<int> current{animal}, next;
    for (int step = 0; step < generations && !current.empty(); ++step) {
        next.clear();
        for (const int parent : current) {
            finder.ForEachChild(parent, [&](int child) {
                if (!firstReach(child)) return;
                tagged.Add(child);
                next.push_back(child);
            });
        }
        current.swap(next);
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
